#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

// One argument editor of a chosen reference, with what it needs to write its
// text back as JSON. The step block also keeps the row's tag label.
struct ArgumentField
{
    QString name;
    QString type;
    QString defaultText;
    QLineEdit *editor = nullptr;
    QLabel *tag = nullptr;
};

// The pieces of the argument forms that both action editors share.
namespace ActionEditorForms {

// The catalogue index of the combo's current item: its data when it has
// some, else its position; -1 without a current item.
int currentCatalogueIndex(const QComboBox *combo);

// Each field's text, or its default when left empty, as the call's "args".
QJsonObject argumentsJson(const QList<ArgumentField> &fields);

// Shows the members of a call's "args" in the fields of the same names; a
// field without a member, or with a null, array or object, stays empty.
void showArguments(const QList<ArgumentField> &fields, const QJsonObject &args);

} // namespace ActionEditorForms
