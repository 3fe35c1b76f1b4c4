/*
 * Assembles the tab and ties its live parts to the sessions of the system-control client. When the
 * client is ready, the command queue, log stream, load stream and terminal tabs are created where
 * they don't yet exist, and then the network settings are requested. When a session ends, the same
 * parts are stopped and released, and the views return to their idle state. Separately, a changed
 * board address, set from outside or reported by the network form, is turned into the ROS URL of
 * the parameter catalogue. Start and teardown mirror each other, so a part added to one needs its
 * counterpart in the other.
 */
#include "systemtabwidget.h"

#include "logstream.h"
#include "networksettingsform.h"
#include "privatedebugpanel.h"
#include "systemtabconstants.h"
#include "terminalstream.h"

#include <administration/systemcontrolclient.h>
#include <administration/systemctl.h>
#include <administration/terminalcore.h>
#include <administration/terminalpane.h>
#include <administration/widgets/load/loadchartswidget.h>
#include <administration/widgets/load/loadstream.h>
#include <administration/widgets/load/loadtimelinewidget.h>
#include <administration/widgets/systemcontrolwidgets.h>
#include <administration/widgets/terminal/terminaltabswidget.h>
#include <device/ros/rosbridgeclient.h>
#include <device/ros/rosparamcatalogue.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString tabStyle = QStringLiteral(
    "QLabel { color: #C9D4DC; }"
    "QGroupBox::title { color: #C9D4DC; }"
    "QLineEdit { background: rgba(26, 42, 54, 200); border: 1px solid #2A4456; border-radius: 10px;"
    " color: #E8F0F5; padding: 6px 8px; }"
    "QLineEdit:focus { border-color: #6EC8D7; }"
    "QLineEdit::placeholder { color: rgba(232, 240, 245, 130); }"
    "QPushButton { background: rgba(26, 42, 54, 200); border: 1px solid rgba(110, 200, 215, 100);"
    " border-radius: 10px; color: #E8F0F5; padding: 6px 16px; font-weight: 600; }"
    "QPushButton:hover { background: rgba(32, 52, 66, 220); border-color: rgba(110, 200, 215, 170); }"
    "QPushButton:pressed { background: rgba(20, 34, 46, 230); }"
    "QPushButton:disabled { color: rgba(232, 240, 245, 120); border-color: rgba(42, 68, 86, 120);"
    " background: rgba(26, 42, 54, 120); }");

const QString logViewStyle = QStringLiteral(
    "QPlainTextEdit { background: rgba(20, 31, 42, 160); color: #E8F0F5; font-family: \"Segoe UI\";"
    " font-size: 12px; border: 1px solid rgba(110, 200, 215, 50); border-radius: 10px; padding: 8px; }");

} // namespace

// The order matters: the debug panel built in buildUi takes the catalogue in its constructor, and
// the connections below need the load views and the network form that buildUi creates. Without a
// client the tab is still complete but stays idle.
SystemTabWidget::SystemTabWidget(SystemControlClient *client, const QString &sudoPassword, QWidget *parent)
    : QWidget(parent)
    , m_client(client)
    , m_sudoPassword(sudoPassword)
{
    m_catalogue = new RosParamCatalogue(this);
    m_loadStream = new LoadStream(this);
    buildUi();
    // Each sample moves the rows and the timeline; a new stream starts both
    // afresh.
    connect(m_loadStream, &LoadStream::sample, m_loadCharts, &LoadChartsWidget::showSample);
    connect(m_loadStream, &LoadStream::sample, m_loadTimeline, &LoadTimelineWidget::appendTimeline);
    connect(m_loadStream, &LoadStream::started, this, [this] { resetLoadViews(true); });
    // Going through the property's own signal means that an address applied by the form and one
    // set by a caller reach the catalogue by the same path.
    connect(this, &SystemTabWidget::currentBoardIpChanged, this, &SystemTabWidget::applyBoardIp);
    connect(m_network, &NetworkSettingsForm::boardAddressApplied, this, &SystemTabWidget::setCurrentBoardIp);
    if (!client)
        return;
    connect(client, &SystemControlClient::aboutToReload, this, &SystemTabWidget::resetSession);
    connect(client, &SystemControlClient::ready, this, &SystemTabWidget::onClientReady);
    // The reset comes first because it ends by setting the status to "Disconnected", which would
    // otherwise overwrite the reason shown here. The login failure below follows the same order.
    connect(client, &SystemControlClient::sessionExpired, this, [this] {
        resetSession();
        m_network->setStatus(tr("Session expired"), true);
    });
    connect(client, &SystemControlClient::loginFailed, this, [this](const QString &message) {
        resetSession();
        m_network->setStatus(tr("Login failed: %1").arg(message), true);
    });
    // A client that logged in before this tab existed may have emitted ready already, so the
    // session is started directly.
    if (client->isAuthenticated())
        onClientReady();
}

