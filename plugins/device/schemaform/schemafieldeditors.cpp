/*
 * Builds the input widgets for single schema values and ties each to its node through a getter and
 * a setter. A builder creates the widget, gives it its range or items, stores both functions and
 * hands over to finish, which applies the default and the hints. That order matters: the default
 * travels through the setter, so the setter must exist and the widget must already be able to hold
 * the value. The functions keep a plain pointer to the widget and may be called just while it
 * lives.
 */
#include "schemafieldeditors.h"

#include "schemahints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimeEdit>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace SchemaFieldEditors {

namespace {

constexpr int lowestInteger = std::numeric_limits<int>::min();
constexpr int highestInteger = std::numeric_limits<int>::max();
constexpr double numberBound = 1e12;
// The spin box rounds to this many decimals, so 0.12345678 is shown and read back as 0.123457.
constexpr int numberDecimals = 6;

// Order shared by every leaf builder: the default goes in once the node can
// take values, the hints come last.
QWidget *finish(const QJsonObject &schema, Node *node, QWidget *widget, bool applyDefault = true)
{
    node->widget = widget;
    if (applyDefault && schema.contains("default"_L1))
        node->setter(schema.value("default"_L1));
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        SchemaHints::applyExamplePlaceholder(edit, schema);
    SchemaHints::applyToolTip(widget, schema);
    return widget;
}

// A whole number held in the 32-bit range; numbers beyond it are brought to
// its nearer end first, so that a huge loaded value shows the range's end
// rather than a wrapped-around one.
int clampedInteger(double value)
{
    // Truncation goes toward zero, so 2.9 gives 2 and -2.9 gives -2, while 3e9 ends at 2147483647.
    // The comparisons come before the cast because converting a double outside the int range is
    // undefined.
    const double whole = std::trunc(value);
    if (whole <= lowestInteger)
        return lowestInteger;
    if (whole >= highestInteger)
        return highestInteger;
    return static_cast<int>(whole);
}

// A missing bound takes the caller's value; one that is present but is not a whole number within
// the int range counts as 0.
int integerBound(const QJsonObject &schema, QLatin1StringView key, int absent)
{
    if (!schema.contains(key))
        return absent;
    const QJsonValue bound = schema.value(key);
    if (!bound.isDouble())
        return 0;
    const double value = bound.toDouble();
    if (value != std::trunc(value) || value < lowestInteger || value > highestInteger)
        return 0;
    return static_cast<int>(value);
}

double numberBoundOf(const QJsonObject &schema, QLatin1StringView key, double absent)
{
    if (!schema.contains(key))
        return absent;
    return schema.value(key).toDouble(0.0);
}

QWidget *buildPlainText(const QJsonObject &schema, Node *node, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    node->getter = [edit] { return QJsonValue(edit->toPlainText()); };
    node->setter = [edit](const QJsonValue &value) { edit->setPlainText(value.toString()); };
    // A text area starts empty when it is made; the form's default pass
    // still fills it.
    return finish(schema, node, edit, false);
}

// Selects the widget, the text form written and the parser together; a new member needs a branch
// in each of the three places.
enum class Moment { DateTime, Date, Time };

// Date and time editors read and write ISO 8601 text; a text that does not
// parse leaves the editor as it was.
QWidget *buildMoment(const QJsonObject &schema, Node *node, QWidget *parent, Moment moment)
{
    QDateTimeEdit *edit = nullptr;
    if (moment == Moment::Date)
        edit = new QDateEdit(parent);
    else if (moment == Moment::Time)
        edit = new QTimeEdit(parent);
    else
        edit = new QDateTimeEdit(parent);
    edit->setCalendarPopup(moment != Moment::Time);
    node->getter = [edit, moment] {
        switch (moment) {
        case Moment::DateTime:
            return QJsonValue(edit->dateTime().toString(Qt::ISODate));
        case Moment::Date:
            return QJsonValue(edit->date().toString(Qt::ISODate));
        case Moment::Time:
            break;
        }
        return QJsonValue(edit->time().toString(u"HH:mm:ss"_s));
    };
    node->setter = [edit, moment](const QJsonValue &value) {
        const QString text = value.toString();
        if (moment == Moment::DateTime) {
            if (const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate); parsed.isValid())
                edit->setDateTime(parsed);
        } else if (moment == Moment::Date) {
            if (const QDate parsed = QDate::fromString(text, Qt::ISODate); parsed.isValid())
                edit->setDate(parsed);
        } else if (const QTime parsed = QTime::fromString(text, Qt::ISODate); parsed.isValid()) {
            edit->setTime(parsed);
        }
    };
    return finish(schema, node, edit);
}

