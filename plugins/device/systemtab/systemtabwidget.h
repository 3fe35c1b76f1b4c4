#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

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
// log of its start-up service, the pane that holds its load figures, and one
// switch per ROS node with a boolean private debug mode. It follows the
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

    NetworkSettingsForm *networkForm() const { return m_network; }
    QLabel *statusLabel() const;
    QTabWidget *logTabs() const { return m_logTabs; }
    QPlainTextEdit *logView() const { return m_logView; }
    PrivateDebugPanel *debugPanel() const { return m_debugPanel; }
    RosParamCatalogue *catalogue() const { return m_catalogue; }
    QWidget *loadArea() const { return m_loadArea; }
    QLabel *loadWaitingLabel() const { return m_loadWaiting; }
    TerminalStream *logStream() const { return m_logStream; }
    TerminalStream *loadStream() const { return m_loadStream; }

Q_SIGNALS:
    void currentBoardIpChanged();
    // One complete line of the load stream, for the load charts.
    void loadLine(const QString &line);

private:
    void buildUi();
    QWidget *buildLogPage();
    QWidget *buildLoadPage();
    QWidget *buildTerminalPage();
    void onClientReady();
    void resetSession();
    void applyBoardIp();
    TerminalStream *startStream(const QString &command);
    void onLoadOutput(const QString &chunk);

    QString m_currentBoardIp;
    QPointer<SystemControlClient> m_client;
    QString m_sudoPassword;

    QPointer<SystemCtl> m_commandQueue;
    QPointer<TerminalStream> m_logStream;
    QPointer<TerminalStream> m_loadStream;
    QString m_pendingLoadLine;
    RosParamCatalogue *m_catalogue = nullptr;

    NetworkSettingsForm *m_network = nullptr;
    QTabWidget *m_logTabs = nullptr;
    QPlainTextEdit *m_logView = nullptr;
    PrivateDebugPanel *m_debugPanel = nullptr;
    QWidget *m_loadArea = nullptr;
    QLabel *m_loadWaiting = nullptr;
    QWidget *m_terminalPage = nullptr;
    QVBoxLayout *m_terminalLayout = nullptr;
    QLabel *m_terminalHidden = nullptr;
    QPointer<TerminalTabsWidget> m_terminalWidget;
};