// Ends the session while the child widgets still exist; QWidget's destructor deletes them after
// this body, and resetSession uses many of them.
SystemTabWidget::~SystemTabWidget()
{
    resetSession();
}

// The form holds its own copy of the password, so both copies have to change together.
void SystemTabWidget::setSudoPassword(const QString &sudoPassword)
{
    m_sudoPassword = sudoPassword;
    m_network->setSudoPassword(sudoPassword);
}

// An unchanged address emits nothing, so the address announced after an apply has no further
// effect if the tab already had it.
void SystemTabWidget::setCurrentBoardIp(const QString &ip)
{
    if (ip == m_currentBoardIp)
        return;
    m_currentBoardIp = ip;
    Q_EMIT currentBoardIpChanged();
}

QLabel *SystemTabWidget::statusLabel() const
{
    return m_network->statusLabel();
}

void SystemTabWidget::buildUi()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    setStyleSheet(tabStyle);

    m_network = new NetworkSettingsForm(m_sudoPassword, this);
    column->addWidget(m_network, 0);

    auto *logs = new QGroupBox(tr("System logs"), this);
    auto *logsColumn = new QVBoxLayout(logs);
    logsColumn->setContentsMargins(0, 0, 0, 0);
    m_logTabs = new QTabWidget(logs);
    logsColumn->addWidget(m_logTabs, 1);
    column->addWidget(logs, 1);

    m_logTabs->addTab(buildLogPage(), tr("Ferrolt Log"));
    m_logTabs->addTab(buildLoadPage(), tr("System Load"));
    m_logTabs->addTab(buildTimelinePage(), tr("System Timeline"));
    // The shells page is built for the session but never offered in the tab
    // bar: it stays a hidden child of the tab widget.
    const int terminalIndex = m_logTabs->addTab(buildTerminalPage(), tr("Terminal"));
    // removeTab takes the page out of the bar without deleting it, so onClientReady can still put
    // the session's terminal tabs into it.
    m_logTabs->removeTab(terminalIndex);
    m_terminalPage->setParent(m_logTabs);
    m_terminalPage->hide();
}

// Places the debug switches to the left of the log, with the log taking the remaining width.
QWidget *SystemTabWidget::buildLogPage()
{
    auto *page = new QWidget(this);
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_debugPanel = new PrivateDebugPanel(m_catalogue, page);
    row->addWidget(m_debugPanel);

    auto *logColumn = new QVBoxLayout;
    logColumn->setContentsMargins(0, 0, 0, 0);
    logColumn->setSpacing(6);
    logColumn->addWidget(new QLabel(tr("Corvane logs"), page));
    m_logView = new QPlainTextEdit(page);
    m_logView->setReadOnly(true);
    m_logView->setUndoRedoEnabled(false);
    m_logView->setFrameShape(QFrame::NoFrame);
    m_logView->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_logView->setCursorWidth(0);
    // The text edit drops its oldest lines beyond this count, so a log followed for hours doesn't
    // grow without bound.
    m_logView->setMaximumBlockCount(LogStream::keptLines);
    m_logView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_logView->setStyleSheet(logViewStyle);
    logColumn->addWidget(m_logView, 1);
    row->addLayout(logColumn, 1);
    return page;
}

QWidget *SystemTabWidget::buildLoadPage()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new QLabel(tr("System Load"), page));
    m_loadCharts = new LoadChartsWidget(page);
    column->addWidget(m_loadCharts, 1);
    return page;
}

QWidget *SystemTabWidget::buildTimelinePage()
{
    m_loadTimeline = new LoadTimelineWidget(this);
    return m_loadTimeline;
}

// The label stands in for the terminal tabs: onClientReady hides it once they are created and
// resetSession shows it again.
QWidget *SystemTabWidget::buildTerminalPage()
{
    m_terminalPage = new QWidget(this);
    m_terminalLayout = new QVBoxLayout(m_terminalPage);
    m_terminalLayout->setContentsMargins(0, 0, 0, 0);
    m_terminalHidden = new QLabel(tr("Terminal hidden"), m_terminalPage);
    m_terminalHidden->setAlignment(Qt::AlignCenter);
    m_terminalLayout->addWidget(m_terminalHidden, 1);
    return m_terminalPage;
}

