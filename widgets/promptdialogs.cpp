/*
 * Builds each dialog on the heap, connects its finished signal to the caller's callback, shows it
 * and returns at once, so the answer arrives later from the event loop. open() is the single entry
 * for a request: it picks the dialog by kind and wraps the reply callback in the form that
 * dialog's function expects. The lambdas hold the callbacks by copy, because the references passed
 * in may be gone by the time the operator answers. The dialog owns itself from then on and is
 * deleted after closing.
 */
#include "promptdialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>

#include <utility>

namespace {

// Blocks the whole program as the blocking dialogs did, whether the caller
// waits for the answer or not.
void showModal(QDialog *dialog)
{
    // Deletion on close is deferred to the event loop, so the finished handlers can still read the
    // dialog's buttons, text and files.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Modality has to be set before show(); changing it on a visible window has no effect until it
    // is hidden and shown again.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

// Qt names its standard buttons in English unless its own translations are
// shipped: the program names them, so that a question never mixes languages.
void nameButtons(QMessageBox *box)
{
    // The macro just marks the texts for the translation tools. The lookup happens in the loop
    // below, so it follows the language installed when the box is opened.
    const std::pair<QMessageBox::StandardButton, const char *> names[] = {
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("PromptDialogs", "OK")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("PromptDialogs", "&Annuler")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("PromptDialogs", "&Oui")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("PromptDialogs", "&Non")},
    };
    for (const auto &[which, name] : names) {
        // button() returns null for a standard button the box was not given, so the whole table
        // can be tried on each box.
        if (QAbstractButton *button = box->button(which))
            button->setText(QCoreApplication::translate("PromptDialogs", name));
    }
}

} // namespace

namespace PromptDialogs {

void openMessageBox(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                    const std::function<void(QMessageBox::StandardButton button)> &done)
{
    auto *box = new QMessageBox(icon, title, text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    nameButtons(box);
    // With NoButton the choice of the default button is left to Qt.
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    // The box is also the context object, so the connection ends with it. The handler ignores the
    // signal's result code and asks the box which button was clicked.
    QObject::connect(box, &QMessageBox::finished, box, [box, done] {
        if (done)
            done(box->standardButton(box->clickedButton()));
    });
    showModal(box);
}

// The button texts come from the request, so nameButtons() is not applied here. The request's
// standard buttons and default button play no part.
void openChoiceBox(const PromptRequest &request, const std::function<void(int choice, bool checked)> &done)
{
    auto *box = new QMessageBox(request.icon, request.title, request.text, QMessageBox::NoButton, request.parent);
    box->setTextFormat(Qt::PlainText);
    // Buttons are kept in the order of request.choices, so a position in this list is the caller's
    // choice index: clicking the second of three reports 1. A button not in the list, or none,
    // gives -1.
    QList<QAbstractButton *> buttons;
    for (const PromptRequest::Choice &choice : request.choices)
        buttons.append(box->addButton(choice.text, choice.role));
    if (!request.checkBox.isEmpty())
        box->setCheckBox(new QCheckBox(request.checkBox, box));
    QObject::connect(box, &QMessageBox::finished, box, [box, buttons, done] {
        // The check box exists just when the request gave it a text, so its pointer is tested
        // first; without one, checked is false.
        if (done)
            done(buttons.indexOf(box->clickedButton()), box->checkBox() && box->checkBox()->isChecked());
    });
    showModal(box);
}

// The input dialog of a text input or an item choice, with the prompts' own
// button texts; `done` receives whether the operator accepted, and the text
// or item the dialog ended with.
QInputDialog *inputDialog(QWidget *parent, const QString &title, const QString &label,
                          const std::function<void(bool accepted, const QString &text)> &done)
{
    auto *dialog = new QInputDialog(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setOkButtonText(QCoreApplication::translate("PromptDialogs", "OK"));
    dialog->setCancelButtonText(QCoreApplication::translate("PromptDialogs", "&Annuler"));
    QObject::connect(dialog, &QInputDialog::finished, dialog, [dialog, done](int result) {
        // The text is passed on after a cancel as well, so the caller must look at accepted before
        // using it.
        if (done)
            done(result == QDialog::Accepted, dialog->textValue());
    });
    return dialog;
}

void openItemChoice(QWidget *parent, const QString &title, const QString &label, const QStringList &items,
                    const QString &preset, const std::function<void(bool accepted, const QString &item)> &done)
{
    QInputDialog *dialog = inputDialog(parent, title, label, done);
    // The items go in before the preset, so that the preset can be selected among them. The combo
    // box is not editable: the operator picks an item but cannot type one.
    dialog->setComboBoxItems(items);
    dialog->setComboBoxEditable(false);
    dialog->setTextValue(preset);
    showModal(dialog);
}

// One dialog class serves the three modes. Saving accepts a name that does not exist yet, opening
// demands an existing file, and a folder choice uses the opening mode with files hidden.
void openFileDialog(FileMode mode, QWidget *parent, const QString &title, const QString &path, const QString &filter,
                    const std::function<void(const QString &path)> &done)
{
    auto *dialog = new QFileDialog(parent, title, path, filter);
    const bool saving = mode == FileMode::Save;
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (mode == FileMode::Directory) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    }
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done](int result) {
        // The path stays empty unless the dialog was accepted. The result is checked first because
        // a dialog can have a selection even when it is cancelled.
        QString chosen;
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            chosen = dialog->selectedFiles().constFirst();
        if (done)
            done(chosen);
    });
    showModal(dialog);
}

