/*
 * Assembles the onboard computer's window: an account bar above the Settings, System and Update
 * tabs, with one SystemControlClient behind the last two. The window's board address is the hub: a
 * change is passed to the settings, the client and the System tab, and a change made in the System
 * tab comes back through the window to the others. The account takes a separate path, from the
 * store or the account bar through applyAccount() to the client and the two tabs. The settings
 * files are put in place before the view list is read, and the client's signals are wired to the
 * bar before the stored account is asked for.
 */
#include "ferroltconfig.h"

#include "configwidget.h"
#include "onboardaccountbar.h"

#include <administration/systemcontrolclient.h>
#include <administration/widgets/systemcontrolwidgets.h>
#include <administration/widgets/updates/packageupdatewidget.h>
#include <device/systemtab/systemtabwidget.h>
#include <device/systemtab/terminalstream.h>
#include <support/shippedfile.h>

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QListView>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// File and folder names are appended by plain concatenation, so the trailing slash is needed.
const QString shippedSettings = QStringLiteral(":/device/settings/");
const QString shippedView = QStringLiteral("Parametres.json");

const QString windowStyle = QStringLiteral(
    "QMainWindow { background: transparent; }"
    "QFrame#frlBackdrop { background: qradialgradient(cx:0.5, cy:0, radius:1, fx:0.5, fy:0,"
    " stop:0 rgba(110, 200, 215, 55), stop:0.28 rgba(18, 30, 40, 220), stop:1 rgba(9, 14, 18, 255)); }"
    "QTabWidget::pane { border: 1px solid rgba(110, 200, 215, 70); border-radius: 16px; margin-top: 6px; }"
    "QTabWidget::tab-bar { left: 12px; }"
    "QTabBar::tab { background: rgba(26, 42, 54, 200); color: #8FA7B6; border-top-left-radius: 12px;"
    " border-top-right-radius: 12px; padding: 8px 16px; margin-right: 6px; }"
    "QTabBar::tab:hover { background: #243544; color: #E8F0F5; }"
    "QTabBar::tab:selected { color: #E8F0F5; border: 1px solid rgba(110, 200, 215, 80);"
    " background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgba(28, 46, 60, 240),"
    " stop:1 rgba(12, 20, 28, 240)); }");

// Each binding copies PROPERTY from SOURCE to TARGET now and after every
// change of the source; an equal value ends a round trip.
template<typename Source, typename Target, typename Signal>
void bindAddress(Source *source, Signal changed, Target *target)
{
    // The property is reached by name, which lets one template serve classes that share no address
    // interface. The target is the connection's context, so the copying stops when either end is
    // destroyed.
    const auto copy = [source, target] { target->setProperty("currentBoardIp", source->property("currentBoardIp")); };
    copy();
    QObject::connect(source, changed, target, copy);
}

} // namespace

FerroltConfig::FerroltConfig(QWidget *parent)
    : QMainWindow(parent)
{
    // Comes first because the code below uses the tabs, the account bar and the list that it
    // creates.
    buildUi();
    m_settings = new ConfigWidget(this);
    m_client = new SystemControlClient(this);
    // The account is read from the store just below; until then the client
    // has no address and logs in nowhere.
    m_system = new SystemTabWidget(m_client, QString(), this);

    // When the System tab changes the address from A to B, the last binding sets B on the window,
    // whose signal passes B to the settings, the client and back to the System tab. If B then
    // returns to the window, its setter finds an equal value and emits nothing, which ends the
    // loop.
    bindAddress(this, &FerroltConfig::currentBoardIpChanged, m_settings);
    bindAddress(this, &FerroltConfig::currentBoardIpChanged, m_client);
    bindAddress(this, &FerroltConfig::currentBoardIpChanged, m_system);
    bindAddress(m_system, &SystemTabWidget::currentBoardIpChanged, this);

    m_tabs->addTab(m_settings, QStringLiteral("Settings"));
    m_tabs->addTab(m_system, QStringLiteral("System"));
    // Made without a parent because addTab() puts it under the tab widget, which then owns it.
    m_update = SystemControlWidgets::createPackageUpdateWidget(m_client, QString(), nullptr);
    m_tabs->addTab(m_update, QStringLiteral("Update"));

    // The order counts: the folder is created, then filled, then listed. Listing first would leave
    // the Settings tab without cards on a first start.
    const QString folder = settingsFolder(settingsSubfolder);
    installDefaultSettings(folder);
    // As long as no board address is set, the settings tab has no editor and only stores these
    // paths; they reach the editor when the first valid address makes one.
    m_settings->setFilterConfigFile(folder + filterConfigName);
    m_settings->setWidgetDescriptorFile(folder + editorConfigName);
    m_settings->setCentralWidgetDescriptors(listConfigViews(folder + configViewsName));
    m_listView->hide();

    // Wired before the account is read, since its answer may start a login whose outcome the bar
    // has to show.
    followClient();
    // The credentials are handed over before reconnect(), so the new login uses them. Writing to
    // the store comes first and the connection does not depend on its result here.
    connect(m_accountBar, &OnboardAccountBar::accountApplied, this, [this](const OnboardAccount &account) {
        OnboardAccount::write(account);
        applyAccount(account);
        m_accountBar->showConnecting();
        m_client->reconnect();
    });
    // The callback runs only the part of the work that still makes sense when it arrives: the
    // account bar decides whether the stored account is taken, and a client that is already logged
    // in is given the account without being reconnected.
    OnboardAccount::read(this, [this](const OnboardAccount &account) {
        // The secret service may answer seconds late: an account the operator
        // typed (or applied) meanwhile is neither wiped nor replaced.
        if (!m_accountBar->offerStoredAccount(account))
            return;
        applyAccount(account);
        // A login tried before the store answered went without the account.
        if (!m_client->isAuthenticated())
            m_client->reconnect();
    });
}

