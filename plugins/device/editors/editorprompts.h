#pragma once

#include <support/promptseam.h>

#include <QString>

class QWidget;

// The editor widgets' modal questions (the text of a new list line) behind
// one replaceable seam, in the shape of the program's other prompt seams: a
// Request says what to ask, a Reply what came back; open(request, answer)
// shows the dialog and returns at once, answer receiving the reply once;
// setHandler replaces the real dialog (an empty handler brings it back). The
// editors only ask asynchronously, so the seam has no ask().
class EditorPrompts
{
public:
    struct Request
    {
        QWidget *parent = nullptr;
        QString title;
        QString label;
        // The text the input starts with.
        QString text;
    };

    struct Reply
    {
        bool accepted = false;
        QString text;
    };

    using Answer = PromptSeam<Request, Reply>::Answer;
    using Handler = PromptSeam<Request, Reply>::Handler;

    static void open(const Request &request, const Answer &answer = {});
    static void setHandler(Handler handler);
};
