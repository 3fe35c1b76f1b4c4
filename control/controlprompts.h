#pragma once

#include <support/modalseam.h>

// The control page's modal questions (the delete confirmation, the save
// dialog of a download, the capture warnings) behind one replaceable seam, of
// the shape every subsystem's seam has (ModalSeam).
class ControlPrompts : public ModalSeam<ControlPrompts>
{
public:
    // The page's requests.
    static Request warning(QWidget *parent, const QString &title, const QString &text);
    static Request question(QWidget *parent, const QString &title, const QString &text);
    static Request saveFile(QWidget *parent, const QString &title, const QString &path);
};

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<ControlPrompts>::seam();