FerroltConfig::~FerroltConfig() = default;

// The backdrop fills the central widget and holds everything else: the list view on the left over
// both rows, the account bar at the top right and the tabs below it. The name frlBackdrop is what
// the style sheet selects for the gradient.
void FerroltConfig::buildUi()
{
    setObjectName(QStringLiteral("FerroltConfig"));
    resize(1180, 680);
    setMinimumSize(1080, 640);
    setWindowTitle(tr("Ferrolt"));
    setStyleSheet(windowStyle);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto *grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto *backdrop = new QFrame(central);
    backdrop->setObjectName(QStringLiteral("frlBackdrop"));
    backdrop->setFrameShape(QFrame::NoFrame);
    grid->addWidget(backdrop, 0, 0);

    auto *content = new QGridLayout(backdrop);
    content->setObjectName(QStringLiteral("gridLayoutContent"));
    content->setContentsMargins(16, 16, 16, 16);
    m_listView = new QListView(backdrop);
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setMaximumWidth(250);
    content->addWidget(m_listView, 0, 0, 2, 1);
    m_accountBar = new OnboardAccountBar(backdrop);
    content->addWidget(m_accountBar, 0, 1);
    m_tabs = new QTabWidget(backdrop);
    m_tabs->setObjectName(QStringLiteral("ferroltAdminPanel"));
    content->addWidget(m_tabs, 1, 1);
    setCentralWidget(central);
}

// The address is stored before the signal because the bindings read the property back when it
// fires. An equal address emits nothing.
void FerroltConfig::setCurrentBoardIp(const QString &ip)
{
    if (ip == m_currentBoardIp)
        return;
    m_currentBoardIp = ip;
    Q_EMIT currentBoardIpChanged();
}

// The login goes to the client, the sudo password to the System and Update tabs. It does not
// reconnect, so a caller that wants the new login used at once has to call reconnect() afterwards.
void FerroltConfig::applyAccount(const OnboardAccount &account)
{
    m_client->setCredentials(account.login);
    m_system->setSudoPassword(account.sudoPassword);
    m_update->setSudoPassword(account.sudoPassword);
}

// The bar follows the client through signals alone: a reload puts it back to "connecting", and a
// failed login and an expired session have displays of their own.
void FerroltConfig::followClient()
{
    connect(m_client, &SystemControlClient::ready, m_accountBar, &OnboardAccountBar::showConnected);
    connect(m_client, &SystemControlClient::aboutToReload, m_accountBar, &OnboardAccountBar::showConnecting);
    connect(m_client, &SystemControlClient::loginFailed, m_accountBar, &OnboardAccountBar::showLoginFailed);
    connect(m_client, &SystemControlClient::sessionExpired, m_accountBar, &OnboardAccountBar::showSessionExpired);
}

// Gives the folder's path with exactly one slash at its end, which callers rely on when they
// append file names. A folder that already exists is no error; one that cannot be created is only
// reported, and the path is returned all the same.
QString FerroltConfig::settingsFolder(const QString &sub)
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(sub);
    if (!QDir().mkpath(path))
        qWarning().noquote() << "[FerroltConfig] cannot create the settings folder" << path;
    return QDir::cleanPath(path) + QLatin1Char('/');
}

// Searches subfolders too, and gives an empty list for a folder that is missing or holds no JSON
// file.
QStringList FerroltConfig::listConfigViews(const QString &folder)
{
    QStringList views;
    QDirIterator it(folder, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        views.append(it.next());
    // The directory iterator promises no order, so the paths are sorted to keep the cards in the
    // same places from one start to the next. Case is ignored: "a.json" comes before "B.json".
    // Whole paths are compared, so a subfolder's name counts as well.
    std::sort(views.begin(), views.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return views;
}

void FerroltConfig::installDefaultSettings(const QString &folder)
{
    const auto install = [](const QString &resource, const QString &path) {
        QString error;
        const ShippedFile::Outcome outcome = ShippedFile::installIfAbsent(resource, path, &error);
        // These three outcomes leave the operator without the default file and are logged; others
        // pass silently. A failure does not stop the remaining files from being installed.
        if (outcome == ShippedFile::Outcome::NoFolder || outcome == ShippedFile::Outcome::NotWritten
            || outcome == ShippedFile::Outcome::NotShipped)
            qWarning().noquote() << "[FerroltConfig] default settings not installed:" << path << error;
    };
    install(shippedSettings + filterConfigName, folder + filterConfigName);
    install(shippedSettings + editorConfigName, folder + editorConfigName);
    // A views folder the operator emptied stays empty: the shipped view is
    // put in place only where no folder is.
    const QString views = folder + configViewsName;
    // settingsFolder() creates the settings folder but not the views folder below it, so on a
    // first start this test finds nothing and the shipped view is installed. From then on the
    // folder's existence decides, whatever it contains.
    if (!QFileInfo::exists(views))
        install(shippedSettings + configViewsName + QLatin1Char('/') + shippedView,
                views + QLatin1Char('/') + shippedView);
}