QWidget *buildLine(const QJsonObject &schema, Node *node, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    // The validator matches the whole text, so "[0-9]+" admits digits alone. It restrains typing
    // but not setText, so a loaded value that breaks the pattern is still shown.
    const QJsonValue pattern = schema.value("pattern"_L1);
    if (pattern.isString()) {
        // An expression that does not compile would refuse every key stroke
        // and leave the field impossible to edit: such a pattern is ignored.
        const QRegularExpression expression(pattern.toString());
        if (expression.isValid())
            edit->setValidator(new QRegularExpressionValidator(expression, edit));
    }
    node->getter = [edit] { return QJsonValue(edit->text()); };
    node->setter = [edit](const QJsonValue &value) { edit->setText(value.toString()); };
    return finish(schema, node, edit);
}

} // namespace

QWidget *buildString(const QJsonObject &schema, Node *node, QWidget *parent)
{
    // The multi-line hints win over a format. The widget hint ignores case, while "x-multiline"
    // must be the boolean true; a format with no editor of its own, such as "email", ends as a
    // single line.
    if (SchemaHints::uiWidgetHint(schema).compare("textarea"_L1, Qt::CaseInsensitive) == 0
        || schema.value("x-multiline"_L1) == QJsonValue(true))
        return buildPlainText(schema, node, parent);

    const QString format = schema.value("format"_L1).toString();
    if (format == "date-time"_L1)
        return buildMoment(schema, node, parent, Moment::DateTime);
    if (format == "date"_L1)
        return buildMoment(schema, node, parent, Moment::Date);
    if (format == "time"_L1)
        return buildMoment(schema, node, parent, Moment::Time);
    return buildLine(schema, node, parent);
}

QWidget *buildInteger(const QJsonObject &schema, Node *node, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    // The range has to be set before finish applies the default: under Qt's own 0 to 99 a default
    // of 500 would end as 99. If the maximum lies below the minimum, Qt keeps the minimum as the
    // single allowed value.
    spin->setRange(integerBound(schema, "minimum"_L1, lowestInteger),
                   integerBound(schema, "maximum"_L1, highestInteger));
    const double step = SchemaHints::multipleOfStep(schema);
    if (step > 0)
        spin->setSingleStep(clampedInteger(step));
    node->getter = [spin] { return QJsonValue(spin->value()); };
    node->setter = [spin](const QJsonValue &value) {
        // Values of another type are skipped rather than read as 0; a number outside the range is
        // brought by the spin box to its nearer end.
        if (value.isDouble())
            spin->setValue(clampedInteger(value.toDouble()));
    };
    return finish(schema, node, spin);
}

QWidget *buildNumber(const QJsonObject &schema, Node *node, QWidget *parent)
{
    auto *spin = new QDoubleSpinBox(parent);
    spin->setDecimals(numberDecimals);
    spin->setRange(numberBoundOf(schema, "minimum"_L1, -numberBound), numberBoundOf(schema, "maximum"_L1, numberBound));
    // The step sets what the arrows add; a typed number need not be a multiple of it.
    const double step = SchemaHints::multipleOfStep(schema);
    if (step > 0)
        spin->setSingleStep(step);
    node->getter = [spin] { return QJsonValue(spin->value()); };
    node->setter = [spin](const QJsonValue &value) {
        if (value.isDouble())
            spin->setValue(value.toDouble());
    };
    return finish(schema, node, spin);
}

QWidget *buildBoolean(const QJsonObject &schema, Node *node, QWidget *parent)
{
    auto *box = new QCheckBox(schema.value("title"_L1).toString(), parent);
    node->getter = [box] { return QJsonValue(box->isChecked()); };
    // Anything but the boolean true clears the box, the number 1 and the text "true" included.
    node->setter = [box](const QJsonValue &value) { box->setChecked(value == QJsonValue(true)); };
    return finish(schema, node, box);
}

QWidget *buildEnum(const QJsonObject &schema, Node *node, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    const QJsonArray values = schema.value("enum"_L1).toArray();
    QJsonArray names = schema.value("enumNames"_L1).toArray();
    if (names.isEmpty())
        names = schema.value("x-enumNames"_L1).toArray();
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Values past the end of the names show their own text: values 1, 2, 3 with the single
        // name "Low" are listed as "Low", "2", "3".
        const QString label = i < names.size() ? names.at(i).toString() : SchemaHints::jsonText(values.at(i));
        // The JSON value itself is stored beside the label, so read-out returns the number 2 and
        // not the text "2".
        combo->addItem(label, QVariant::fromValue(values.at(i)));
    }
    node->getter = [combo] {
        // Qt selects the first item added to an empty box, so a box built from at least one value
        // starts with a valid index; an empty list reads out as null.
        if (combo->currentIndex() < 0)
            return QJsonValue(QJsonValue::Null);
        return combo->currentData().value<QJsonValue>();
    };
    node->setter = [combo](const QJsonValue &value) {
        for (int i = 0; i < combo->count(); ++i) {
            // Compared as JSON, so the text "1" does not select the number 1. A value not in the
            // list leaves the selection as it was, and of equal entries the first wins.
            if (combo->itemData(i).value<QJsonValue>() == value) {
                combo->setCurrentIndex(i);
                return;
            }
        }
    };
    return finish(schema, node, combo);
}

} // namespace SchemaFieldEditors
