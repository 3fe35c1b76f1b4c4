#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <accounts/useraccess.h>
#include <app/appconstants.h>
#include <app/pages/debugandtuning.h>
#include <app/pages/welcome.h>
#include <app/theme/thememanager.h>
#include <control/control.h>
#include <devicehost/devicemanager.h>
#include <map/configuration.h>

#include <automation/actionmanager.h>
#include <support/shippedfile.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

const QString videoType = QStringLiteral("Video");

constexpr int startupTickMs = 10;
constexpr int startupEnd = 100;
// The configuration page; then the others and the wiring.
constexpr int pageGroups = 2;

// A fresh home gets the shipped rules; an operator's own profile stays as
// it is. Where the copy cannot be written (a full disk, a read-only home),
// the engine reads the shipped rules themselves for this session, so that
// the controls still drive the payload; the copy is made at the next start.
// Returns the profile the engine is to load.
QString installSystemProfile(const QString &path)
{
    QString error;
    switch (ShippedFile::installIfAbsent(QLatin1String(AppConstants::shippedSystemProfile), path, &error)) {
    case ShippedFile::Outcome::Installed:
        qDebug().noquote() << "[MainWindow] system profile installed:" << path;
        break;
    case ShippedFile::Outcome::NoFolder:
    case ShippedFile::Outcome::NotWritten:
        qWarning().noquote() << "[MainWindow] cannot install the system profile" << path << error
                             << "- this session uses the shipped one";
        return QLatin1String(AppConstants::shippedSystemProfile);
    case ShippedFile::Outcome::AlreadyThere:
    case ShippedFile::Outcome::NotShipped:
        break;
    }
    return path;
}

// Each page is built on its own and then put in the stack, as the form did:
// the control page's overlays take their transparent look from that move
// under the central widget's style sheet.
template<typename Page>
Page *addPage(HistoryStackedWidget *stack, const char *name)
{
    auto *page = new Page();
    page->setObjectName(QLatin1String(name));
    stack->addWidget(page);
    return page;
}

} // namespace

MainWindow::MainWindow(QWidget *parent, PageBuild build)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindow"));
    ui->setupUi(this);

    updateLogo();

    connect(&startupTimer, &QTimer::timeout, this, &MainWindow::onStartupTick);
    startupTimer.start(startupTickMs);

    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &MainWindow::updateLogo);

    ui->toolButtonWelcome->setVisible(true);
    ui->toolButtonControl->setVisible(true);
    ui->toolButtonMedia->setVisible(true);
    ui->toolButtonConfiguration->setVisible(false);
    ui->toolButtonMission->setVisible(false);
    ui->toolButtonDebug->setVisible(false);

    // The action engine comes before the pages: the device plug-ins that the
    // welcome page loads, and the pages' own timers, may reach it on the
    // event loop while later pages are still being built, and must find it
    // with the system profile. Rules naming objects of a page not built yet
    // wait in the engine until the control page asks it to look again.
    const QString systemProfile = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                  + QStringLiteral("/") + QStringLiteral("system/systemConfig.json");
    ActionManager::instance(installSystemProfile(systemProfile), this);

    if (build == PageBuild::InConstructor) {
        while (!pagesBuilt())
            buildNextPages();
    }
}

void MainWindow::buildNextPages()
{
    HistoryStackedWidget *stack = ui->stackedWidget;
    if (m_pageGroupsBuilt == 0) {
        // The configuration page needs none of the others; it joins the stack
        // at its place with the rest.
        m_pageConfiguration = new Configuration();
        m_pageConfiguration->setObjectName(QStringLiteral("pageConfiguration"));
    } else {
        // The welcome page makes the device manager, which loads the device
        // plug-ins; the control page follows the manager's announcements from
        // then on. No turn of the event loop comes between them.
        m_pageWelcome = addPage<Welcome>(stack, "pageWelcome");
        m_pageMission = addPage<QWidget>(stack, "pageMission");
        stack->addWidget(m_pageConfiguration);
        m_pageMedia = addPage<QWidget>(stack, "pageMedia");
        m_pageControl = addPage<Control>(stack, "pageControl");
        m_pageDebugAndTuning = addPage<DebugAndTuning>(stack, "pageDebugAndTuning");
        connectPages();
    }
    ++m_pageGroupsBuilt;
    if (pagesBuilt())
        Q_EMIT pagesReady();
}

