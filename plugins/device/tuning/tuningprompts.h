#pragma once

#include <support/promptseam.h>

#include <QMessageBox>
#include <QString>

class QWidget;

// The tuning tabs' modal questions (a preset's name, whether to replace a
// preset, the boxes that say a preset could not be written) behind one
// replaceable seam, in the shape of the program's other prompt seams: a
// Request says what to ask, a Reply what came back; open(request, answer)
// shows the dialog and returns at once, answer receiving the reply once;
// setHandler replaces the real dialogs (an empty handler brings them back).
// The tabs only ask asynchronously, so the seam has no ask().
class TuningPrompts
{
public:
    enum class Kind { Message, Question, TextInput };

    struct Request
    {
        Kind kind = Kind::Message;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget *parent = nullptr;
        QString title;
        // The message; for a text input, the text it starts with.
        QString text;
        // Text input: the label above the field.
        QString label;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    struct Reply
    {
        // The button chosen; the box's escape button (or NoButton) when the
        // operator dismissed it.
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        // Text input: whether the operator accepted, and the text as typed.
        bool accepted = false;
        QString text;
    };

    using Answer = PromptSeam<Request, Reply>::Answer;
    using Handler = PromptSeam<Request, Reply>::Handler;

    static void open(const Request &request, const Answer &answer = {});
    static void setHandler(Handler handler);
};
