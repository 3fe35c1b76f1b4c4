#pragma once

#include <support/promptseam.h>

#include <QMessageBox>
#include <QString>

class QWidget;

// The gamepad list's messages to the operator behind one replaceable seam,
// in the shape of the program's other prompt seams: a Request says what to
// tell, a Reply what came back; open(request, answer) shows the box and
// returns at once, answer receiving the reply once; setHandler replaces the
// real boxes (an empty handler brings them back). The list only tells
// asynchronously, so the seam has no ask().
class GamepadPrompts
{
public:
    struct Request
    {
        QMessageBox::Icon icon = QMessageBox::Warning;
        QWidget *parent = nullptr;
        QString title;
        QString text;
    };

    struct Reply
    {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
    };

    using Answer = PromptSeam<Request, Reply>::Answer;
    using Handler = PromptSeam<Request, Reply>::Handler;

    static void open(const Request &request, const Answer &answer = {});
    static void setHandler(Handler handler);
};
