/*
 * Works on JSON and variant values without keeping state or changing an editor. resolveDependsOn
 * and holds decide whether a rule applies; withKeptSelection and alreadyShows serve results meant
 * for a drop-down. withKeptSelection has to run first, since alreadyShows compares the "value"
 * that it settles.
 */
#include "valuerules.h"

#include <device/editors/comboboxwidget.h>

#include <QJsonArray>

#include <algorithm>

namespace {

bool anyEquals(const QJsonArray &values, const QVariant &wanted)
{
    return std::any_of(values.begin(), values.end(),
                       [&wanted](const QJsonValue &value) { return value.toVariant() == wanted; });
}

} // namespace

namespace ValueRules {

QString resolveDependsOn(const QString &key, const QString &dependsOn)
{
    if (dependsOn.isEmpty())
        return {};
    if (dependsOn.startsWith(QLatin1Char('/')))
        return dependsOn;
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    // The slash stays in the left part: "mode" under the key "cam/main/codec" gives
    // "cam/main/mode".
    return key.left(slash + 1) + dependsOn;
}

bool holds(const QJsonObject &rule, const QVariant &watched)
{
    // The presence of "equals" shuts out "in", even when it is null or an empty array; an empty
    // array holds for nothing.
    if (rule.contains(QStringLiteral("equals"))) {
        const QJsonValue equals = rule.value(QStringLiteral("equals"));
        return equals.isArray() ? anyEquals(equals.toArray(), watched) : equals.toVariant() == watched;
    }
    const QJsonValue in = rule.value(QStringLiteral("in"));
    return in.isArray() && anyEquals(in.toArray(), watched);
}

QJsonObject withKeptSelection(QJsonObject result, const QVariant &current)
{
    const QJsonArray data = result.value(QStringLiteral("data")).toArray();
    if (data.isEmpty())
        return result;
    const QVariant own = result.value(QStringLiteral("value")).toVariant();
    QVariant chosen;
    // With data 1, 2, 3, a "value" of 7 and a current 2, the result selects 2; with a current 9 it
    // selects 1.
    if (anyEquals(data, own))
        chosen = own;
    else if (anyEquals(data, current))
        chosen = current;
    else
        chosen = data.first().toVariant();
    if (chosen.isValid())
        result.insert(QStringLiteral("value"), QJsonValue::fromVariant(chosen));
    return result;
}

bool alreadyShows(const ComboBoxWidget &combo, const QJsonObject &result)
{
    const QJsonArray labels = result.value(QStringLiteral("label")).toArray();
    const QJsonArray data = result.value(QStringLiteral("data")).toArray();
    // Labels and data pair up by index and the surplus of the longer array is ignored: three
    // labels with two data count as two items.
    const qsizetype count = std::min(labels.size(), data.size());
    if (combo.count() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        if (combo.itemText(i) != labels.at(i).toString() || combo.itemData(i) != data.at(i).toVariant())
            return false;
    }
    const QVariant currentData = combo.currentData();
    // A current item without data is compared by its text.
    const QVariant current = currentData.isValid() ? currentData : QVariant(combo.currentText());
    return current == result.value(QStringLiteral("value")).toVariant();
}

} // namespace ValueRules
