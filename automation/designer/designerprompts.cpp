#include "designerprompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

DesignerPrompts::Handler &handler()
{
    static DesignerPrompts::Handler current;
    return current;
}

} // namespace

void DesignerPrompts::setHandler(Handler replacement)
{
    handler() = std::move(replacement);
}

QString DesignerPrompts::openFile(QWidget *parent, const QString &caption, const QString &filter)
{
    return ask({Kind::OpenFile, parent, caption, filter});
}

QString DesignerPrompts::saveFile(QWidget *parent, const QString &caption, const QString &filter)
{
    return ask({Kind::SaveFile, parent, caption, filter});
}

void DesignerPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask({Kind::Warning, parent, title, text});
}

QString DesignerPrompts::ask(const Request &request)
{
    if (handler())
        return handler()(request);

    switch (request.kind) {
    case Kind::OpenFile:
        return QFileDialog::getOpenFileName(request.parent, request.title, QString(), request.text);
    case Kind::SaveFile:
        return QFileDialog::getSaveFileName(request.parent, request.title, QString(), request.text);
    case Kind::Warning:
        QMessageBox::warning(request.parent, request.title, request.text, QMessageBox::Ok);
        break;
    }
    return QString();
}
