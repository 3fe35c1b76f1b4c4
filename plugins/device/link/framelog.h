#pragma once

#include <QByteArray>
#include <QString>

// How the link writes a sent frame into its log.
namespace FrameLog {

// Each byte as two upper-case hexadecimal digits: the start byte in
// brackets, LEN and the header byte bare, each sub-message as
// [[length] [bytes]], the CRC in brackets. Empty for an empty frame.
QString render(const QByteArray &frame);

} // namespace FrameLog
