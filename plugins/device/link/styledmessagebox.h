#pragma once

#include <support/modalseam.h>

// The device link's boxes for the operator: dark, styled, application-modal
// and opened without blocking, so that the link keeps running while the
// operator thinks. Their texts are shown as plain text: they may quote
// process names and socket errors.
//
// The boxes sit behind a seam of the shape every subsystem's seam has
// (ModalSeam): tests answer them through setHandler.
class StyledMessageBox : public ModalSeam<StyledMessageBox>
{
public:
    // A new box, parented to the active window (never a splash screen),
    // which deletes itself when closed. The caller opens it.
    static QMessageBox *showStyledMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton);

    static QString styleSheet();
};

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<StyledMessageBox>::seam();
