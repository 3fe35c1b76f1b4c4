#pragma once

#include <support/promptseam.h>

#include <QMessageBox>
#include <QString>

class QWidget;

// The gamepad overlay's modal questions (the renaming of a touch area, the
// catalogue and mapping files, and what came of reading or writing them)
// behind one replaceable seam, in the shape of the program's other prompt
// seams: a Request says what to ask, a Reply what came back; open(request,
// answer) shows the dialog and returns at once, answer receiving the reply
// once; ask(request) returns the reply; setHandler replaces the real dialogs
// (an empty handler brings them back).
class OverlayPrompts
{
public:
    enum class Kind { Message, OpenFile, SaveFile, TextInput };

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
        // File dialogs: the folder or file the dialog starts from, and the
        // file-type filter.
        QString path;
        QString filter;
    };

    // The constructors let an answer name only what its kind of request
    // gives: a button, a path, or a text input's outcome.
    struct Reply
    {
        Reply() = default;
        Reply(QMessageBox::StandardButton button)
            : button(button)
        {
        }
        Reply(const QString &path)
            : path(path)
        {
        }
        Reply(bool accepted, const QString &text)
            : accepted(accepted)
            , text(text)
        {
        }

        QMessageBox::StandardButton button = QMessageBox::NoButton;
        // File dialogs: the chosen path, empty when cancelled.
        QString path;
        // Text input: whether the operator accepted, and the text as typed.
        bool accepted = false;
        QString text;
    };

    using Answer = PromptSeam<Request, Reply>::Answer;
    using Handler = PromptSeam<Request, Reply>::Handler;

    static void open(const Request &request, const Answer &answer = {});
    static Reply ask(const Request &request);
    static void setHandler(Handler handler);

    // A one-line text input under `label` that starts with `text`.
    static Request textInput(QWidget *parent, const QString &title, const QString &label, const QString &text);

    // The overlay's own requests, in the synchronous form. The file dialogs
    // give the chosen path, empty when cancelled.
    static QString openFile(QWidget *parent, const QString &title, const QString &path, const QString &filter);
    static QString saveFile(QWidget *parent, const QString &title, const QString &path, const QString &filter);
    static void warning(QWidget *parent, const QString &title, const QString &text);
    static void information(QWidget *parent, const QString &title, const QString &text);
};
