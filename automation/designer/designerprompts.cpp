#include "designerprompts.h"

#include <widgets/promptdialogs.h>

#include <utility>

namespace {

void openReal(const DesignerPrompts::Request &request, const DesignerPrompts::Answer &answer)
{
    if (request.kind == DesignerPrompts::Kind::Warning) {
        PromptDialogs::openMessageBox(QMessageBox::Warning, request.parent, request.title, request.text,
                                      QMessageBox::Ok, QMessageBox::NoButton,
                                      [answer](QMessageBox::StandardButton) { answer(DesignerPrompts::Reply()); });
        return;
    }
    const PromptDialogs::FileMode mode = request.kind == DesignerPrompts::Kind::SaveFile
                                             ? PromptDialogs::FileMode::Save
                                             : PromptDialogs::FileMode::Open;
    PromptDialogs::openFileDialog(mode, request.parent, request.title, QString(), request.filter,
                                  [answer](const QString &path) { answer({path}); });
}

PromptSeam<DesignerPrompts::Request, DesignerPrompts::Reply> &seam()
{
    static PromptSeam<DesignerPrompts::Request, DesignerPrompts::Reply> instance(&openReal);
    return instance;
}

} // namespace

void DesignerPrompts::setHandler(Handler handler)
{
    seam().setHandler(std::move(handler));
}

void DesignerPrompts::open(const Request &request, const Answer &answer)
{
    seam().open(request, answer);
}

DesignerPrompts::Reply DesignerPrompts::ask(const Request &request)
{
    return seam().ask(request);
}

QString DesignerPrompts::openFile(QWidget *parent, const QString &caption, const QString &filter)
{
    return ask({Kind::OpenFile, parent, caption, QString(), filter}).path;
}

QString DesignerPrompts::saveFile(QWidget *parent, const QString &caption, const QString &filter)
{
    return ask({Kind::SaveFile, parent, caption, QString(), filter}).path;
}

void DesignerPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask({Kind::Warning, parent, title, text, QString()});
}
