/*
 * Lets registered factories build widgets in place of the standard loader, so they have to be
 * registered before the form is loaded.
 */
#include "widgetcatalogoverridinguiloader.h"

#include <QWidget>

WidgetCatalogOverridingUiLoader::WidgetCatalogOverridingUiLoader(QObject *parent)
    : QUiLoader(parent)
{
}

void WidgetCatalogOverridingUiLoader::registerWidget(const QString &className, Factory factory)
{
    m_catalog[className] = std::move(factory);
}

QWidget *WidgetCatalogOverridingUiLoader::createWidget(const QString &className, QWidget *parent, const QString &name)
{
    const auto entry = m_catalog.find(className);
    if (entry == m_catalog.end())
        return QUiLoader::createWidget(className, parent, name);
    QWidget *widget = entry->second(parent);
    // The factory receives only the parent, so the object name from the form is set here.
    if (widget && !name.isEmpty())
        widget->setObjectName(name);
    return widget;
}
