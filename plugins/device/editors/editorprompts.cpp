#include "editorprompts.h"

#include <QInputDialog>

#include <utility>

namespace {

// The plug-in cannot reach the program's dialogs: the text input is opened
// here, application-modal and deleted when closed, as the program opens its
// own.
void openReal(const EditorPrompts::Request &request, const EditorPrompts::Answer &answer)
{
    auto *dialog = new QInputDialog(request.parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(request.title);
    dialog->setLabelText(request.label);
    dialog->setTextEchoMode(QLineEdit::Normal);
    dialog->setTextValue(request.text);
    QObject::connect(dialog, &QInputDialog::finished, dialog, [dialog, answer](int result) {
        answer({result == QDialog::Accepted, dialog->textValue()});
    });
    dialog->open();
}

PromptSeam<EditorPrompts::Request, EditorPrompts::Reply> &seam()
{
    static PromptSeam<EditorPrompts::Request, EditorPrompts::Reply> instance(&openReal);
    return instance;
}

} // namespace

void EditorPrompts::setHandler(Handler handler)
{
    seam().setHandler(std::move(handler));
}

void EditorPrompts::open(const Request &request, const Answer &answer)
{
    seam().open(request, answer);
}
