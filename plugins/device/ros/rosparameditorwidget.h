#pragma once

#include "rosparamcatalogue.h"

#include <device/descriptorform/configparser.h>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

class QFormLayout;

// The onboard computer's ROS 2 parameters as editable forms. The host asks
// for any number of views, each limited by a view filter file to some nodes
// and parameters; every view gets one editor per parameter it accepts, as
// the parameters are discovered, and the operator's changes are queued per
// parameter until saveAll writes them, one request per node.
class RosParamEditorWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QUrl rosUrl READ rosUrl WRITE setRosUrl NOTIFY rosUrlChanged)
    Q_PROPERTY(QString filterConfigFile READ filterConfigFile WRITE setFilterConfigFile NOTIFY filterConfigFileChanged)
    Q_PROPERTY(QString widgetDescriptorFile READ widgetDescriptorFile WRITE setWidgetDescriptorFile NOTIFY
                   widgetDescriptorFileChanged)

public:
    // One member of a view filter file: the parameters shown for the nodes
    // its name matches.
    struct UiFilterRule
    {
        QString nodePattern;
        bool allParams = false;
        QStringList paramPatterns;
    };

    // One form built by buildForm. The host may move the container elsewhere
    // and delete it: the view then lets it go, with its form and editors.
    struct FormView
    {
        QList<UiFilterRule> rules;
        QPointer<QWidget> container;
        QPointer<QFormLayout> form;
        QHash<QString, QPointer<QWidget>> editors;
    };

    explicit RosParamEditorWidget(QWidget *parent = nullptr);
    ~RosParamEditorWidget() override;

    QUrl rosUrl() const { return m_rosUrl; }
    void setRosUrl(const QUrl &url);
    QString filterConfigFile() const { return m_filterConfigFile; }
    void setFilterConfigFile(const QString &path);
    QString widgetDescriptorFile() const { return m_widgetDescriptorFile; }
    void setWidgetDescriptorFile(const QString &path);

    QWidget *buildForm(const QString &uiFilterFile);
    void addEditor(FormView &view, const QString &fullName, const RosParamCatalogue::ParamInfo &info);

    static bool viewAccepts(const QList<UiFilterRule> &rules, const QString &node, const QString &name);
    // A missing file, or one that is not a JSON object, accepts everything.
    static QList<UiFilterRule> loadUiFilter(const QString &path);

Q_SIGNALS:
    void factoryReady();
    void rosUrlChanged();
    void filterConfigFileChanged();
    void widgetDescriptorFileChanged();

public Q_SLOTS:
    void refresh();
    void saveAll();
    void onParameterDiscovered(const QString &full, const RosParamCatalogue::ParamInfo &info);
    void onEditorChanged(QWidget *ed, const QVariant &value);

private:
    void dropGoneViews();
    QList<QWidget *> editorsOf(const QString &fullName) const;
    void markRefused(const QString &fullName, const QVariant &value, int typeCode);
    void clearRefused(const QString &fullName);

    QUrl m_rosUrl;
    QString m_filterConfigFile;
    QString m_widgetDescriptorFile;
    QList<FormView> m_views;
    RosParamCatalogue *m_catalogue;
    ConfigParser m_parser;
};
