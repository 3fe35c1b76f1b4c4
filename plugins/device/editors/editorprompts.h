#pragma once

#include <support/modalseam.h>

// The editor widgets' modal questions (the text of a new list line) behind
// one replaceable seam, of the shape every subsystem's seam has
// (ModalSeam). The editors only ever ask asynchronously, through open().
class EditorPrompts : public ModalSeam<EditorPrompts>
{
public:
    static Request textInput(QWidget *parent, const QString &title, const QString &label, const QString &text);
};

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<EditorPrompts>::seam();
