/*
 * Puts the designer's file dialogs and warning box through one shared seam, which opens real
 * dialogs through PromptDialogs::open unless replaced.
 */
#include "designerprompts.h"

#include <widgets/promptdialogs.h>

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<DesignerPrompts>::seam()
{
    // Created on the first call and shared by all later ones, so a replacement applies to every
    // designer prompt.
    static PromptSeam<PromptRequest, PromptReply> instance(&PromptDialogs::open);
    return instance;
}

QString DesignerPrompts::openFile(QWidget *parent, const QString &caption, const QString &filter)
{
    return ask(Request::file(Kind::OpenFile, parent, caption, QString(), filter)).path;
}

QString DesignerPrompts::saveFile(QWidget *parent, const QString &caption, const QString &filter)
{
    return ask(Request::file(Kind::SaveFile, parent, caption, QString(), filter)).path;
}

void DesignerPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask(Request::box(Kind::Message, QMessageBox::Warning, parent, title, text));
}
