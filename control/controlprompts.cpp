#include "controlprompts.h"

#include <support/promptseam.h>

#include <QFileDialog>

namespace {

using Seam = PromptSeam<ControlPrompts::Request, ControlPrompts::Reply>;

} // namespace

void ControlPrompts::setHandler(Handler handler)
{
    Seam::setHandler(std::move(handler));
}

void ControlPrompts::open(const Request &request, const Answer &answer)
{
    Seam::open(request, answer, &ControlPrompts::openReal);
}

ControlPrompts::Reply ControlPrompts::ask(const Request &request)
{
    return Seam::ask(request, &ControlPrompts::openReal);
}

void ControlPrompts::openReal(const Request &request, const Answer &answer)
{
    QDialog *dialog = nullptr;
    if (request.kind == Kind::SaveFile) {
        auto *files = new QFileDialog(request.parent, request.title, request.text);
        files->setAcceptMode(QFileDialog::AcceptSave);
        files->setFileMode(QFileDialog::AnyFile);
        QObject::connect(files, &QFileDialog::finished, files, [files, answer](int result) {
            Reply reply;
            if (result == QDialog::Accepted && !files->selectedFiles().isEmpty())
                reply.path = files->selectedFiles().constFirst();
            answer(reply);
        });
        dialog = files;
    } else {
        auto *box = new QMessageBox(request.icon, request.title, request.text, request.buttons, request.parent);
        // Names and messages that come from the onboard computer are text,
        // never markup.
        box->setTextFormat(Qt::PlainText);
        QObject::connect(box, &QMessageBox::finished, box, [box, answer] {
            Reply reply;
            reply.button = box->standardButton(box->clickedButton());
            answer(reply);
        });
        dialog = box;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

ControlPrompts::Request ControlPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    return {Kind::Message, QMessageBox::Warning, parent, title, text, QMessageBox::Ok};
}

ControlPrompts::Request ControlPrompts::question(QWidget *parent, const QString &title, const QString &text)
{
    return {Kind::Question, QMessageBox::Question, parent, title, text, QMessageBox::Yes | QMessageBox::No};
}

ControlPrompts::Request ControlPrompts::saveFile(QWidget *parent, const QString &title, const QString &path)
{
    return {Kind::SaveFile, QMessageBox::NoIcon, parent, title, path, QMessageBox::NoButton};
}
