#include "controlprompts.h"

#include <QFileDialog>

#include <utility>

namespace {

void openReal(const ControlPrompts::Request &request, const ControlPrompts::Answer &answer)
{
    QDialog *dialog = nullptr;
    if (request.kind == ControlPrompts::Kind::SaveFile) {
        auto *files = new QFileDialog(request.parent, request.title, request.text);
        files->setAcceptMode(QFileDialog::AcceptSave);
        files->setFileMode(QFileDialog::AnyFile);
        QObject::connect(files, &QFileDialog::finished, files, [files, answer](int result) {
            ControlPrompts::Reply reply;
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
            ControlPrompts::Reply reply;
            reply.button = box->standardButton(box->clickedButton());
            answer(reply);
        });
        dialog = box;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

PromptSeam<ControlPrompts::Request, ControlPrompts::Reply> &seam()
{
    static PromptSeam<ControlPrompts::Request, ControlPrompts::Reply> instance(&openReal);
    return instance;
}

} // namespace

void ControlPrompts::setHandler(Handler handler)
{
    seam().setHandler(std::move(handler));
}

void ControlPrompts::open(const Request &request, const Answer &answer)
{
    seam().open(request, answer);
}

ControlPrompts::Reply ControlPrompts::ask(const Request &request)
{
    return seam().ask(request);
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
