#pragma once

#include <QString>

#include <functional>

class QWidget;

// The designer's modal questions (the open- and save-file dialogs and its
// warning box) behind one replaceable seam, so that tests answer them without
// a screen. A handler set with setHandler receives every request and returns
// the reply; an empty handler brings the real dialogs back.
class DesignerPrompts
{
public:
    enum class Kind { OpenFile, SaveFile, Warning };

    struct Request
    {
        Kind kind = Kind::Warning;
        QWidget *parent = nullptr;
        QString title;
        // Warning: the message. File dialogs: the file-type filter.
        QString text;
    };

    // File dialogs: the chosen path, empty when cancelled. Warning: empty.
    using Handler = std::function<QString(const Request &request)>;

    static void setHandler(Handler handler);

    static QString openFile(QWidget *parent, const QString &caption, const QString &filter);
    static QString saveFile(QWidget *parent, const QString &caption, const QString &filter);
    static void warning(QWidget *parent, const QString &title, const QString &text);

private:
    static QString ask(const Request &request);
};
