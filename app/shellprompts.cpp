#include "shellprompts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>

#include <utility>

namespace {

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

// Qt names its standard buttons in English unless its own translations are
// shipped: the shell names them, so that a question never mixes languages.
void nameButtons(QMessageBox *box)
{
    const std::pair<QMessageBox::StandardButton, const char *> names[] = {
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("ShellPrompts", "OK")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("ShellPrompts", "&Annuler")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("ShellPrompts", "&Oui")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("ShellPrompts", "&Non")},
    };
    for (const auto &[which, name] : names) {
        if (QAbstractButton *button = box->button(which))
            button->setText(QCoreApplication::translate("ShellPrompts", name));
    }
}

void openReal(const ShellPrompts::Request &request, const ShellPrompts::Answer &answer)
{
    if (request.kind == ShellPrompts::Kind::SaveFile) {
        auto *dialog = new QFileDialog(request.parent, request.title, request.text, request.filter);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, answer](int result) {
            ShellPrompts::Reply reply;
            if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
                reply.path = dialog->selectedFiles().constFirst();
            answer(reply);
        });
        showModal(dialog);
        return;
    }

    auto *box = new QMessageBox(request.icon, request.title, request.text, request.buttons, request.parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    nameButtons(box);
    if (request.defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(request.defaultButton);
    QObject::connect(box, &QMessageBox::finished, box, [box, answer] {
        ShellPrompts::Reply reply;
        reply.button = box->standardButton(box->clickedButton());
        answer(reply);
    });
    showModal(box);
}

PromptSeam<ShellPrompts::Request, ShellPrompts::Reply> &seam()
{
    static PromptSeam<ShellPrompts::Request, ShellPrompts::Reply> instance(&openReal);
    return instance;
}

} // namespace

void ShellPrompts::setHandler(Handler handler)
{
    seam().setHandler(std::move(handler));
}

void ShellPrompts::open(const Request &request, const Answer &answer)
{
    seam().open(request, answer);
}

ShellPrompts::Reply ShellPrompts::ask(const Request &request)
{
    return seam().ask(request);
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
