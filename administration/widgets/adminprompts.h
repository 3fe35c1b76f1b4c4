#pragma once

#include <support/promptseam.h>

#include <QMessageBox>
#include <QString>

class QWidget;

// The administration windows' modal questions (the media explorer's
// confirmations, rename, save and folder dialogs, and its messages) behind
// one replaceable seam, in the shape of the program's other prompt seams: a
// Request says what to ask, a Reply what came back; open(request, answer)
// shows the dialog and returns at once, answer receiving the reply once;
// setHandler replaces the real dialogs (an empty handler brings them back).
class AdminPrompts
{
public:
    enum class Kind { Message, Question, TextInput, SaveFile, Directory };

    struct Request
    {
        Kind kind = Kind::Message;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget *parent = nullptr;
        QString title;
        // The message; for a text input, its label.
        QString text;
        // A text input's starting text; a file or folder dialog's start.
        QString value;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    };

    struct Reply
    {
        // The button chosen; NoButton when the operator dismissed the box.
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        // Whether a text input was accepted.
        bool accepted = false;
        // The text typed, or the path chosen (empty when cancelled).
        QString value;
    };

    using Answer = PromptSeam<Request, Reply>::Answer;
    using Handler = PromptSeam<Request, Reply>::Handler;

    static void open(const Request &request, const Answer &answer = {});
    static void setHandler(Handler handler);

    static Request information(QWidget *parent, const QString &title, const QString &text);
    static Request warning(QWidget *parent, const QString &title, const QString &text);
    static Request question(QWidget *parent, const QString &title, const QString &text);
    static Request textInput(QWidget *parent, const QString &title, const QString &label, const QString &text);
    static Request saveFile(QWidget *parent, const QString &title, const QString &path);
    static Request directory(QWidget *parent, const QString &title, const QString &path);
};
