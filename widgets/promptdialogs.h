#pragma once

#include <support/modalseam.h>

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// The real dialogs behind the subsystems' modal seams, opened one way for
// all: application-modal, shown at once without a nested loop, deleted when
// closed, the result handed to `done` once the operator has answered.
namespace PromptDialogs {

enum class FileMode { Open, Save, Directory };

// A message box whose text is shown as plain text: names and messages that
// come from a payload, a file or the network are never taken for markup.
// `done` receives the button chosen, or the box's escape button (NoButton
// when it has none) when the operator dismissed it.
void openMessageBox(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                    const std::function<void(QMessageBox::StandardButton button)> &done);

// An open-file dialog (an existing file), a save-file dialog (any name) or a
// folder dialog (an existing folder), starting from `path`. `done` receives
// the chosen path, empty when cancelled.
void openFileDialog(FileMode mode, QWidget *parent, const QString &title, const QString &path, const QString &filter,
                    const std::function<void(const QString &path)> &done);

// A one-line text input starting with `text`. `done` receives whether the
// operator accepted, and the text as typed.
void openTextInput(QWidget *parent, const QString &title, const QString &label, const QString &text,
                   const std::function<void(bool accepted, const QString &text)> &done);

// A message box with the request's own buttons and check box. `done`
// receives the index of the button clicked (-1 when dismissed) and whether
// the check box was ticked.
void openChoiceBox(const PromptRequest &request, const std::function<void(int choice, bool checked)> &done);

// A choice among fixed `items`, `preset` selected. `done` receives whether
// the operator accepted, and the item chosen.
void openItemChoice(QWidget *parent, const QString &title, const QString &label, const QStringList &items,
                    const QString &preset, const std::function<void(bool accepted, const QString &item)> &done);

// The dialog a seam's request asks for, by its kind; `answer` receives the
// reply. Every seam that opens the plain dialogs opens them here.
void open(const PromptRequest &request, const std::function<void(const PromptReply &reply)> &answer);

} // namespace PromptDialogs
