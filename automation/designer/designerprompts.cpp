#include "designerprompts.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>

#include <memory>

namespace {

DesignerPrompts::Handler &currentHandler()
{
    static DesignerPrompts::Handler handler;
    return handler;
}

// An answer that reaches its receiver once at most, whatever the handler
// does with it.
DesignerPrompts::Answer once(const DesignerPrompts::Answer &answer)
{
    auto given = std::make_shared<bool>(false);
    return [answer, given](const DesignerPrompts::Reply &reply) {
        if (*given)
            return;
        *given = true;
        if (answer)
            answer(reply);
    };
}

} // namespace

void DesignerPrompts::setHandler(Handler handler)
{
    currentHandler() = std::move(handler);
}

void DesignerPrompts::open(const Request &request, const Answer &answer)
{
    if (const Handler &handler = currentHandler()) {
        handler(request, once(answer));
        return;
    }
    openReal(request, once(answer));
}

DesignerPrompts::Reply DesignerPrompts::ask(const Request &request)
{
    struct Pending
    {
        Reply reply;
        bool answered = false;
        QEventLoop loop;
    };
    auto pending = std::make_shared<Pending>();
    open(request, [pending](const Reply &reply) {
        pending->reply = reply;
        pending->answered = true;
        pending->loop.quit();
    });
    if (!pending->answered)
        pending->loop.exec(QEventLoop::DialogExec);
    return pending->reply;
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
