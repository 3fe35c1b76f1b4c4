#pragma once

#include <support/modalseam.h>

// The map pages' modal questions (the open- and save-file dialogs of the zone
// archives) behind one replaceable seam, of the shape every subsystem's seam
// has (ModalSeam).
class MapPrompts : public ModalSeam<MapPrompts>
{
public:
    // The pages' requests, in the synchronous form.
    static QString openFile(QWidget *parent, const QString &caption, const QString &path, const QString &filter);
    static QString saveFile(QWidget *parent, const QString &caption, const QString &path, const QString &filter);
};

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<MapPrompts>::seam();
