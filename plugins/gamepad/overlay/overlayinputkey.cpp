/*
 * Parses and writes input keys, and reads the numeric identifiers stored beside them. Failure is
 * an empty optional, which leaves the choice of a default to the caller. Text is trimmed and
 * lowercased before its prefix is compared.
 */
#include "overlayinputkey.h"

#include <cmath>
#include <limits>

namespace {

const QString joyPrefix = QStringLiteral("joy_");
const QString butPrefix = QStringLiteral("but_");

// Accepts ASCII digits alone, which keeps out the sign that toInt would take, as in "joy_-1".
bool isDecimal(QStringView digits)
{
    if (digits.isEmpty())
        return false;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

namespace OverlayInputKey {

std::optional<InputKey> parse(const QString &text)
{
    const QString key = text.trimmed().toLower();
    const bool joy = key.startsWith(joyPrefix);
    if (!joy && !key.startsWith(butPrefix))
        return std::nullopt;
    // Both prefixes have four characters, so one length serves for either. The view points into
    // `key`, which must outlive it.
    const QStringView digits = QStringView(key).mid(joyPrefix.size());
    if (!isDecimal(digits))
        return std::nullopt;
    bool ok = false;
    const int index = digits.toInt(&ok, 10);
    // Digits too large for an int end here.
    if (!ok)
        return std::nullopt;
    return InputKey {joy, index};
}

QString text(bool isJoy, int index)
{
    return QStringLiteral("%1_%2").arg(isJoy ? QStringLiteral("joy") : QStringLiteral("but")).arg(index);
}

bool hasButtonPrefix(const QString &text)
{
    return text.trimmed().toLower().startsWith(butPrefix);
}

std::optional<int> readIdentifier(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double truncated = std::trunc(value.toDouble());
        // Checked before the cast, because converting a double outside int's range is undefined.
        if (truncated < double(std::numeric_limits<int>::min()) || truncated > double(std::numeric_limits<int>::max()))
            return std::nullopt;
        return int(truncated);
    }
    if (value.isString()) {
        bool ok = false;
        // Base 0 picks the base from the prefix: "0x10" is 16 and "010" is 8.
        const int number = value.toString().trimmed().toInt(&ok, 0);
        if (ok)
            return number;
    }
    return std::nullopt;
}

} // namespace OverlayInputKey
