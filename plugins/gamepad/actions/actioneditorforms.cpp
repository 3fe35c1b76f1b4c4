/*
 * Turns the text of a list of argument editors into a JSON object keyed by argument name and back,
 * and reads which catalogue entry a combo stands on.
 */
#include <gamepad/actions/actioneditorforms.h>

#include <gamepad/actions/actioncallrules.h>

#include <QComboBox>
#include <QLineEdit>

namespace ActionEditorForms {

int currentCatalogueIndex(const QComboBox *combo)
{
    const int item = combo->currentIndex();
    if (item < 0)
        return -1;
    const QVariant data = combo->itemData(item);
    // Data of -1, which both editors give their prompt or blank item, comes back as -1, just like
    // no selection.
    return data.isValid() ? data.toInt() : item;
}

QJsonObject argumentsJson(const QList<ArgumentField> &fields)
{
    QJsonObject args;
    for (const ArgumentField &field : fields) {
        QString text = field.editor->text().trimmed();
        // Text made of blanks only counts as empty, so it too gives way to the default.
        if (text.isEmpty())
            text = field.defaultText;
        args.insert(field.name, ActionCallRules::argumentTextToJson(text, field.type));
    }
    return args;
}

void showArguments(const QList<ArgumentField> &fields, const QJsonObject &args)
{
    for (const ArgumentField &field : fields) {
        if (!args.contains(field.name))
            continue;
        const QJsonValue value = args.value(field.name);
        QString text;
        if (value.isString())
            text = ActionCallRules::unescapeExpression(value.toString());
        else if (value.isBool() || value.isDouble())
            text = ActionCallRules::jsonToArgumentText(value, field.type);
        field.editor->setText(text);
    }
}

} // namespace ActionEditorForms
