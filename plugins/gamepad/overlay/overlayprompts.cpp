#include "overlayprompts.h"

#include <widgets/promptdialogs.h>

#include <utility>

namespace {

void openReal(const OverlayPrompts::Request &request, const OverlayPrompts::Answer &answer)
{
    switch (request.kind) {
    case OverlayPrompts::Kind::Message:
        PromptDialogs::openMessageBox(request.icon, request.parent, request.title, request.text, QMessageBox::Ok,
                                      QMessageBox::NoButton,
                                      [answer](QMessageBox::StandardButton button) { answer(button); });
        break;
    case OverlayPrompts::Kind::OpenFile:
    case OverlayPrompts::Kind::SaveFile: {
        const auto mode = request.kind == OverlayPrompts::Kind::SaveFile ? PromptDialogs::FileMode::Save
                                                                         : PromptDialogs::FileMode::Open;
        PromptDialogs::openFileDialog(mode, request.parent, request.title, request.path, request.filter,
                                      [answer](const QString &path) { answer(path); });
        break;
    }
    case OverlayPrompts::Kind::TextInput:
        PromptDialogs::openTextInput(request.parent, request.title, request.label, request.text,
                                     [answer](bool accepted, const QString &text) {
                                         answer({accepted, text});
                                     });
        break;
    }
}

PromptSeam<OverlayPrompts::Request, OverlayPrompts::Reply> &seam()
{
    static PromptSeam<OverlayPrompts::Request, OverlayPrompts::Reply> instance(&openReal);
    return instance;
}

OverlayPrompts::Request fileRequest(OverlayPrompts::Kind kind, QWidget *parent, const QString &title,
                                    const QString &path, const QString &filter)
{
    OverlayPrompts::Request request;
    request.kind = kind;
    request.parent = parent;
    request.title = title;
    request.path = path;
    request.filter = filter;
    return request;
}

OverlayPrompts::Request messageRequest(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                       const QString &text)
{
    OverlayPrompts::Request request;
    request.kind = OverlayPrompts::Kind::Message;
    request.icon = icon;
    request.parent = parent;
    request.title = title;
    request.text = text;
    return request;
}

} // namespace

void OverlayPrompts::setHandler(Handler handler)
{
    seam().setHandler(std::move(handler));
}

void OverlayPrompts::open(const Request &request, const Answer &answer)
{
    seam().open(request, answer);
}

OverlayPrompts::Reply OverlayPrompts::ask(const Request &request)
{
    return seam().ask(request);
}

OverlayPrompts::Request OverlayPrompts::textInput(QWidget *parent, const QString &title, const QString &label,
                                                  const QString &text)
{
    Request request;
    request.kind = Kind::TextInput;
    request.parent = parent;
    request.title = title;
    request.label = label;
    request.text = text;
    return request;
}

QString OverlayPrompts::openFile(QWidget *parent, const QString &title, const QString &path, const QString &filter)
{
    return ask(fileRequest(Kind::OpenFile, parent, title, path, filter)).path;
}

QString OverlayPrompts::saveFile(QWidget *parent, const QString &title, const QString &path, const QString &filter)
{
    return ask(fileRequest(Kind::SaveFile, parent, title, path, filter)).path;
}

void OverlayPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask(messageRequest(QMessageBox::Warning, parent, title, text));
}

void OverlayPrompts::information(QWidget *parent, const QString &title, const QString &text)
{
    ask(messageRequest(QMessageBox::Information, parent, title, text));
}
