/*
 * Offers a set of choices and reports the chosen item's data, or the current text when it has
 * none. An object given to setValue replaces the items; anything else only selects among them.
 */
#include "comboboxwidget.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

ComboBoxWidget::ComboBoxWidget(QWidget *parent)
    : QComboBox(parent)
{
    setMinimumWidth(120);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

QVariant ComboBoxWidget::value() const
{
    const QVariant data = currentData();
    return data.isValid() ? data : QVariant(currentText());
}

void ComboBoxWidget::setValue(const QJsonValue &value)
{
    if (value.isObject())
        rebuild(value.toObject());
    else
        select(value);
}

void ComboBoxWidget::rebuild(const QJsonObject &items)
{
    const QJsonArray labels = items.value(QStringLiteral("label")).toArray();
    const QJsonArray data = items.value(QStringLiteral("data")).toArray();
    // Labels and data pair up by position: with 3 labels and 2 data values, the third label is
    // dropped.
    const qsizetype count = std::min(labels.size(), data.size());
    clear();
    for (qsizetype i = 0; i < count; ++i)
        addItem(labels.at(i).toString(), data.at(i).toVariant());
    // Without a match the first item stays current, as Qt selects it when an empty box is filled.
    const int index = indexOfData(items.value(QStringLiteral("value")).toVariant());
    if (index >= 0)
        setCurrentIndex(index);
}

// Variant equality, under which numbers of different types compare by value.
int ComboBoxWidget::indexOfData(const QVariant &wanted) const
{
    for (int i = 0; i < count(); ++i) {
        if (itemData(i) == wanted)
            return i;
    }
    return -1;
}

void ComboBoxWidget::select(const QJsonValue &value)
{
    int index = indexOfData(value.toVariant());
    // This text match ignores case, so "auto" finds "Auto".
    if (index < 0 && value.isString())
        index = findText(value.toString(), Qt::MatchFixedString);
    if (index >= 0)
        setCurrentIndex(index);
}
