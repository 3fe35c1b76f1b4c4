#include "designerprompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include <utility>

namespace {

void openReal(const DesignerPrompts::Request &request, const DesignerPrompts::Answer &answer)
{
    if (request.kind == DesignerPrompts::Kind::Warning) {
        auto *box = new QMessageBox(QMessageBox::Warning, request.title, request.text, QMessageBox::Ok, request.parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(box, &QMessageBox::finished, box, [answer] { answer(DesignerPrompts::Reply()); });
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
        return;
    }

    auto *dialog = new QFileDialog(request.parent, request.title, QString(), request.filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const bool saving = request.kind == DesignerPrompts::Kind::SaveFile;
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, answer](int result) {
        DesignerPrompts::Reply reply;
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            reply.path = dialog->selectedFiles().constFirst();
        answer(reply);
    });
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

PromptSeam<DesignerPrompts::Request, DesignerPrompts::Reply> &seam()
{
    static PromptSeam<DesignerPrompts::Request, DesignerPrompts::Reply> instance(&openReal);
    return instance;
}

} // namespace

void DesignerPrompts::setHandler(Handler handler)
{
    seam().setHandler(std::move(handler));
}

void DesignerPrompts::open(const Request &request, const Answer &answer)
{
    seam().open(request, answer);
}

DesignerPrompts::Reply DesignerPrompts::ask(const Request &request)
{
    return seam().ask(request);
}

QString DesignerPrompts::openFile(QWidget *parent, const QString &caption, const QString &filter)
{
    return ask({Kind::OpenFile, parent, caption, QString(), filter}).path;
}

QString DesignerPrompts::saveFile(QWidget *parent, const QString &caption, const QString &filter)
{
    return ask({Kind::SaveFile, parent, caption, QString(), filter}).path;
}

void DesignerPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask({Kind::Warning, parent, title, text, QString()});
}
