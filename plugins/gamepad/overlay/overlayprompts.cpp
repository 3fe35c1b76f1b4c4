#include <gamepad/overlay/overlayprompts.h>

#include <widgets/promptdialogs.h>

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<OverlayPrompts>::seam()
{
    static PromptSeam<PromptRequest, PromptReply> instance(&PromptDialogs::open);
    return instance;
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
    return ask(Request::file(Kind::OpenFile, parent, title, path, filter)).path;
}

QString OverlayPrompts::saveFile(QWidget *parent, const QString &title, const QString &path, const QString &filter)
{
    return ask(Request::file(Kind::SaveFile, parent, title, path, filter)).path;
}

void OverlayPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask(Request::box(Kind::Message, QMessageBox::Warning, parent, title, text));
}

void OverlayPrompts::information(QWidget *parent, const QString &title, const QString &text)
{
    ask(Request::box(Kind::Message, QMessageBox::Information, parent, title, text));
}
