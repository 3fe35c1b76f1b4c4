#pragma once

#include <QString>

#include <functional>

class QWidget;

// The designer's modal questions (the open- and save-file dialogs and its
// warning box) behind one replaceable seam, in the shape of the program's
// other prompt seams: a Request says what to ask, a Reply what came back;
// open(request, answer) shows the dialog and returns at once, answer
// receiving the reply once; ask(request) returns the reply; setHandler
// replaces the real dialogs (an empty handler brings them back).
class DesignerPrompts
{
public:
    enum class Kind { Warning, OpenFile, SaveFile };

    struct Request
    {
        Kind kind = Kind::Warning;
        QWidget *parent = nullptr;
        QString title;
        // Warning: the message.
        QString text;
        // File dialogs: the file-type filter.
        QString filter;
    };

    struct Reply
    {
        // File dialogs: the chosen path, empty when cancelled.
        QString path;
    };

    using Answer = std::function<void(const Reply &reply)>;
    using Handler = std::function<void(const Request &request, const Answer &answer)>;

    static void open(const Request &request, const Answer &answer = {});
    static Reply ask(const Request &request);
    static void setHandler(Handler handler);

    // The designer's requests, in the synchronous form.
    static QString openFile(QWidget *parent, const QString &caption, const QString &filter);
    static QString saveFile(QWidget *parent, const QString &caption, const QString &filter);
    static void warning(QWidget *parent, const QString &title, const QString &text);

private:
    static void openReal(const Request &request, const Answer &answer);
};
