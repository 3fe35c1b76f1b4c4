#pragma once

#include <support/promptseam.h>

#include <QMessageBox>
#include <QString>

class QWidget;

// The control page's modal questions (the delete confirmation, the save
// dialog of a download, the capture warnings) behind one replaceable seam, in
// the shape of the program's other prompt seams: a Request says what to ask,
// a Reply what came back; open(request, answer) shows the dialog and returns
// at once, answer receiving the reply once; ask(request) returns the reply;
// setHandler replaces the real dialogs (an empty handler brings them back).
class ControlPrompts
{
public:
    enum class Kind { Message, Question, SaveFile };

    struct Request
    {
        Kind kind = Kind::Message;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget *parent = nullptr;
        QString title;
        // The message; for a save-file dialog, the path it starts from.
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    };

    struct Reply
    {
        // The button chosen; NoButton (or the box's escape button) when the
        // operator dismissed it.
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        // Save-file dialog: the chosen path, empty when cancelled.
        QString path;
    };

    using Answer = PromptSeam<Request, Reply>::Answer;
    using Handler = PromptSeam<Request, Reply>::Handler;

    static void open(const Request &request, const Answer &answer = {});
    static Reply ask(const Request &request);
    static void setHandler(Handler handler);

    // The page's requests.
    static Request warning(QWidget *parent, const QString &title, const QString &text);
    static Request question(QWidget *parent, const QString &title, const QString &text);
    static Request saveFile(QWidget *parent, const QString &title, const QString &path);
};
