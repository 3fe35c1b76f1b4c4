#include "shellprompts.h"

#include <support/promptseam.h>

#include <QFileDialog>
#include <QPointer>

namespace {

using Seam = PromptSeam<ShellPrompts::Request, ShellPrompts::Reply>;

// Blocks the whole program as the blocking dialogs did, whether the caller
// waits for the reply or not.
void showModal(QDialog *dialog)
{
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

ShellPrompts::Request box(ShellPrompts::Kind kind, QMessageBox::Icon icon, QWidget *parent, const QString &title,
                          const QString &text)
{
    ShellPrompts::Request request;
    request.kind = kind;
    request.icon = icon;
    request.parent = parent;
    request.title = title;
    request.text = text;
    return request;
}

} // namespace

void ShellPrompts::setHandler(Handler handler)
{
    Seam::setHandler(std::move(handler));
}

void ShellPrompts::open(const Request &request, const Answer &answer)
{
    Seam::open(request, answer, &ShellPrompts::openReal);
}

ShellPrompts::Reply ShellPrompts::ask(const Request &request)
{
    return Seam::ask(request, &ShellPrompts::openReal);
}

void ShellPrompts::openReal(const Request &request, const Answer &answer)
{
    if (request.kind == Kind::SaveFile) {
        auto *dialog = new QFileDialog(request.parent, request.title, request.text, request.filter);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, answer](int result) {
            Reply reply;
            if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
                reply.path = dialog->selectedFiles().constFirst();
            answer(reply);
        });
        showModal(dialog);
        return;
    }

    auto *box = new QMessageBox(request.icon, request.title, request.text, request.buttons, request.parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (request.defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(request.defaultButton);
    QObject::connect(box, &QMessageBox::finished, box, [box, answer] {
        Reply reply;
        reply.button = box->standardButton(box->clickedButton());
        answer(reply);
    });
    showModal(box);
}

void ShellPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask(box(Kind::Message, QMessageBox::Warning, parent, title, text));
}

void ShellPrompts::critical(QWidget *parent, const QString &title, const QString &text)
{
    ask(box(Kind::Message, QMessageBox::Critical, parent, title, text));
}

QMessageBox::StandardButton ShellPrompts::question(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    Request request = box(Kind::Question, QMessageBox::Question, parent, title, text);
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return ask(request).button;
}

ShellPrompts::Request ShellPrompts::saveFile(QWidget *parent, const QString &title, const QString &path,
                                             const QString &filter)
{
    Request request;
    request.kind = Kind::SaveFile;
    request.parent = parent;
    request.title = title;
    request.text = path;
    request.filter = filter;
    return request;
}
