#include "framelog.h"

#include <QStringList>

namespace {

QString hexByte(uchar byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

QString hexBytes(const QByteArray &bytes, qsizetype from, qsizetype to)
{
    QStringList parts;
    for (qsizetype i = from; i < to; ++i)
        parts.append(hexByte(uchar(bytes.at(i))));
    return parts.join(QLatin1Char(' '));
}

} // namespace

namespace FrameLog {

// A sent frame for the log: the start byte, LEN and the header byte, then
// each sub-message as [[length] [bytes]], then the CRC:
// AA 05 00 03 01 06 2A 63 C0 -> [AA] 05 00 [[03] [01 06 2A]] [63 C0].
QString render(const QByteArray &frame)
{
    if (frame.isEmpty())
        return {};
    const qsizetype size = frame.size();
    QStringList items;
    items.append(QLatin1Char('[') + hexByte(uchar(frame.at(0))) + QLatin1Char(']'));
    for (qsizetype i = 1; i < 3 && i < size; ++i)
        items.append(hexByte(uchar(frame.at(i))));
    qsizetype p = 3;
    while (p + 2 < size) {
        const int n = uchar(frame.at(p));
        const qsizetype end = qMin(p + 1 + n, size - 2);
        items.append(QStringLiteral("[[%1] [%2]]").arg(hexByte(uchar(frame.at(p))), hexBytes(frame, p + 1, end)));
        p += n + 1;
    }
    const qsizetype tail = qMax<qsizetype>(3, size - 2);
    if (tail < size)
        items.append(QLatin1Char('[') + hexBytes(frame, tail, size) + QLatin1Char(']'));
    return items.join(QLatin1Char(' ')).trimmed();
}

} // namespace FrameLog
