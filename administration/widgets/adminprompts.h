#pragma once

#include <support/modalseam.h>

// The administration windows' modal questions (the media explorer's
// confirmations, rename, save and folder dialogs, and its messages) behind
// one replaceable seam, of the shape every subsystem's seam has (ModalSeam).
// The explorer only ever asks asynchronously, through open().
class AdminPrompts : public ModalSeam<AdminPrompts>
{
public:
    static Request information(QWidget *parent, const QString &title, const QString &text);
    static Request warning(QWidget *parent, const QString &title, const QString &text);
    static Request question(QWidget *parent, const QString &title, const QString &text);
    static Request textInput(QWidget *parent, const QString &title, const QString &label, const QString &text);
    static Request saveFile(QWidget *parent, const QString &title, const QString &path);
    static Request directory(QWidget *parent, const QString &title, const QString &path);
};

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<AdminPrompts>::seam();
