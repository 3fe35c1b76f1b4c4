#pragma once

#include <QString>
#include <QUiLoader>

#include <functional>
#include <map>

// A form loader that creates the program's own widget classes itself, by
// exact class name, and leaves every other class to the standard loader.
// One loader serves one load.
class WidgetCatalogOverridingUiLoader : public QUiLoader
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *(QWidget *parent)>;

    explicit WidgetCatalogOverridingUiLoader(QObject *parent = nullptr);

    void registerWidget(const QString &className, Factory factory);

    QWidget *createWidget(const QString &className, QWidget *parent = nullptr,
                          const QString &name = QString()) override;

private:
    std::map<QString, Factory> m_catalog;
};
