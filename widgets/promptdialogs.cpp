#include "promptdialogs.h"

#include <QFileDialog>

namespace {

// Blocks the whole program as the blocking dialogs did, whether the caller
// waits for the answer or not.
void showModal(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

} // namespace

namespace PromptDialogs {

void openMessageBox(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                    const std::function<void(QMessageBox::StandardButton button)> &done)
{
    auto *box = new QMessageBox(icon, title, text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    QObject::connect(box, &QMessageBox::finished, box, [box, done] {
        if (done)
            done(box->standardButton(box->clickedButton()));
    });
    showModal(box);
}

void openFileDialog(FileMode mode, QWidget *parent, const QString &title, const QString &path, const QString &filter,
                    const std::function<void(const QString &path)> &done)
{
    auto *dialog = new QFileDialog(parent, title, path, filter);
    const bool saving = mode == FileMode::Save;
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done](int result) {
        QString chosen;
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            chosen = dialog->selectedFiles().constFirst();
        if (done)
            done(chosen);
    });
    showModal(dialog);
}

} // namespace PromptDialogs
