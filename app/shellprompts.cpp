#include "shellprompts.h"

#include <widgets/promptdialogs.h>

#include <utility>

namespace {

ShellPrompts::Request box(ShellPrompts::Kind kind, QMessageBox::Icon icon, QWidget *parent, const QString &title,
                          const QString &text)
{
    ShellPrompts::Request request;
    request.kind = kind;
    request.icon = icon;
    request.parent = parent;
    request.title = title;
    request.text = text;
    return request;
}

void openReal(const ShellPrompts::Request &request, const ShellPrompts::Answer &answer)
{
    if (request.kind == ShellPrompts::Kind::SaveFile) {
        PromptDialogs::openFileDialog(PromptDialogs::FileMode::Save, request.parent, request.title, request.text,
                                      request.filter, [answer](const QString &path) {
                                          ShellPrompts::Reply reply;
                                          reply.path = path;
                                          answer(reply);
                                      });
        return;
    }
    PromptDialogs::openMessageBox(request.icon, request.parent, request.title, request.text, request.buttons,
                                  request.defaultButton, [answer](QMessageBox::StandardButton button) {
                                      ShellPrompts::Reply reply;
                                      reply.button = button;
                                      answer(reply);
                                  });
}

PromptSeam<ShellPrompts::Request, ShellPrompts::Reply> &seam()
{
    static PromptSeam<ShellPrompts::Request, ShellPrompts::Reply> instance(&openReal);
    return instance;
}

} // namespace

void ShellPrompts::setHandler(Handler handler)
{
    seam().setHandler(std::move(handler));
}

void ShellPrompts::open(const Request &request, const Answer &answer)
{
    seam().open(request, answer);
}

ShellPrompts::Reply ShellPrompts::ask(const Request &request)
{
    return seam().ask(request);
}

void ShellPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask(box(Kind::Message, QMessageBox::Warning, parent, title, text));
}

void ShellPrompts::critical(QWidget *parent, const QString &title, const QString &text)
{
    ask(box(Kind::Message, QMessageBox::Critical, parent, title, text));
}

QMessageBox::StandardButton ShellPrompts::question(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    Request request = box(Kind::Question, QMessageBox::Question, parent, title, text);
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return ask(request).button;
}

ShellPrompts::Request ShellPrompts::saveFile(QWidget *parent, const QString &title, const QString &path,
                                             const QString &filter)
{
    Request request;
    request.kind = Kind::SaveFile;
    request.parent = parent;
    request.title = title;
    request.text = path;
    request.filter = filter;
    return request;
}
