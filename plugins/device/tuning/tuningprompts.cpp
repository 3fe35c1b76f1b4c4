#include "tuningprompts.h"

#include <QInputDialog>

#include <utility>

namespace {

// The plug-in cannot reach the program's dialogs: they are opened here,
// application-modal and deleted when closed, as the program opens its own,
// and a box shows its text as plain text (it quotes preset names).
void openReal(const TuningPrompts::Request &request, const TuningPrompts::Answer &answer)
{
    if (request.kind == TuningPrompts::Kind::TextInput) {
        auto *dialog = new QInputDialog(request.parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setWindowTitle(request.title);
        dialog->setLabelText(request.label);
        dialog->setTextEchoMode(QLineEdit::Normal);
        dialog->setTextValue(request.text);
        QObject::connect(dialog, &QInputDialog::finished, dialog, [dialog, answer](int result) {
            answer({QMessageBox::NoButton, result == QDialog::Accepted, dialog->textValue()});
        });
        dialog->open();
        return;
    }
    auto *box = new QMessageBox(request.icon, request.title, request.text, request.buttons, request.parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    if (request.defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(request.defaultButton);
    QObject::connect(box, &QMessageBox::finished, box, [box, answer] {
        QAbstractButton *clicked = box->clickedButton();
        answer({clicked ? box->standardButton(clicked) : QMessageBox::NoButton, false, QString()});
    });
    box->open();
}

PromptSeam<TuningPrompts::Request, TuningPrompts::Reply> &seam()
{
    static PromptSeam<TuningPrompts::Request, TuningPrompts::Reply> instance(&openReal);
    return instance;
}

} // namespace

void TuningPrompts::setHandler(Handler handler)
{
    seam().setHandler(std::move(handler));
}

void TuningPrompts::open(const Request &request, const Answer &answer)
{
    seam().open(request, answer);
}
