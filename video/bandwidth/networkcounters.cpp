/*
 * Parses the text of two system reports into one received and one sent byte total. Both parsers
 * are static, keep no state between calls and return false when the text does not have the
 * expected shape. The caller's totals are written just before the successful return, so after a
 * failure they still hold their old values.
 */
#include "networkcounters.h"

#include <QList>
#include <QRegularExpression>

NetworkCounters::NetworkCounters(QObject *parent)
    : QObject(parent)
{
}

bool NetworkCounters::parseNetstat(const QString &text, quint64 *received, quint64 *sent)
{
    static const QRegularExpression bytesLine(QStringLiteral("^\\s*(Bytes|Octets)\\s+(\\d+)\\s+(\\d+)\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption
                                                  | QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = bytesLine.match(text);
    if (!match.hasMatch())
        return false;
    bool rxOk = false;
    bool txOk = false;
    // Digits that overflow 64 bits leave the flag false, so the reading fails instead of giving a
    // wrong total.
    const quint64 rx = match.captured(2).toULongLong(&rxOk);
    const quint64 tx = match.captured(3).toULongLong(&txOk);
    if (!rxOk || !txOk)
        return false;
    *received = rx;
    *sent = tx;
    return true;
}

bool NetworkCounters::parseProcNetDev(const QByteArray &text, quint64 *received, quint64 *sent)
{
    // "  eth0: rxbytes rxpackets ... (8 receive fields) txbytes ..."; the two
    // heading lines have no colon before their first bar.
    quint64 rx = 0;
    quint64 tx = 0;
    bool any = false;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).contains('|'))
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
        // Index 8 is the first send field, so nine are needed; simplified() has squeezed the
        // column padding, which would otherwise split into empty fields.
        if (name.isEmpty() || fields.size() < 9)
            return false;
        bool rxOk = false;
        bool txOk = false;
        const quint64 interfaceRx = fields.at(0).toULongLong(&rxOk);
        const quint64 interfaceTx = fields.at(8).toULongLong(&txOk);
        if (!rxOk || !txOk)
            return false;
        // Set before loopback is skipped: a machine with nothing but lo gives a valid reading of 0
        // and 0.
        any = true;
        if (name == "lo")
            continue;
        rx += interfaceRx;
        tx += interfaceTx;
    }
    if (!any)
        return false;
    *received = rx;
    *sent = tx;
    return true;
}
