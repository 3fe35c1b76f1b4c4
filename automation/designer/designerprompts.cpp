#include "designerprompts.h"

#include <support/promptseam.h>

#include <QFileDialog>
#include <QMessageBox>

namespace {

using Seam = PromptSeam<DesignerPrompts::Request, DesignerPrompts::Reply>;

} // namespace

void DesignerPrompts::setHandler(Handler handler)
{
    Seam::setHandler(std::move(handler));
}

void DesignerPrompts::open(const Request &request, const Answer &answer)
{
    Seam::open(request, answer, &DesignerPrompts::openReal);
}

DesignerPrompts::Reply DesignerPrompts::ask(const Request &request)
{
    return Seam::ask(request, &DesignerPrompts::openReal);
}

void DesignerPrompts::openReal(const Request &request, const Answer &answer)
{
    if (request.kind == Kind::Warning) {
        auto *box = new QMessageBox(QMessageBox::Warning, request.title, request.text, QMessageBox::Ok, request.parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(box, &QMessageBox::finished, box, [answer] { answer(Reply()); });
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
        return;
    }

    auto *dialog = new QFileDialog(request.parent, request.title, QString(), request.filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const bool saving = request.kind == Kind::SaveFile;
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, answer](int result) {
        Reply reply;
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            reply.path = dialog->selectedFiles().constFirst();
        answer(reply);
    });
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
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