// Opens a new pane for the command and wraps it in a stream owned by this widget. Returns null if
// the client has no terminal core. The caller must have checked m_client, as onClientReady does,
// and must call start itself after connecting to the output.
TerminalStream *SystemTabWidget::startStream(const QString &command)
{
    TerminalCore *core = m_client->terminalCore();
    if (!core)
        return nullptr;
    return new TerminalStream(core->createPane(), command, this);
}

// Every part is created only if it is absent, so a repeated ready signal without a reset in
// between doesn't open a second log or load stream.
void SystemTabWidget::onClientReady()
{
    if (!m_client)
        return;
    if (!m_network->queue()) {
        m_commandQueue = m_client->createSystemCtl(nullptr, this);
        m_network->setQueue(m_commandQueue);
    }
    if (!m_logStream) {
        m_logStream = startStream(SystemTabConstants::logCommand);
        if (m_logStream) {
            // Cleared before the first chunk, so nothing remembered from a previous stream is
            // carried into this one.
            m_logView->setProperty(LogStream::pendingProperty, QString());
            const QString command = m_logStream->command();
            // Connected before start so that the first output isn't missed. The view is the
            // context object, so the connection ends with it, and the command is copied so that
            // the lambda doesn't need the stream.
            connect(m_logStream, &TerminalStream::output, m_logView, [view = m_logView, command](const QString &chunk) {
                LogStream::appendLogChunk(view, command, chunk);
            });
            m_logStream->start();
        }
    }
    // The stream object lives as long as the tab, so its pane, not the pointer, shows whether this
    // session's load report is running.
    if (!m_loadStream->pane()) {
        if (TerminalCore *core = m_client->terminalCore())
            m_loadStream->attach(core->createPane());
    }
    if (!m_terminalWidget) {
        m_terminalWidget = SystemControlWidgets::createTerminalTabs(m_client, m_terminalPage);
        if (m_terminalWidget) {
            m_terminalLayout->addWidget(m_terminalWidget, 1);
            m_terminalHidden->hide();
        }
    }
    // Set before the read is requested, so that a message from a failed read replaces "Connected"
    // and not the other way round.
    m_network->setStatus(tr("Connected"), false);
    m_network->requestNetworkInfo();
}

// Clears both load views together, so samples of two sessions are never drawn as one continuous
// curve. The flag tells the charts whether a stream is now running.
void SystemTabWidget::resetLoadViews(bool streaming)
{
    m_loadCharts->resetSparklines();
    m_loadCharts->setStreaming(streaming);
    m_loadTimeline->resetTimeline();
}

// Returns the tab to its state between sessions. It runs on reload, expiry, failed login and
// destruction, so it must also work when no session was started; most parts are therefore checked
// before they are released.
void SystemTabWidget::resetSession()
{
    // Each stream ends on the board and its pane closes: a pane left open
    // would go on writing here, and the next session would add a second
    // stream beside it.
    TerminalPane *loadPane = m_loadStream->pane();
    // The pane is fetched above before detaching, since the stream no longer gives it afterwards
    // and it is still needed to end the command on the board.
    m_loadStream->detach();
    TerminalStream::endOnBoard(loadPane);
    resetLoadViews(false);
    if (m_logStream) {
        m_logStream->stop();
        m_logStream->deleteLater();
        // Nulled at once because deleteLater destroys the object later; until then the QPointer
        // would stay set, and a new session starting in between would skip creating its stream.
        // The terminal tabs and the command queue are handled the same way.
        m_logStream = nullptr;
    }
    if (m_terminalWidget) {
        m_terminalLayout->removeWidget(m_terminalWidget);
        m_terminalWidget->deleteLater();
        m_terminalWidget = nullptr;
    }
    m_terminalHidden->show();
    // The form lets go of the queue before its socket is closed, so a command that fails because
    // of the closing isn't reported as a network error.
    m_network->resetSession();
    if (m_commandQueue) {
        if (TerminalPane *pane = m_commandQueue->pane())
            pane->closeSocket();
        m_commandQueue->deleteLater();
        m_commandQueue = nullptr;
    }
    m_logView->clear();
    m_logView->setProperty(LogStream::pendingProperty, QString());
    m_debugPanel->clear();
    // Comes last, so that callers with a more precise reason can replace it after this returns.
    m_network->setStatus(tr("Disconnected"), false);
}

// Passes the URL on only if it is valid and differs from the catalogue's present one, so an
// equivalent address doesn't set the same URL again. An empty address leaves the catalogue as it
// is.
void SystemTabWidget::applyBoardIp()
{
    if (m_currentBoardIp.isEmpty())
        return;
    const QUrl url = RosBridgeClient::urlForBoard(m_currentBoardIp);
    if (url.isValid() && url != m_catalogue->rosUrl())
        m_catalogue->setRosUrl(url);
}
