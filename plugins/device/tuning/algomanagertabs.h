#pragma once

#include "algopresetstore.h"

#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

class JsonSchemaForm;
class QTabWidget;
class QToolBox;
class QToolButton;
class QVBoxLayout;
class RosServiceHub;

// The tuning widget of the debug and tuning page: for the selected payload's
// onboard computer, one tool-box page per ROS node that runs algorithm
// managers and one tab per algorithm class a manager offers, each tab a form
// made from the JSON schema the manager serves for the class and loaded with
// the class's configuration on the device. The operator exports a form back
// to the device, reloads it, and saves, applies and deletes presets of it.
//
// Every ready of the service hub (each scan of the onboard computer's
// services) builds the pages again from nothing; a reply to a request of an
// earlier build is dropped.
class AlgoManagerTabs : public QWidget
{
    Q_OBJECT

public:
    explicit AlgoManagerTabs(QWidget *parent = nullptr);
    ~AlgoManagerTabs() override;

    // Points the tabs at the onboard computer at IP (a new hub every time,
    // even for the same address) and builds them again.
    void setBoardIp(const QString &ip);

private:
    struct ClassPage
    {
        QPointer<QWidget> page;
        QPointer<JsonSchemaForm> form;
        QPointer<QToolButton> exportButton;
        QPointer<QToolButton> presetsButton;
    };

    struct NodePage
    {
        QPointer<QWidget> page;
        int index = -1;
        QPointer<QTabWidget> tabs;
        QSet<QString> managers;
        QMap<QString, int> tabIndex;
        QMap<QString, ClassPage> classPages;
    };

    using ReplyHandler = std::function<void(const QVariantMap &reply)>;

    static QStringList resolveManagers();
    static QString classKey(const QString &manager, const QString &cls);

    void callManager(const QString &node, const QString &manager, const QString &suffix, const QVariantMap &args,
                     const ReplyHandler &handler);

    void rebuildTabs();
    QStringList discoverNodes() const;
    QSet<QString> managersOnNode(const QString &node) const;
    void ensureNodePage(const QString &node);
    void listPlugins(const QString &node, const QString &manager);
    void ensureClassTab(const QString &node, const QString &manager, const QString &cls);
    void requestSchema(const QString &node, const QString &manager, const QString &cls);
    void installForm(const QString &node, const QString &manager, const QString &cls, JsonSchemaForm *form);
    QWidget *buildClassPage(const QString &node, const QString &manager, const QString &cls, JsonSchemaForm *form);
    void requestConfig(const QString &node, const QString &manager, const QString &cls, JsonSchemaForm *form);
    void exportConfig(const QString &node, const QString &manager, const QString &cls, JsonSchemaForm *form);
    void removeClassTab(const QString &node, const QString &manager, const QString &cls);
    void pruneNodePages(const QSet<QString> &nodes);

    void rebuildPresetsMenu(const QString &node, const QString &manager, const QString &cls);
    void savePreset(const QString &node, const QString &manager, const QString &cls, JsonSchemaForm *form);
    void storePreset(const QString &node, const QString &manager, const QString &cls, const QString &name,
                     const QJsonObject &config);
    void deletePreset(const QString &node, const QString &manager, const QString &cls, const QString &name);
    void applyPreset(const QString &node, const QString &manager, const QString &cls, const QString &name);
    void openPresetsFolder();
    void warn(const QString &text);

    QPointer<RosServiceHub> m_hub;
    QStringList m_managers;
    QVBoxLayout *m_layout = nullptr;
    QToolBox *m_toolBox = nullptr;
    QMap<QString, NodePage> m_pages;
    AlgoPresetStore m_presets;
    // The build the pages come from: the replies of an earlier one are
    // dropped, so that they cannot put back a class the device no longer
    // offers.
    quint64 m_build = 0;
};
