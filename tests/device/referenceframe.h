#pragma once

#include <QByteArray>

// Frames built straight from the wire format, apart from the frame layer
// under test, for the frame-layer and device-link tests.

// CRC-16/XMODEM bit by bit, apart from the table-driven one under test.
quint16 referenceCrc(const QByteArray &data);

// AA, then LEN, the header byte, the payload and the CRC (low byte first),
// stuffed.
QByteArray referenceFrame(const QByteArray &payload, uchar header = 0x00);
