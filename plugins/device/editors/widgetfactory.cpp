/*
 * Builds a form's editor from a type name and joins its change signal to the factory's own. create
 * fills the registry on first use, looks up the maker, constructs the widget under the given
 * parent and hands it to wire, which finds the concrete class and connects the fitting signal. The
 * registry is shared by all factories, but each connection belongs to the factory that made the
 * editor and ends when either of the two is destroyed.
 */
#include "widgetfactory.h"

#include "checkboxwidget.h"
#include "comboboxwidget.h"
#include "configipwidget.h"
#include "doublespinboxwidget.h"
#include "lineeditwidget.h"
#include "listwidgetwidget.h"
#include "plaintexteditwidget.h"
#include "spinboxwidget.h"

bool WidgetFactory::s_filled = false;

namespace {

template<typename Editor>
WidgetFactory::Creator creatorOf()
{
    // The concrete type is known only here. The caller gets the plain interface, which has no
    // signals, so wire must recover the type with dynamic_cast.
    return [](QWidget *parent) -> IConfigWidget * { return new Editor(parent); };
}

} // namespace

WidgetFactory::WidgetFactory(QObject *parent)
    : QObject(parent)
{
}

QMap<QString, WidgetFactory::Creator> &WidgetFactory::registry()
{
    // Built at the first call, so its use does not depend on the order in which static objects are
    // initialised.
    static QMap<QString, Creator> creators;
    return creators;
}

void WidgetFactory::init()
{
    if (s_filled)
        return;
    QMap<QString, Creator> &creators = registry();
    creators.insert(QStringLiteral("LineEdit"), creatorOf<LineEditWidget>());
    creators.insert(QStringLiteral("ListWidget"), creatorOf<ListWidgetWidget>());
    creators.insert(QStringLiteral("PlainTextEdit"), creatorOf<PlainTextEditWidget>());
    creators.insert(QStringLiteral("ConfigIP"), creatorOf<ConfigIPWidget>());
    creators.insert(QStringLiteral("Checkbox"), creatorOf<CheckboxWidget>());
    creators.insert(QStringLiteral("SpinBox"), creatorOf<SpinBoxWidget>());
    creators.insert(QStringLiteral("DoubleSpinBox"), creatorOf<DoubleSpinBoxWidget>());
    creators.insert(QStringLiteral("ComboBox"), creatorOf<ComboBoxWidget>());
    s_filled = true;
}

IConfigWidget *WidgetFactory::create(const QString &type, QWidget *parent)
{
    init();
    const auto creator = registry().constFind(type);
    // The match is exact: "lineedit" finds nothing where "LineEdit" does, and the caller must be
    // ready for null.
    if (creator == registry().cend())
        return nullptr;
    // Wiring follows construction, so what a constructor sets is not reported, while a setValue
    // made by the form afterwards can be.
    IConfigWidget *editor = (*creator)(parent);
    if (editor)
        wire(editor);
    return editor;
}

// Every editor but the line edit and the address entry announces the
// changes a program makes as well as the operator's.
void WidgetFactory::wire(IConfigWidget *editor)
{
    // textEdited is silent on setText, so loading a value does not come back as an edit;
    // textChanged would report both.
    if (auto *line = dynamic_cast<LineEditWidget *>(editor)) {
        connect(line, &QLineEdit::textEdited, this,
                [this, line](const QString &text) { Q_EMIT dataChanged(line, text); });
    } else if (auto *text = dynamic_cast<PlainTextEditWidget *>(editor)) {
        // The signal carries no text, so the lambda reads it from the editor, which is alive
        // whenever its own signal runs.
        connect(text, &QPlainTextEdit::textChanged, this,
                [this, text] { Q_EMIT dataChanged(text, text->toPlainText()); });
    } else if (auto *list = dynamic_cast<ListWidgetWidget *>(editor)) {
        connect(list, &ListWidgetWidget::dataChanged, this,
                [this, list](const QVariant &texts) { Q_EMIT dataChanged(list, texts); });
    } else if (auto *box = dynamic_cast<CheckboxWidget *>(editor)) {
        connect(box, &QCheckBox::toggled, this, [this, box](bool checked) { Q_EMIT dataChanged(box, checked); });
    } else if (auto *spin = dynamic_cast<SpinBoxWidget *>(editor)) {
        connect(spin, &QSpinBox::valueChanged, this, [this, spin](int value) { Q_EMIT dataChanged(spin, value); });
    } else if (auto *decimal = dynamic_cast<DoubleSpinBoxWidget *>(editor)) {
        connect(decimal, &QDoubleSpinBox::valueChanged, this,
                [this, decimal](double value) { Q_EMIT dataChanged(decimal, value); });
    } else if (auto *combo = dynamic_cast<ComboBoxWidget *>(editor)) {
        // The index is left out and value() sent instead, so the receiver gets the item's datum or
        // text.
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, combo] { Q_EMIT dataChanged(combo, combo->value()); });
    } else if (auto *address = dynamic_cast<ConfigIPWidget *>(editor)) {
        // Reported, although nothing of a program's loading is: without it
        // an address typed by the operator would never reach the form's
        // pending edits.
        connect(address, &ConfigIPWidget::addressEdited, this,
                [this, address] { Q_EMIT dataChanged(address, address->value()); });
    }
}
