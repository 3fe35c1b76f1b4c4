#pragma once

#include <support/modalseam.h>

// The gamepad overlay's modal questions (the renaming of a touch area, the
// catalogue and mapping files, and what came of reading or writing them)
// behind one replaceable seam, of the shape every subsystem's seam has
// (ModalSeam).
class OverlayPrompts : public ModalSeam<OverlayPrompts>
{
public:
    // A one-line text input under `label` that starts with `text`.
    static Request textInput(QWidget *parent, const QString &title, const QString &label, const QString &text);

    // The overlay's own requests, in the synchronous form. The file dialogs
    // give the chosen path, empty when cancelled.
    static QString openFile(QWidget *parent, const QString &title, const QString &path, const QString &filter);
    static QString saveFile(QWidget *parent, const QString &title, const QString &path, const QString &filter);
    static void warning(QWidget *parent, const QString &title, const QString &text);
    static void information(QWidget *parent, const QString &title, const QString &text);
};

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<OverlayPrompts>::seam();
