#pragma once

#include <support/promptseam.h>

#include <QMessageBox>
#include <QString>

class QWidget;

// The shell's modal questions (message boxes, yes/no questions, the save-file
// dialog) behind one replaceable seam. Every subsystem that asks the operator
// something has one class of this shape (see "Conventions" in the README):
//
//  - a Request says what to ask, a Reply what came back;
//  - open(request, answer) is the asynchronous form: it shows the dialog and
//    returns at once, and answer receives the reply once;
//  - ask(request) is the synchronous form: it returns the reply, running a
//    nested event loop while a real dialog is up;
//  - setHandler(handler) replaces the real dialogs: the handler receives each
//    request with its answer and may answer at once or later. An empty
//    handler brings the real dialogs back.
class ShellPrompts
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
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // Save-file dialog: the file-type filter.
        QString filter;
    };

    struct Reply
    {
        // The button chosen; the box's escape button (or NoButton) when the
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

    // The usual requests, in the synchronous form.
    static void warning(QWidget *parent, const QString &title, const QString &text);
    static void critical(QWidget *parent, const QString &title, const QString &text);
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    // A save-file request that starts from `path`.
    static Request saveFile(QWidget *parent, const QString &title, const QString &path, const QString &filter);
};
