/*
 * Checks typed text by splitting it at the dots and testing each part as an octet.
 */
#include "ipv4text.h"

#include <QStringList>

#include <algorithm>

bool Ipv4Text::isOctet(const QString &text)
{
    // toInt alone would take blanks and a sign around the digits.
    if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    // A run of digits too long for int leaves ok false.
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    return ok && number >= 0 && number <= 255;
}

bool Ipv4Text::isAddress(const QString &text)
{
    // Empty parts are kept, so "10.0.0..1" counts five and is refused.
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    return parts.size() == 4 && std::all_of(parts.cbegin(), parts.cend(), isOctet);
}
