#include "shellprompts.h"

namespace {
ShellPrompts::Handler &currentHandler()
{
    static ShellPrompts::Handler handler;
    return handler;
}

ShellPrompts::QuestionHandler &currentQuestionHandler()
{
    static ShellPrompts::QuestionHandler handler;
    return handler;
}
} // namespace

void ShellPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    show(QMessageBox::Warning, parent, title, text);
}

void ShellPrompts::critical(QWidget *parent, const QString &title, const QString &text)
{
    show(QMessageBox::Critical, parent, title, text);
}

QMessageBox::StandardButton ShellPrompts::question(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    if (const QuestionHandler &handler = currentQuestionHandler())
        return handler(parent, title, text, buttons, defaultButton);
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

void ShellPrompts::setQuestionHandler(QuestionHandler handler)
{
    currentQuestionHandler() = std::move(handler);
}

void ShellPrompts::setHandler(Handler handler)
{
    currentHandler() = std::move(handler);
}

void ShellPrompts::show(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text)
{
    if (const Handler &handler = currentHandler()) {
        handler(icon, parent, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}