void MainWindow::connectPages()
{
    UserAccess *access = UserAccess::instance();
    connect(access, &UserAccess::userLoggedIn, this, &MainWindow::onUserLoggedIn);
    connect(access, &UserAccess::userLoggedOut, this, &MainWindow::onUserLoggedOut);
    if (const User *user = access->currentUser())
        applyLevel(user->level);

    connect(m_pageControl, &Control::back, ui->stackedWidget, &HistoryStackedWidget::slotReturn);
    connect(m_pageControl, &Control::back, ui->widgetSideBar, &QWidget::show);
    connect(ui->toolButtonControl, &QToolButton::clicked, ui->widgetSideBar, &QWidget::hide);
    ui->stackedWidget->setNavigationButtons({
        {ui->toolButtonWelcome, m_pageWelcome},
        {ui->toolButtonConfiguration, m_pageConfiguration},
        {ui->toolButtonMission, m_pageMission},
        {ui->toolButtonControl, m_pageControl},
        {ui->toolButtonMedia, m_pageMedia},
        {ui->toolButtonDebug, m_pageDebugAndTuning},
    });

    // The side bar's "..." button has no menu to open: a button that does
    // nothing when pressed is not shown.
    ui->toolButtonUserMenu_2->hide();

    auto *shadow = new QGraphicsDropShadowEffect(ui->widgetSideBar);
    shadow->setBlurRadius(15);
    shadow->setOffset(0, 15);
    shadow->setColor(QColor(0, 0, 0, 80));
    ui->widgetSideBar->setGraphicsEffect(shadow);

    verificationAllGood();

    followDeviceManager(QString());

    m_fullScreenAction = new QAction(tr("Basculer plein écran"), this);
    QList<QKeySequence> shortcuts {QKeySequence(QKeySequence::FullScreen)};
    if (shortcuts.first() != QKeySequence(Qt::Key_F11))
        shortcuts.append(QKeySequence(Qt::Key_F11));
    m_fullScreenAction->setShortcuts(shortcuts);
    m_fullScreenAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_fullScreenAction);
    connect(m_fullScreenAction, &QAction::triggered, this, &MainWindow::toggleFullScreen);

    restoreGeometrySettings();
}

MainWindow::~MainWindow()
{
    startupTimer.stop();
    // Left before start-up put it in the stack, the configuration page has
    // no parent to take it along.
    if (m_pageConfiguration && !m_pageConfiguration->parent())
        delete m_pageConfiguration;
    // Plug-in code made widgets and objects for the pages, and windows that
    // the welcome page parented to this one; the action engine holds the
    // plug-ins' device interfaces. All of it goes before the plug-ins do.
    // The pages are deleted where they stand: taken out of the window first,
    // they would become a window of their own for a moment and have every
    // style sheet of their tree matched again.
    delete centralWidget();
    QList<QPointer<QObject>> doomed;
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if ((widget && widget->isWindow()) || (!widget && child != layout()))
            doomed.append(child);
    }
    for (const QPointer<QObject> &child : std::as_const(doomed))
        delete child.data();
    DeviceManager::destroyInstance();
    delete ui;
}

int MainWindow::startingValue() const
{
    return m_startingValue;
}

void MainWindow::setStartingValue(int value)
{
    if (value == m_startingValue)
        return;
    m_startingValue = value;
    Q_EMIT startingValueChanged();
    onStartingValueChanged();
}

bool MainWindow::pagesBuilt() const
{
    return m_pageGroupsBuilt == pageGroups;
}

bool MainWindow::fullScreen() const
{
    return m_fullScreen;
}

void MainWindow::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return;
    m_fullScreen = on;
    Q_EMIT fullScreenChanged();
    onFullScreenChanged();
}

