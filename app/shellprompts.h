#pragma once

#include <support/modalseam.h>

// The shell's modal questions (message boxes, yes/no questions, the save-file
// dialog) behind one replaceable seam, of the shape every subsystem's seam
// has (ModalSeam).
class ShellPrompts : public ModalSeam<ShellPrompts>
{
public:
    // The usual requests, in the synchronous form.
    static void warning(QWidget *parent, const QString &title, const QString &text);
    static void critical(QWidget *parent, const QString &title, const QString &text);
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    // A save-file request that starts from `path`.
    static Request saveFile(QWidget *parent, const QString &title, const QString &path, const QString &filter);
};

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<ShellPrompts>::seam();
