/*
 * Reads a number from JSON, trimming strings before parsing them: " 2.5 " gives 2.5, while "abc"
 * and "inf" give 0.
 */
#include "editornumber.h"

#include <cmath>

std::optional<double> EditorNumber::read(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}
