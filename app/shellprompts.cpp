/*
 * Turns the shell's messages and questions into requests and puts them through one shared seam,
 * which starts out with PromptDialogs::open as its handler. The message and question calls ask at
 * once and return after the reply.
 */
#include "shellprompts.h"

#include <widgets/promptdialogs.h>

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<ShellPrompts>::seam()
{
    // Built on first use and shared by all later callers, so replacing the handler affects each
    // prompt of the shell.
    static PromptSeam<PromptRequest, PromptReply> instance(&PromptDialogs::open);
    return instance;
}

void ShellPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask(Request::box(Kind::Message, QMessageBox::Warning, parent, title, text));
}

void ShellPrompts::critical(QWidget *parent, const QString &title, const QString &text)
{
    ask(Request::box(Kind::Message, QMessageBox::Critical, parent, title, text));
}

QMessageBox::StandardButton ShellPrompts::question(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    Request request = Request::box(Kind::Question, QMessageBox::Question, parent, title, text);
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return ask(request).button;
}

ShellPrompts::Request ShellPrompts::saveFile(QWidget *parent, const QString &title, const QString &path,
                                             const QString &filter)
{
    // Only builds the request: nothing opens until the caller asks it.
    return Request::file(Kind::SaveFile, parent, title, path, filter);
}
