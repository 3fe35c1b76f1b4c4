#include "overlayprompts.h"

#include <widgets/promptdialogs.h>

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<OverlayPrompts>::seam()
{
    static PromptSeam<PromptRequest, PromptReply> instance(&PromptDialogs::open);
    return instance;
}

OverlayPrompts::Request OverlayPrompts::textInput(QWidget *parent, const QString &title, const QString &label,
                                                  const QString &text)
{
    Request request;
    request.kind = Kind::TextInput;
    request.parent = parent;
    request.title = title;
    request.label = label;
    request.text = text;
    return request;
}
