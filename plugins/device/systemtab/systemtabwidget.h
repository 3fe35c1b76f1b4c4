#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class LoadChartsWidget;
class LoadStream;
class LoadTimelineWidget;
class NetworkSettingsForm;
class PrivateDebugPanel;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QVBoxLayout;
class RosParamCatalogue;
class SystemControlClient;
class SystemCtl;
class TerminalStream;
class TerminalTabsWidget;

// The "System" tab of the onboard computer's configuration: whether the
// administration session is up, the board's IPv4 network settings, the live
// log of its start-up service, its load figures as rows of sparklines and as
// a timeline, and one switch per ROS node with a boolean private debug mode. It follows the
// sessions of its system-control client: each one starts the streams, and
// each end stops them on the board and closes their panes, so that a new
// session never finds an old stream still running.
class SystemTabWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString currentBoardIp READ currentBoardIp WRITE setCurrentBoardIp NOTIFY currentBoardIpChanged)

public:
    SystemTabWidget(SystemControlClient *client, const QString &sudoPassword, QWidget *parent = nullptr);
    ~SystemTabWidget() override;

    QString currentBoardIp() const { return m_currentBoardIp; }
    void setCurrentBoardIp(const QString &ip);
    // The onboard account's sudo password changed: the network form uses it
    // from its next Apply.
    void setSudoPassword(const QString &sudoPassword);

    NetworkSettingsForm *networkForm() const { return m_network; }
    QLabel *statusLabel() const;
    QTabWidget *logTabs() const { return m_logTabs; }
    QPlainTextEdit *logView() const { return m_logView; }
    PrivateDebugPanel *debugPanel() const { return m_debugPanel; }
    RosParamCatalogue *catalogue() const { return m_catalogue; }
    LoadChartsWidget *loadCharts() const { return m_loadCharts; }
    LoadTimelineWidget *loadTimeline() const { return m_loadTimeline; }
    TerminalStream *logStream() const { return m_logStream; }
    // The load report's stream; its pane is the session's, none between
    // sessions.
    LoadStream *loadStream() const { return m_loadStream; }

Q_SIGNALS:
    void currentBoardIpChanged();

private:
    void buildUi();
    QWidget *buildLogPage();
    QWidget *buildLoadPage();
    QWidget *buildTimelinePage();
    QWidget *buildTerminalPage();
    void onClientReady();
    void resetSession();
    void applyBoardIp();
    TerminalStream *startStream(const QString &command);
    void resetLoadViews(bool streaming);

    QString m_currentBoardIp;
    QPointer<SystemControlClient> m_client;
    QString m_sudoPassword;

    QPointer<SystemCtl> m_commandQueue;
    QPointer<TerminalStream> m_logStream;
    LoadStream *m_loadStream = nullptr;
    RosParamCatalogue *m_catalogue = nullptr;

    NetworkSettingsForm *m_network = nullptr;
    QTabWidget *m_logTabs = nullptr;
    QPlainTextEdit *m_logView = nullptr;
    PrivateDebugPanel *m_debugPanel = nullptr;
    LoadChartsWidget *m_loadCharts = nullptr;
    LoadTimelineWidget *m_loadTimeline = nullptr;
    QWidget *m_terminalPage = nullptr;
    QVBoxLayout *m_terminalLayout = nullptr;
    QLabel *m_terminalHidden = nullptr;
    QPointer<TerminalTabsWidget> m_terminalWidget;
};
