#pragma once

#include <support/promptseam.h>

#include <QString>

class QWidget;

// The map pages' modal questions (the open- and save-file dialogs of the zone
// archives) behind one replaceable seam, in the shape of the program's other
// prompt seams: a Request says what to ask, a Reply what came back;
// open(request, answer) shows the dialog and returns at once, answer
// receiving the reply once; ask(request) returns the reply; setHandler
// replaces the real dialogs (an empty handler brings them back).
class MapPrompts
{
public:
    enum class Kind { OpenFile, SaveFile };

    struct Request
    {
        Kind kind = Kind::OpenFile;
        QWidget *parent = nullptr;
        QString title;
        // The folder or file the dialog starts from.
        QString path;
        QString filter;
    };

    struct Reply
    {
        // The chosen path, empty when cancelled.
        QString path;
    };

    using Answer = PromptSeam<Request, Reply>::Answer;
    using Handler = PromptSeam<Request, Reply>::Handler;

    static void open(const Request &request, const Answer &answer = {});
    static Reply ask(const Request &request);
    static void setHandler(Handler handler);

    // The pages' requests, in the synchronous form.
    static QString openFile(QWidget *parent, const QString &caption, const QString &path, const QString &filter);
    static QString saveFile(QWidget *parent, const QString &caption, const QString &path, const QString &filter);
};
