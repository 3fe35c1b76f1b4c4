#pragma once

#include <administration/onboardaccount.h>

#include <QMainWindow>
#include <QString>
#include <QStringList>

class ConfigWidget;
class OnboardAccountBar;
class PackageUpdateWidget;
class QListView;
class QTabWidget;
class SystemControlClient;
class SystemTabWidget;

// The onboard computer's configuration window: the "Settings", "System" and
// "Update" tabs on one board, whose address the window keeps equal in every
// tab and in the board's system-control client (the System tab may change
// it, after it changed the board's network). The onboard account comes from
// the credential store and is entered or changed in the window's account bar.
class FerroltConfig : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(QString currentBoardIp READ currentBoardIp WRITE setCurrentBoardIp NOTIFY currentBoardIpChanged)

public:
    static inline const QString settingsSubfolder = QStringLiteral("RodevoZedaruver/settings");
    static inline const QString filterConfigName = QStringLiteral("filter_config.json");
    static inline const QString editorConfigName = QStringLiteral("EditorConfig.json");
    static inline const QString configViewsName = QStringLiteral("configviews");

    explicit FerroltConfig(QWidget *parent = nullptr);
    ~FerroltConfig() override;

    QString currentBoardIp() const { return m_currentBoardIp; }
    void setCurrentBoardIp(const QString &ip);

    // The application-data folder joined with SUB, made when missing, ending
    // with a separator.
    static QString settingsFolder(const QString &sub);
    // The "*.json" files under FOLDER, its subfolders included, each by its
    // own path, sorted without regard to case.
    static QStringList listConfigViews(const QString &folder);
    // Puts the shipped settings in FOLDER where the operator has none.
    static void installDefaultSettings(const QString &folder);

    ConfigWidget *settingsTab() const { return m_settings; }
    SystemTabWidget *systemTab() const { return m_system; }
    PackageUpdateWidget *updateTab() const { return m_update; }
    SystemControlClient *client() const { return m_client; }
    OnboardAccountBar *accountBar() const { return m_accountBar; }
    QTabWidget *tabs() const { return m_tabs; }

Q_SIGNALS:
    void currentBoardIpChanged();

private:
    void buildUi();
    void applyAccount(const OnboardAccount &account);
    void followClient();

    QString m_currentBoardIp;
    QTabWidget *m_tabs = nullptr;
    QListView *m_listView = nullptr;
    OnboardAccountBar *m_accountBar = nullptr;
    ConfigWidget *m_settings = nullptr;
    SystemControlClient *m_client = nullptr;
    SystemTabWidget *m_system = nullptr;
    PackageUpdateWidget *m_update = nullptr;
};
