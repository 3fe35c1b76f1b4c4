/*
 * Resolves an object name and a property name from one text, asking the object tree before the
 * wider widget list.
 */
#include "evalhelper.h"

#include "objectlookup.h"

#include <QApplication>
#include <QWidget>

EvalHelper::EvalHelper(QObject *root)
    : QObject(root)
    , m_root(root)
{
}

QVariant EvalHelper::state(QString spec)
{
    // The first dot splits: "a.b.c" asks object a for "b.c", while ".b" has its dot at 0 and gives
    // nothing.
    const qsizetype dot = spec.indexOf(QLatin1Char('.'));
    if (dot <= 0)
        return {};

    const QString objectName = spec.left(dot);
    const QByteArray propertyName = spec.mid(dot + 1).toUtf8();

    if (QObject *object = ObjectLookup::findDescendant(m_root, objectName))
        return object->property(propertyName.constData());

    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (widget->objectName() == objectName)
            return widget->property(propertyName.constData());
    }
    return {};
}
