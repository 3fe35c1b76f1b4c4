#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

class QListWidget;
class QPushButton;
class RosParamEditorWidget;

// The "Settings" tab of the onboard computer's configuration window: one
// card per configuration view file, each holding the form that the ROS
// parameter editor builds for it, and "Export", which writes the pending
// edits to the board. The editor talks to the board's rosbridge; it is made
// for the first address and replaced only when the address changes.
class ConfigWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString currentBoardIp READ currentBoardIp WRITE setCurrentBoardIp NOTIFY currentBoardIpChanged)
    Q_PROPERTY(QUrl rosUrl READ rosUrl WRITE setRosUrl NOTIFY rosUrlChanged)
    Q_PROPERTY(QString filterConfigFile READ filterConfigFile WRITE setFilterConfigFile NOTIFY filterConfigFileChanged)
    Q_PROPERTY(QString widgetDescriptorFile READ widgetDescriptorFile WRITE setWidgetDescriptorFile NOTIFY
                   widgetDescriptorFileChanged)
    Q_PROPERTY(QStringList centralWidgetDescriptors READ centralWidgetDescriptors WRITE setCentralWidgetDescriptors
                   NOTIFY centralWidgetDescriptorsChanged)

public:
    static constexpr int cardMinimumWidth = 320;
    static constexpr int cardMaximumWidth = 360;

    explicit ConfigWidget(QWidget *parent = nullptr);
    ~ConfigWidget() override;

    QString currentBoardIp() const { return m_currentBoardIp; }
    void setCurrentBoardIp(const QString &ip);
    QUrl rosUrl() const { return m_rosUrl; }
    void setRosUrl(const QUrl &url);
    QString filterConfigFile() const { return m_filterConfigFile; }
    void setFilterConfigFile(const QString &path);
    QString widgetDescriptorFile() const { return m_widgetDescriptorFile; }
    void setWidgetDescriptorFile(const QString &path);
    QStringList centralWidgetDescriptors() const { return m_centralWidgetDescriptors; }
    void setCentralWidgetDescriptors(const QStringList &paths);

    RosParamEditorWidget *editor() const;
    QListWidget *cardList() const { return m_list; }

Q_SIGNALS:
    void currentBoardIpChanged();
    void rosUrlChanged();
    void filterConfigFileChanged();
    void widgetDescriptorFileChanged();
    void centralWidgetDescriptorsChanged();

public Q_SLOTS:
    void on_pushButtonExport_clicked();

protected:
    virtual void applyCurrentBoardIp(const QString &ip);
    virtual void applyCentralWidgetDescriptors(const QStringList &paths);

private:
    void buildUi();
    void rebuildViews();
    // PROPERTY copied to the editor now and after every CHANGED.
    template<typename Signal>
    void handToEditor(const char *property, Signal changed);

    QString m_currentBoardIp;
    QUrl m_rosUrl;
    QString m_filterConfigFile;
    QString m_widgetDescriptorFile;
    QStringList m_centralWidgetDescriptors;
    QListWidget *m_list = nullptr;
    QPushButton *m_export = nullptr;
    QPointer<RosParamEditorWidget> m_editor;
};