void MainWindow::onStartingValueChanged()
{
    Q_EMIT startingValueUpdated(m_startingValue);
}

void MainWindow::onFullScreenChanged()
{
    if (m_fullScreen)
        showFullScreen();
    else
        showNormal();
}

void MainWindow::toggleFullScreen()
{
    setFullScreen(!m_fullScreen);
}

void MainWindow::on_pushButtonCam_clicked()
{
    ui->stackedWidget->setCurrentIndex(1);
}

void MainWindow::verificationAllGood()
{
    QWidget *current = ui->stackedWidget->currentWidget();
    const bool onControl = current && current->objectName() == QLatin1String("pageControl");
    ui->widgetSideBar->setVisible(!onControl);
}

void MainWindow::updateDeviceViews()
{
}

void MainWindow::updateApp(QList<IComInterface *> selectedIfaces)
{
    bool video = false;
    for (IComInterface *iface : std::as_const(selectedIfaces)) {
        if (iface && iface->deviceType() == IComInterface::videoprocessing) {
            video = true;
            break;
        }
    }
    for (QToolButton *button : {ui->toolButtonMission, ui->toolButtonControl, ui->toolButtonMedia, ui->toolButtonDebug})
        button->setEnabled(video);
    if (video)
        showMediaControl();
    else
        removeMediaControl();
}

void MainWindow::showMediaControl()
{
    if (m_pageMedia->layout())
        return;
    QWidget *control = DeviceManager::instance()->controlWidget(videoType, m_pageMedia);
    if (!control)
        return;
    auto *layout = new QVBoxLayout(m_pageMedia);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control);
}

void MainWindow::removeMediaControl()
{
    QLayout *layout = m_pageMedia->layout();
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    delete layout;
}

void MainWindow::applyLevel(int level)
{
    ui->toolButtonWelcome->setVisible(level >= User::UserLevel);
    ui->toolButtonConfiguration->setVisible(level >= User::DeveloperLevel);
    ui->toolButtonMission->setVisible(level >= User::DeveloperLevel);
    ui->toolButtonControl->setVisible(level >= User::UserLevel);
    ui->toolButtonMedia->setVisible(level >= User::UserLevel);
    ui->toolButtonDebug->setVisible(level >= User::AdministratorLevel);
}

QList<QToolButton *> MainWindow::pageButtons() const
{
    return {ui->toolButtonWelcome, ui->toolButtonConfiguration, ui->toolButtonMission,
            ui->toolButtonControl, ui->toolButtonMedia,         ui->toolButtonDebug};
}

void MainWindow::onUserLoggedIn(User user)
{
    ui->toolButtonWelcome->click();
    applyLevel(user.level);
    for (QToolButton *button : pageButtons())
        button->setEnabled(true);
    // The manager of the last session went at log-out: follow the one that
    // serves this user from its first announcement on.
    followDeviceManager(user.pseudo);
}

void MainWindow::onUserLoggedOut()
{
    ui->toolButtonWelcome->click();
    for (QToolButton *button : pageButtons())
        button->setEnabled(false);
    removeMediaControl();
    DeviceManager::destroyInstance();
}

void MainWindow::followDeviceManager(const QString &context)
{
    connect(DeviceManager::instance(context), &DeviceManager::selectedInterfacesChanged, this, &MainWindow::updateApp,
            Qt::UniqueConnection);
}

void MainWindow::onStartupTick()
{
    // The value follows the time since the first tick, one step per 10 ms,
    // not the number of ticks: on a loaded machine the ticks stretch and the
    // start-up would last seconds instead of one.
    if (!startupClock.isValid())
        startupClock.start();
    // Held one short of the end while a page is missing: the splash screen
    // finishes, and the window shows, only once every page is there.
    const int end = pagesBuilt() ? startupEnd : startupEnd - 1;
    const int due = int(qMin<qint64>(end, startupClock.elapsed() / startupTickMs + 1));
    setStartingValue(qMin(end, qMax(m_startingValue + 1, due)));
    if (m_startingValue >= startupEnd) {
        startupTimer.stop();
        return;
    }
    // The value is shown first: the splash repaints between two page groups.
    if (!pagesBuilt())
        buildNextPages();
}

