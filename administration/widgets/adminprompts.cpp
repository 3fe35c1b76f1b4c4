/*
 * Builds the requests for the administration windows' dialogs and supplies the one seam they are
 * opened through. The builders only fill in a request and show nothing themselves; message and
 * question boxes differ in kind, icon and buttons, while the file and folder requests carry no
 * buttons.
 */
#include "adminprompts.h"

#include <widgets/promptdialogs.h>

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<AdminPrompts>::seam()
{
    // Created on the first call and shared by all later ones, it starts out with the real dialogs
    // as its handler. Returning a reference lets a replacement made through it hold for every
    // later caller.
    static PromptSeam<PromptRequest, PromptReply> instance(&PromptDialogs::open);
    return instance;
}

AdminPrompts::Request AdminPrompts::information(QWidget *parent, const QString &title, const QString &text)
{
    return Request::box(Kind::Message, QMessageBox::Information, parent, title, text);
}

AdminPrompts::Request AdminPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    return Request::box(Kind::Message, QMessageBox::Warning, parent, title, text);
}

AdminPrompts::Request AdminPrompts::question(QWidget *parent, const QString &title, const QString &text)
{
    Request request = Request::box(Kind::Question, QMessageBox::Question, parent, title, text);
    // Replaces whatever buttons the box request came with, so the answer is a plain yes or no.
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    return request;
}

AdminPrompts::Request AdminPrompts::textInput(QWidget *parent, const QString &title, const QString &label,
                                              const QString &text)
{
    return Request::textInput(parent, title, label, text);
}

AdminPrompts::Request AdminPrompts::saveFile(QWidget *parent, const QString &title, const QString &path)
{
    Request request = Request::file(Kind::SaveFile, parent, title, path, QString());
    request.buttons = QMessageBox::NoButton;
    return request;
}

AdminPrompts::Request AdminPrompts::directory(QWidget *parent, const QString &title, const QString &path)
{
    Request request = Request::file(Kind::Directory, parent, title, path, QString());
    request.buttons = QMessageBox::NoButton;
    return request;
}
