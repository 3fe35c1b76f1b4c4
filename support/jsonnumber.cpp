#include "jsonnumber.h"

#include <QLocale>

#include <cmath>
#include <limits>

std::optional<int> JsonNumber::toInt(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

QString JsonNumber::text(double number)
{
    // Past 2^53 a double no longer holds every whole number: its digits
    // would claim a precision it does not have.
    constexpr double exactWhole = 9007199254740992.0;
    if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) <= exactWhole)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}
