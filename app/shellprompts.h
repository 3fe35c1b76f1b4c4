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

    // Asks a question; the answer is the button chosen, or the box's escape
    // button when the operator dismisses it.
    using QuestionHandler = std::function<QMessageBox::StandardButton(
        QWidget *parent, const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton)>;

    static void warning(QWidget *parent, const QString &title, const QString &text);
    static void critical(QWidget *parent, const QString &title, const QString &text);
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);

    // An empty handler brings the real message boxes back.
    static void setHandler(Handler handler);
    static void setQuestionHandler(QuestionHandler handler);

private:
    static void show(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text);
};
