/*
 * Builds the page's prompts as request values, which the caller then opens through the one seam
 * held here.
 */
#include "controlprompts.h"

#include <widgets/promptdialogs.h>

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<ControlPrompts>::seam()
{
    // Built on the first call and shared by later ones; requests go to PromptDialogs::open unless
    // the seam is given another handler.
    static PromptSeam<PromptRequest, PromptReply> instance(&PromptDialogs::open);
    return instance;
}

ControlPrompts::Request ControlPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    return Request::box(Kind::Message, QMessageBox::Warning, parent, title, text);
}

ControlPrompts::Request ControlPrompts::question(QWidget *parent, const QString &title, const QString &text)
{
    Request request = Request::box(Kind::Question, QMessageBox::Question, parent, title, text);
    // The caller tells the two answers apart, so both buttons are set explicitly.
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    return request;
}

ControlPrompts::Request ControlPrompts::saveFile(QWidget *parent, const QString &title, const QString &path)
{
    Request request = Request::file(Kind::SaveFile, parent, title, path, QString());
    request.buttons = QMessageBox::NoButton;
    return request;
}
