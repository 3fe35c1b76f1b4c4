#include "controlprompts.h"

#include <widgets/promptdialogs.h>

#include <utility>

namespace {

void openReal(const ControlPrompts::Request &request, const ControlPrompts::Answer &answer)
{
    if (request.kind == ControlPrompts::Kind::SaveFile) {
        PromptDialogs::openFileDialog(PromptDialogs::FileMode::Save, request.parent, request.title, request.text,
                                      QString(), [answer](const QString &path) {
                                          ControlPrompts::Reply reply;
                                          reply.path = path;
                                          answer(reply);
                                      });
        return;
    }
    PromptDialogs::openMessageBox(request.icon, request.parent, request.title, request.text, request.buttons,
                                  QMessageBox::NoButton, [answer](QMessageBox::StandardButton button) {
                                      ControlPrompts::Reply reply;
                                      reply.button = button;
                                      answer(reply);
                                  });
}

PromptSeam<ControlPrompts::Request, ControlPrompts::Reply> &seam()
{
    static PromptSeam<ControlPrompts::Request, ControlPrompts::Reply> instance(&openReal);
    return instance;
}

} // namespace

void ControlPrompts::setHandler(Handler handler)
{
    seam().setHandler(std::move(handler));
}

void ControlPrompts::open(const Request &request, const Answer &answer)
{
    seam().open(request, answer);
}

ControlPrompts::Reply ControlPrompts::ask(const Request &request)
{
    return seam().ask(request);
}

ControlPrompts::Request ControlPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    return {Kind::Message, QMessageBox::Warning, parent, title, text, QMessageBox::Ok};
}

ControlPrompts::Request ControlPrompts::question(QWidget *parent, const QString &title, const QString &text)
{
    return {Kind::Question, QMessageBox::Question, parent, title, text, QMessageBox::Yes | QMessageBox::No};
}

ControlPrompts::Request ControlPrompts::saveFile(QWidget *parent, const QString &title, const QString &path)
{
    return {Kind::SaveFile, QMessageBox::NoIcon, parent, title, path, QMessageBox::NoButton};
}
