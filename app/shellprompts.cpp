#include "shellprompts.h"

namespace {
ShellPrompts::Handler &currentHandler()
{
    static ShellPrompts::Handler handler;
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
