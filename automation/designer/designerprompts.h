#pragma once

#include <support/modalseam.h>

// The designer's modal questions (the open- and save-file dialogs and its
// warning box) behind one replaceable seam, of the shape every subsystem's
// seam has (ModalSeam).
class DesignerPrompts : public ModalSeam<DesignerPrompts>
{
public:
    // The designer's requests, in the synchronous form.
    static QString openFile(QWidget *parent, const QString &caption, const QString &filter);
    static QString saveFile(QWidget *parent, const QString &caption, const QString &filter);
    static void warning(QWidget *parent, const QString &title, const QString &text);
};

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<DesignerPrompts>::seam();
