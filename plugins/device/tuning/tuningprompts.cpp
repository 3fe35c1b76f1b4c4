/*
 * Builds the requests for the tuning tabs' dialogs and supplies the seam they pass through, which
 * starts out bound to PromptDialogs::open.
 */
#include "tuningprompts.h"

#include <widgets/promptdialogs.h>

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<TuningPrompts>::seam()
{
    // One instance for the whole program, built on first use, so a handler replaced through the
    // returned reference stays replaced for later callers.
    static PromptSeam<PromptRequest, PromptReply> instance(&PromptDialogs::open);
    return instance;
}

TuningPrompts::Request TuningPrompts::presetName(QWidget *parent, const QString &title, const QString &label,
                                                 const QString &name)
{
    return Request::textInput(parent, title, label, name);
}

TuningPrompts::Request TuningPrompts::replaceQuestion(QWidget *parent, const QString &title, const QString &text)
{
    Request request = Request::box(Kind::Question, QMessageBox::Question, parent, title, text);
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    return request;
}

TuningPrompts::Request TuningPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    return Request::box(Kind::Message, QMessageBox::Warning, parent, title, text);
}
