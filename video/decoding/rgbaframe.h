#pragma once

#include <QByteArray>
#include <QtGlobal>

// One decoded picture converted to RGBA, handed from a decoder thread to its
// video view. The pixel buffer is shared by reference counting between the
// timeshift ring, the mailbox and the view; nobody writes it once handed over.
struct RgbaFrame
{
    QByteArray rgba; // h rows of stride bytes, top row first, no padding
    int w = 0;
    int h = 0;
    int stride = 0;   // bytes per row, 4 * w
    qint64 ptsMs = 0; // stream time of the picture, never negative
};
