#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class IConfigWidget;
class QWidget;

// Makes the descriptor forms' editors by type name ("LineEdit", "ListWidget",
// "PlainTextEdit", "ConfigIP", "Checkbox", "SpinBox", "DoubleSpinBox",
// "ComboBox"; case-sensitive) and turns each editor's own change signal into
// one: dataChanged(editor, its new value). The editors belong to the parent
// widget they are made in; the factory keeps none.
class WidgetFactory : public QObject
{
    Q_OBJECT

public:
    using Creator = std::function<IConfigWidget *(QWidget *parent)>;

    explicit WidgetFactory(QObject *parent = nullptr);

    // Null for a type name that is not registered.
    IConfigWidget *create(const QString &type, QWidget *parent);

Q_SIGNALS:
    void dataChanged(QWidget *sender, const QVariant &value);

private:
    static void init();
    void wire(IConfigWidget *editor);

    static QMap<QString, Creator> &registry();
    static bool s_filled;
};
