#pragma once

#include <support/modalseam.h>

// The tuning tabs' modal questions (a preset's name, whether to replace a
// preset, the boxes that say a preset could not be written) behind one
// replaceable seam, of the shape every subsystem's seam has (ModalSeam).
// The tabs only ever ask asynchronously, through open().
class TuningPrompts : public ModalSeam<TuningPrompts>
{
public:
    static Request presetName(QWidget *parent, const QString &title, const QString &label, const QString &name);
    static Request replaceQuestion(QWidget *parent, const QString &title, const QString &text);
    static Request warning(QWidget *parent, const QString &title, const QString &text);
};

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<TuningPrompts>::seam();