void openTextInput(QWidget *parent, const QString &title, const QString &label, const QString &text,
                   const std::function<void(bool accepted, const QString &text)> &done)
{
    QInputDialog *dialog = inputDialog(parent, title, label, done);
    dialog->setTextEchoMode(QLineEdit::Normal);
    dialog->setTextValue(text);
    showModal(dialog);
}

// Needs a callable answer: the wrappers below call it without a test, and the helpers' check on
// done sees the wrapper, not answer itself.
void open(const PromptRequest &request, const std::function<void(const PromptReply &reply)> &answer)
{
    switch (request.kind) {
    case PromptRequest::Kind::Message:
    case PromptRequest::Kind::Question:
        // A request with its own choices or a check box needs the choice box, and its reply
        // carries an index and a tick. Other messages use standard buttons and reply with the
        // button.
        if (!request.choices.isEmpty() || !request.checkBox.isEmpty()) {
            openChoiceBox(request, [answer](int choice, bool checked) {
                PromptReply reply;
                reply.choice = choice;
                reply.checked = checked;
                answer(reply);
            });
            return;
        }
        openMessageBox(request.icon, request.parent, request.title, request.text, request.buttons,
                       request.defaultButton, [answer](QMessageBox::StandardButton button) { answer(button); });
        return;
    case PromptRequest::Kind::OpenFile:
    case PromptRequest::Kind::SaveFile:
    case PromptRequest::Kind::Directory: {
        // The three file kinds share one path; what is neither SaveFile nor Directory here is
        // OpenFile.
        const FileMode mode = request.kind == PromptRequest::Kind::SaveFile    ? FileMode::Save
                              : request.kind == PromptRequest::Kind::Directory ? FileMode::Directory
                                                                               : FileMode::Open;
        openFileDialog(mode, request.parent, request.title, request.path, request.filter,
                       [answer](const QString &path) { answer(path); });
        return;
    }
    case PromptRequest::Kind::TextInput:
        openTextInput(request.parent, request.title, request.label, request.text,
                      [answer](bool accepted, const QString &text) {
                          answer({accepted, text});
                      });
        return;
    case PromptRequest::Kind::ItemChoice:
        // For an item choice request.text holds the item to preselect, where a text input uses it
        // as the starting text.
        openItemChoice(request.parent, request.title, request.label, request.items, request.text,
                       [answer](bool accepted, const QString &item) {
                           answer({accepted, item});
                       });
        return;
    }
}

} // namespace PromptDialogs
