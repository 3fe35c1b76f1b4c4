/*
 * Routes the gamepad overlay's modal questions through one shared seam, which opens PromptDialogs
 * by default. textInput only builds a request that the caller must open, while the file pickers
 * and message boxes ask at once. The pickers return the reply's path; the boxes drop the reply.
 */
#include <gamepad/overlay/overlayprompts.h>

#include <widgets/promptdialogs.h>

// The function's static is built on first use, so callers share one instance however early they
// ask.
template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<OverlayPrompts>::seam()
{
    static PromptSeam<PromptRequest, PromptReply> instance(&PromptDialogs::open);
    return instance;
}

OverlayPrompts::Request OverlayPrompts::textInput(QWidget *parent, const QString &title, const QString &label,
                                                  const QString &text)
{
    return Request::textInput(parent, title, label, text);
}

QString OverlayPrompts::openFile(QWidget *parent, const QString &title, const QString &path, const QString &filter)
{
    return ask(Request::file(Kind::OpenFile, parent, title, path, filter)).path;
}

QString OverlayPrompts::saveFile(QWidget *parent, const QString &title, const QString &path, const QString &filter)
{
    return ask(Request::file(Kind::SaveFile, parent, title, path, filter)).path;
}

void OverlayPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask(Request::box(Kind::Message, QMessageBox::Warning, parent, title, text));
}

void OverlayPrompts::information(QWidget *parent, const QString &title, const QString &text)
{
    ask(Request::box(Kind::Message, QMessageBox::Information, parent, title, text));
}
