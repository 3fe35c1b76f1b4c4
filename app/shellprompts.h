#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// The shell's modal message boxes, behind one replaceable seam: the program
// shows real boxes, a test may answer them itself.
class ShellPrompts
{
public:
    using Handler = std::function<void(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                       const QString &text)>;

    static void warning(QWidget *parent, const QString &title, const QString &text);
    static void critical(QWidget *parent, const QString &title, const QString &text);

    // An empty handler brings the real message boxes back.
    static void setHandler(Handler handler);

private:
    static void show(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text);
};
