/*
 * Turns each message or question into a prompt request, passes it to ask() and returns the part of
 * the reply the caller needs: a button, a path or the whole reply. seam() holds the one seam
 * object of this class, which starts out with PromptDialogs::open as its handler.
 */
#include "gamepadprompts.h"

#include <widgets/promptdialogs.h>

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<GamepadPrompts>::seam()
{
    // Built on the first call and returned by reference, so a change made through seam() lasts for
    // later prompts.
    static PromptSeam<PromptRequest, PromptReply> instance(&PromptDialogs::open);
    return instance;
}

void GamepadPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask(Request::box(Kind::Message, QMessageBox::Warning, parent, title, text));
}

void GamepadPrompts::information(QWidget *parent, const QString &title, const QString &text)
{
    ask(Request::box(Kind::Message, QMessageBox::Information, parent, title, text));
}

void GamepadPrompts::critical(QWidget *parent, const QString &title, const QString &text)
{
    ask(Request::box(Kind::Message, QMessageBox::Critical, parent, title, text));
}

bool GamepadPrompts::question(QWidget *parent, const QString &title, const QString &text)
{
    Request request = Request::box(Kind::Question, QMessageBox::Question, parent, title, text);
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    // Any button other than Yes counts as a refusal.
    return ask(request).button == QMessageBox::Yes;
}

GamepadPrompts::Reply GamepadPrompts::textInput(QWidget *parent, const QString &title, const QString &label,
                                                const QString &text)
{
    // The whole reply is returned because the text alone could not tell an accepted empty input
    // from a cancelled one.
    return ask(Request::textInput(parent, title, label, text));
}

QString GamepadPrompts::openFile(QWidget *parent, const QString &title, const QString &filter)
{
    // The empty argument is the path: this dialog is given no starting place, unlike folder() and
    // saveFile().
    return ask(Request::file(Kind::OpenFile, parent, title, QString(), filter)).path;
}

QString GamepadPrompts::folder(QWidget *parent, const QString &title, const QString &path)
{
    // Here the empty argument is the filter, which has no use when choosing a folder.
    return ask(Request::file(Kind::Directory, parent, title, path, QString())).path;
}

QString GamepadPrompts::saveFile(QWidget *parent, const QString &title, const QString &path, const QString &filter)
{
    return ask(Request::file(Kind::SaveFile, parent, title, path, filter)).path;
}

GamepadPrompts::Reply GamepadPrompts::itemChoice(QWidget *parent, const QString &title, const QString &label,
                                                 const QStringList &items, const QString &preset)
{
    return ask(Request::itemChoice(parent, title, label, items, preset));
}
