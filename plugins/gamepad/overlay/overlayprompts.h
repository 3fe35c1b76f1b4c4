#pragma once

#include <support/modalseam.h>

// The gamepad overlay's modal questions (the renaming of a touch area)
// behind one replaceable seam, of the shape every subsystem's seam has
// (ModalSeam).
class OverlayPrompts : public ModalSeam<OverlayPrompts>
{
public:
    // A one-line text input under `label` that starts with `text`.
    static Request textInput(QWidget *parent, const QString &title, const QString &label, const QString &text);
};

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<OverlayPrompts>::seam();