void MainWindow::updateLogo()
{
    if (!ui || !ui->labelLogo)
        return;
    QSize size = ui->labelLogo->size();
    if (!size.isValid())
        size = QSize(40, 40);
    ThemeManager *theme = ThemeManager::instance();
    QPixmap logo = theme->renderIcon(QLatin1String(AppConstants::logoSoftSvg), size);
    if (logo.isNull())
        logo = QPixmap(theme->currentThemeId() == QLatin1String("dark") ? AppConstants::logoDark
                                                                        : AppConstants::logoLight);
    ui->labelLogo->setPixmap(logo);
}

void MainWindow::restoreGeometrySettings()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(AppConstants::mainWindowGroup));
    const QRect rect = settings.value(QLatin1String(AppConstants::normalGeometryKey)).toRect();
    const bool maximized = settings.value(QLatin1String(AppConstants::maximizedKey), false).toBool();
    settings.endGroup();
    const bool restored = rect.isValid() && rect.width() > 0 && rect.height() > 0;
    if (restored)
        setGeometry(rect);
    // A geometry saved on a larger screen, or the form's own size on a
    // laptop, would put the footer and the clock off screen: the window is
    // fitted to the screen it lands on, and a default one is centred there.
    fitToScreen(!restored);
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::fitToScreen(bool centre)
{
    QScreen *target = QGuiApplication::screenAt(geometry().center());
    if (!target)
        target = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!target)
        return;
    const QRect available = target->availableGeometry();
    // The frame's margins are known once the window system has framed the
    // window; until then they count as none.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    QRect outer = geometry().marginsAdded(frame);
    outer.setSize(outer.size().boundedTo(available.size()));
    if (centre)
        outer.moveCenter(available.center());
    outer.moveLeft(qBound(available.left(), outer.left(), available.right() - outer.width() + 1));
    outer.moveTop(qBound(available.top(), outer.top(), available.bottom() - outer.height() + 1));
    const QRect inner = outer.marginsRemoved(frame);
    if (inner != geometry())
        setGeometry(inner);
}

bool MainWindow::event(QEvent *event)
{
    // Once the window system has framed the window (known at the latest by
    // its first paint), the frame must fit as well: a title bar above the
    // screen's top could not be reached.
    const QEvent::Type type = event->type();
    if (!m_framedFit && isVisible() && (type == QEvent::Paint || type == QEvent::Move || type == QEvent::Resize)
        && frameGeometry() != geometry()) {
        m_framedFit = true;
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            fitToScreen(false);
    }
    return QMainWindow::event(event);
}

void MainWindow::saveGeometrySettings()
{
    QRect rect = normalGeometry();
    if (!rect.isValid() || rect.isEmpty())
        rect = geometry();
    QSettings settings;
    settings.beginGroup(QLatin1String(AppConstants::mainWindowGroup));
    if (rect.isValid() && !rect.isEmpty())
        settings.setValue(QLatin1String(AppConstants::normalGeometryKey), rect);
    settings.setValue(QLatin1String(AppConstants::maximizedKey), isMaximized());
    settings.endGroup();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    saveGeometrySettings();
    QMainWindow::closeEvent(event);
    QCoreApplication::quit();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const bool now = isFullScreen();
        if (now != m_fullScreen) {
            m_fullScreen = now;
            Q_EMIT fullScreenChanged();
        }
    } else if (event->type() == QEvent::LanguageChange && ui) {
        ui->retranslateUi(this);
        for (QWidget *page : {static_cast<QWidget *>(m_pageWelcome), static_cast<QWidget *>(m_pageConfiguration),
                              static_cast<QWidget *>(m_pageControl), static_cast<QWidget *>(m_pageDebugAndTuning)}) {
            if (page) {
                QEvent languageChange(QEvent::LanguageChange);
                QCoreApplication::sendEvent(page, &languageChange);
            }
        }
    }
}
