#pragma once

#include <support/modalseam.h>

#include <QStringList>

// The gamepad plug-in's messages and questions to the operator (a list file
// that cannot be read, kept aside; the profile library's boxes, names,
// pictures and choices) behind one replaceable seam, of the shape every
// subsystem's seam has (ModalSeam).
class GamepadPrompts : public ModalSeam<GamepadPrompts>
{
public:
    // Boxes with the OK button only.
    static void warning(QWidget *parent, const QString &title, const QString &text);
    static void information(QWidget *parent, const QString &title, const QString &text);
    static void critical(QWidget *parent, const QString &title, const QString &text);
    // A question with Yes and No and no default button; true for Yes.
    static bool question(QWidget *parent, const QString &title, const QString &text);
    // A one-line text input; the reply says whether it was accepted.
    static Reply textInput(QWidget *parent, const QString &title, const QString &label, const QString &text);
    // An open-file dialog; empty when cancelled.
    static QString openFile(QWidget *parent, const QString &title, const QString &filter);
    // A folder dialog starting in `path`; empty when cancelled.
    static QString folder(QWidget *parent, const QString &title, const QString &path);
    // A save-file dialog proposing `path`; empty when cancelled.
    static QString saveFile(QWidget *parent, const QString &title, const QString &path, const QString &filter);
    // A choice among `items`, `preset` selected; the reply says whether it was
    // accepted.
    static Reply itemChoice(QWidget *parent, const QString &title, const QString &label, const QStringList &items,
                            const QString &preset);
};

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<GamepadPrompts>::seam();
