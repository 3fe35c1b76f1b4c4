/*
 * Gives the editors' prompts one shared seam, created on first use with PromptDialogs::open behind
 * it, and builds their requests for a text.
 */
#include "editorprompts.h"

#include <widgets/promptdialogs.h>

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<EditorPrompts>::seam()
{
    static PromptSeam<PromptRequest, PromptReply> instance(&PromptDialogs::open);
    return instance;
}

EditorPrompts::Request EditorPrompts::textInput(QWidget *parent, const QString &title, const QString &label,
                                                const QString &text)
{
    return Request::textInput(parent, title, label, text);
}
