/*
 * Puts a pop-up panel on a tool button and fills it with the newest files that the onboard
 * computer's media service lists. A connection needs both the stored account and a board address;
 * whichever arrives last sets it going through applyBoardAddress. The client's ready signal then
 * creates the media service, whose replies fill the list or open the save dialog. When the client
 * reloads, the service is dropped, and until the next ready signal a refresh can only wait or
 * reconnect. Widgets and services are held by guarded pointers, because they can go before this
 * object does.
 */
#include "mediaquickpanel.h"

#include "mediaorder.h"

#include <administration/onboardaccount.h>
#include <administration/systemcontrolclient.h>
#include <control/controlconstants.h>
#include <control/controlprompts.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

constexpr int shownFiles = 8;
constexpr int refreshAfterDeleteMs = 300;
// An onboard computer on the link answers a login within a second or two.
constexpr int loginTimeoutMs = 10000;

// The selectors match the object names and widget classes set in buildPanel; a name changed in one
// place only loses its styling without any error.
const char *const panelStyle =
    R"(QWidget#mediaQuickPanel { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgba(15, 26, 35, 220), stop:0.5 rgba(20, 31, 42, 210), stop:1 rgba(11, 17, 23, 220)); border: 1px solid rgba(110, 200, 215, 90); border-radius: 16px; }
QWidget#mediaQuickHeader { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgba(10, 16, 22, 235), stop:1 rgba(20, 30, 38, 235)); border: 1px solid rgba(110, 200, 215, 80); border-radius: 12px; }
QLabel#mediaQuickGlow { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, stop:0 rgba(110, 200, 215, 180), stop:0.6 rgba(110, 200, 215, 40), stop:1 rgba(110, 200, 215, 0)); border-radius: 16px; }
QLabel#mediaQuickTitle { color: #DCE7EE; font-size: 12px; letter-spacing: 3px; font-weight: 600; }
QLabel#mediaQuickSubtitle { color: #8FA7B6; font-size: 10px; letter-spacing: 2px; }
QLabel#mediaQuickStatus { color: #8AA3B2; font-size: 10px; letter-spacing: 1px; }
QFrame#mediaQuickAccentLine { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #6EC8D7, stop:1 #2F4F63); border-radius: 2px; }
QListWidget#mediaQuickList { background: transparent; background-color: transparent; border: 1px solid rgba(110, 200, 215, 70); border-radius: 12px; padding: 6px; }
QListWidget#mediaQuickList::item { color: #DCE7EE; padding: 4px 6px; }
QListWidget#mediaQuickList::item:hover { background: rgba(110, 200, 215, 40); }
QListWidget#mediaQuickList::item:selected { background: rgba(110, 200, 215, 80); color: #FFFFFF; }
QToolButton#mediaOpenCard { background: rgba(24, 38, 50, 220); border: 1px solid rgba(110, 200, 215, 120); border-radius: 12px; color: #DCE7EE; padding: 8px 10px; text-align: left; }
QToolButton#mediaOpenCard:hover { background: rgba(32, 46, 60, 220); border: 1px solid #6EC8D7; }
QToolButton#mediaOpenCard:pressed { background: rgba(20, 32, 42, 230); }
QToolButton#mediaOpenCard:disabled { color: rgba(220, 231, 238, 120); border-color: rgba(110, 200, 215, 40); })";

// The panel is dark glass in every program theme: the style's icon is drawn
// in the panel's text colour, so that it shows on the glass.
QIcon glassIcon(QStyle *style, QStyle::StandardPixmap which, const QSize &size)
{
    QPixmap pixmap = style->standardIcon(which).pixmap(size);
    QPainter painter(&pixmap);
    // SourceIn keeps the transparency of the icon already in the pixmap and replaces its colour,
    // so the fill below recolours the shape instead of painting a solid square.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), QColor(0xDC, 0xE7, 0xEE));
    // Painting ends before QIcon takes its copy, since a pixmap should not be shared while a
    // painter is still active on it.
    painter.end();
    return QIcon(pixmap);
}

// A plain holder inside the header: the header's glass shows through it,
// whatever the program's style sheet gives other widgets.
QWidget *clearHolder(QWidget *parent)
{
    auto *holder = new QWidget(parent);
    holder->setStyleSheet(QStringLiteral("background: transparent;"));
    return holder;
}

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

// The order of the steps matters. The client exists before connectClient uses it, and the panel is
// built before the context menu, whose parent is the list, and before the pop-up that wraps it.
// The account is asked for last, because its arrival may start a connection whose signals must
// already have their receivers.
MediaQuickPanel::MediaQuickPanel(QToolButton *mediaButton, QWidget *page)
    : QObject(page)
    , m_page(page)
    , m_mediaButton(mediaButton)
{
    m_client = new SystemControlClient(this);
    m_client->setLoginTimeout(loginTimeoutMs);
    buildPanel();
    buildContextMenu();
    connectClient();

    // The menu belongs to the button while this object belongs to the page, so either may be
    // destroyed first; that is why the methods check m_popup, m_list and m_status before use.
    m_popup = new QMenu(mediaButton);
    m_popup->setStyleSheet(QStringLiteral("QMenu { background: transparent; border: none; padding: 0px; }"));
    m_popup->setAttribute(Qt::WA_TranslucentBackground);
    auto *action = new QWidgetAction(m_popup);
    // The action takes ownership of the panel, which buildPanel creates without a parent.
    action->setDefaultWidget(m_panel);
    m_popup->addAction(action);
    mediaButton->setPopupMode(QToolButton::InstantPopup);
    mediaButton->setMenu(m_popup);
    // Each opening asks for a fresh listing, or retries the connection if there is no service.
    connect(m_popup, &QMenu::aboutToShow, this, &MediaQuickPanel::refreshMediaPanel);
    m_popup->installEventFilter(this);

    // The credentials are set before the address is applied, so that the connection it starts
    // already has them. An address that came earlier has been waiting in m_boardAddress and is
    // applied here.
    OnboardAccount::read(this, [this](const OnboardAccount &account) {
        if (m_client)
            m_client->setCredentials(account.login);
        m_accountKnown = true;
        applyBoardAddress();
    });
    // The account the operator enters later, in the configuration window:
    // the panel's next retry logs in with it.
    OnboardAccount::watch(this, [this](const OnboardAccount &account) {
        if (m_client)
            m_client->setCredentials(account.login);
    });
}

QWidget *MediaQuickPanel::panel() const
{
    return m_panel;
}

SystemControlClient *MediaQuickPanel::client() const
{
    return m_client;
}

// Builds the widgets from the top down and stores those that later methods change. The style sheet
// goes on the panel itself and reaches its children from there; the holders made by clearHolder
// keep their own, nearer one.
void MediaQuickPanel::buildPanel()
{
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("mediaQuickPanel"));
    // Has the style draw the background, so that the gradient, border and rounded corners of the
    // style sheet show on a plain QWidget.
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setMinimumWidth(340);
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    auto *header = new QWidget(m_panel);
    header->setObjectName(QStringLiteral("mediaQuickHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(12, 8, 12, 8);
    headerLayout->setSpacing(10);

    QWidget *iconHolder = clearHolder(header);
    auto *iconLayout = new QGridLayout(iconHolder);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->setSpacing(0);
    QLabel *glow = namedLabel("mediaQuickGlow", iconHolder);
    glow->setFixedSize(32, 32);
    QLabel *icon = namedLabel("mediaQuickIcon", iconHolder);
    icon->setFixedSize(18, 18);
    icon->setPixmap(QPixmap(QLatin1String(ControlConstants::mediaPanelIcon))
                        .scaled(icon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Both labels share one grid cell and so overlap; the icon was created after the glow and
    // therefore lies on top of it.
    iconLayout->addWidget(glow, 0, 0, Qt::AlignCenter);
    iconLayout->addWidget(icon, 0, 0, Qt::AlignCenter);

    QWidget *textColumn = clearHolder(header);
    auto *textLayout = new QVBoxLayout(textColumn);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(2);
    QLabel *title = namedLabel("mediaQuickTitle", textColumn);
    title->setText(QCoreApplication::translate("Control", "MEDIA"));
    QLabel *subtitle = namedLabel("mediaQuickSubtitle", textColumn);
    subtitle->setText(QCoreApplication::translate("Control", "LATEST REMOTE"));
    textLayout->addWidget(title);
    textLayout->addWidget(subtitle);

    headerLayout->addWidget(iconHolder, 0);
    headerLayout->addWidget(textColumn, 1);
    headerLayout->addStretch();

    auto *accent = new QFrame(m_panel);
    accent->setObjectName(QStringLiteral("mediaQuickAccentLine"));
    accent->setFixedHeight(3);
    accent->setFrameShape(QFrame::NoFrame);

    m_list = new QListWidget(m_panel);
    m_list->setObjectName(QStringLiteral("mediaQuickList"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(42, 42));
    m_list->setGridSize(QSize(96, 84));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setWrapping(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setFocusPolicy(Qt::StrongFocus);
    // With both scroll bars off, the files have to fit by themselves: three cells of 96 pixels
    // take 288 in width, and eight files in rows of three take three rows of 84, which is the
    // minimum height of 252 set below. A larger shownFiles or grid size needs these numbers
    // changed too.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSpacing(4);
    m_list->setUniformItemSizes(true);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setWordWrap(true);
    m_list->setMinimumHeight(252);
    // Without this policy the list does not emit customContextMenuRequested, and showContextMenu
    // is not called.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QListWidget::customContextMenuRequested, this, &MediaQuickPanel::showContextMenu);

    m_status = namedLabel("mediaQuickStatus", m_panel);
    // The onboard computer's messages end up here: text, never markup.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_status->setText(QCoreApplication::translate("Control", "No device selected"));

    m_openCard = new QToolButton(m_panel);
    m_openCard->setObjectName(QStringLiteral("mediaOpenCard"));
    m_openCard->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_openCard->setText(QCoreApplication::translate("Control", "go to media ->"));
    m_openCard->setCursor(Qt::PointingHandCursor);
    connect(m_openCard, &QToolButton::clicked, this, &MediaQuickPanel::openMediaPage);

    layout->addWidget(header);
    layout->addWidget(accent);
    layout->addWidget(m_list);
    layout->addWidget(m_status);
    layout->addWidget(m_openCard);
    m_panel->setStyleSheet(QLatin1String(panelStyle));
}

// Download and Delete are kept as members because showContextMenu enables or disables them each
// time; Refresh stays enabled, since it is also the way to retry a failed login.
void MediaQuickPanel::buildContextMenu()
{
    m_contextMenu = new QMenu(m_list);
    m_downloadAction = m_contextMenu->addAction(QCoreApplication::translate("Control", "Download"));
    m_deleteAction = m_contextMenu->addAction(QCoreApplication::translate("Control", "Delete"));
    m_contextMenu->addSeparator();
    QAction *refresh = m_contextMenu->addAction(QCoreApplication::translate("Control", "Refresh"));
    connect(m_downloadAction, &QAction::triggered, this, &MediaQuickPanel::downloadSelected);
    connect(m_deleteAction, &QAction::triggered, this, &MediaQuickPanel::deleteSelected);
    connect(refresh, &QAction::triggered, this, &MediaQuickPanel::refreshMediaPanel);
}

void MediaQuickPanel::connectClient()
{
    // A reload ends the use of the current service, which was made for the earlier session. From
    // here m_connecting holds back further reconnects until onReady, onLoginFailed or
    // onSessionExpired clears it.
    connect(m_client, &SystemControlClient::aboutToReload, this, [this] {
        m_connecting = true;
        clearList();
        showStatus(QCoreApplication::translate("Control", "Connecting..."));
        if (m_mediaService)
            m_mediaService->deleteLater();
        // deleteLater destroys the service only once control is back in the event loop, so the
        // guarded pointer is cleared by hand; otherwise a refresh in between would still send its
        // request to the old service.
        m_mediaService = nullptr;
    });
    connect(m_client, &SystemControlClient::ready, this, &MediaQuickPanel::onReady);
    connect(m_client, &SystemControlClient::loginFailed, this, &MediaQuickPanel::onLoginFailed);
    connect(m_client, &SystemControlClient::sessionExpired, this, &MediaQuickPanel::onSessionExpired);
}

void MediaQuickPanel::setMediaBoardAddress(const QString &address)
{
    // A repeated address must not empty a list that is already showing or start over.
    if (address == m_boardAddress)
        return;
    m_boardAddress = address;
    clearList();
    showStatus(address.isEmpty() ? QCoreApplication::translate("Control", "No device selected")
                                 : QCoreApplication::translate("Control", "Connecting..."));
    applyBoardAddress();
}

// Called both when the address changes and when the account arrives. It does nothing until both
// are known, so the order in which they come does not matter.
void MediaQuickPanel::applyBoardAddress()
{
    if (m_boardAddress.isEmpty() || !m_client || !m_accountKnown)
        return;
    // The client already has this board, so applying it again would only repeat the work.
    if (m_client->currentBoardIp() == m_boardAddress)
        return;
    m_client->setCurrentBoardIp(m_boardAddress);
    m_client->applyBoardIp(m_boardAddress);
}

void MediaQuickPanel::showStatus(const QString &text)
{
    if (!m_status)
        return;
    m_status->setText(text);
    // onMediaListReady hides the label while files are listed, so each new message has to show it
    // again.
    m_status->show();
}

void MediaQuickPanel::clearList()
{
    if (m_list)
        m_list->clear();
}

void MediaQuickPanel::onReady()
{
    m_connecting = false;
    // Without a session there is nothing to build a service on; the panel goes on showing that it
    // is connecting.
    if (!m_client || !m_client->session()) {
        if (m_status)
            m_status->setText(QCoreApplication::translate("Control", "Connecting..."));
        return;
    }
    // ready may come while a service is still in place; it is retired so that just one service
    // reports to this panel.
    if (m_mediaService)
        m_mediaService->deleteLater();
    m_mediaService = new MediaService(m_client->session(), this);
    connect(m_mediaService, &MediaService::listReady, this, &MediaQuickPanel::onMediaListReady);
    connect(m_mediaService, &MediaService::downloadReady, this, &MediaQuickPanel::saveDownload);
    // The signal's first argument is not needed here; only the message is passed on.
    connect(m_mediaService, &MediaService::requestError, this,
            [this](const QString &, const QString &message) { onRequestError(message); });
    refreshMediaPanel();
}

// Clearing m_connecting is what makes a retry possible: the reload has already dropped the
// service, so the next refresh reaches the reconnect branch.
void MediaQuickPanel::onLoginFailed(const QString &message)
{
    m_connecting = false;
    clearList();
    showStatus(QCoreApplication::translate("Control", "Login failed: %1").arg(message));
}

void MediaQuickPanel::onSessionExpired()
{
    m_connecting = false;
    clearList();
    showStatus(QCoreApplication::translate("Control", "Session expired"));
}

// Takes the errors of every kind of request, so a failed download also empties the list. The
// service is kept, and the next refresh lists again through it.
void MediaQuickPanel::onRequestError(const QString &message)
{
    clearList();
    showStatus(QCoreApplication::translate("Control", "Error: %1").arg(message));
}

// Only sends the request or starts the retry; the outcome comes later through onMediaListReady,
// onRequestError or the client's signals. The retry also requires that the client already has the
// panel's address: while the account is still unknown it does not, and the refresh just shows that
// the panel is waiting.
void MediaQuickPanel::refreshMediaPanel()
{
    if (!m_status || !m_list)
        return;
    if (m_boardAddress.isEmpty()) {
        clearList();
        showStatus(QCoreApplication::translate("Control", "No device selected"));
    } else if (m_mediaService) {
        showStatus(QCoreApplication::translate("Control", "Loading..."));
        m_mediaService->list(QString());
    } else {
        // Nothing is under way after a failed or abandoned login: the refresh
        // is the operator's retry.
        if (!m_connecting && m_client && m_client->currentBoardIp() == m_boardAddress)
            m_client->reconnect();
        showStatus(QCoreApplication::translate("Control", "Connecting..."));
    }
}

void MediaQuickPanel::onMediaListReady(const QList<MediaService::Entry> &entries)
{
    if (!m_list || !m_status)
        return;
    const QList<MediaService::Entry> files = MediaOrder::newestFiles(entries, shownFiles);
    // The list is rebuilt from nothing, so a refresh also drops the selection.
    m_list->clear();
    // The two icons are drawn once for each listing and shared by its items.
    const QIcon mediaIcon = glassIcon(m_list->style(), QStyle::SP_MediaPlay, m_list->iconSize());
    const QIcon fileIcon = glassIcon(m_list->style(), QStyle::SP_FileIcon, m_list->iconSize());
    for (const MediaService::Entry &file : files) {
        const QIcon &icon = MediaOrder::isMediaName(file.name) ? mediaIcon : fileIcon;
        // Giving the list as parent appends the item and hands over its ownership.
        auto *item = new QListWidgetItem(icon, file.name, m_list);
        // selectedNames reads the file name from this role and not from the displayed text, so the
        // caption could change without affecting downloads and deletions.
        item->setData(Qt::UserRole, file.name);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Each item fills its whole grid cell, which leaves room below the icon for a wrapped
        // name.
        if (m_list->gridSize().isValid())
            item->setSizeHint(m_list->gridSize());
        item->setToolTip(MediaOrder::toolTip(file));
    }
    if (files.isEmpty())
        showStatus(QCoreApplication::translate("Control", "No media found"));
    else
        m_status->hide();
}

void MediaQuickPanel::showContextMenu(const QPoint &point)
{
    if (!m_list || !m_contextMenu)
        return;
    // A right click on a selected item leaves a selection of several files as it is; an unselected
    // item under the pointer is selected first, so that the menu has something to act on.
    if (QListWidgetItem *item = m_list->itemAt(point); item && !item->isSelected())
        item->setSelected(true);
    // Without a selection or a service only Refresh can be chosen.
    const bool canAct = !m_list->selectedItems().isEmpty() && m_mediaService;
    m_downloadAction->setEnabled(canAct);
    m_deleteAction->setEnabled(canAct);
    // The point is in the coordinates of the viewport, the same ones itemAt expects, so it is
    // mapped from there and not from the list widget.
    m_contextMenu->exec(m_list->viewport()->mapToGlobal(point));
}

QStringList MediaQuickPanel::selectedNames() const
{
    QStringList names;
    if (!m_list)
        return names;
    for (const QListWidgetItem *item : m_list->selectedItems()) {
        const QString name = item->data(Qt::UserRole).toString();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// Only starts the transfer; the service's downloadReady signal leads to saveDownload, which asks
// where to keep the file.
void MediaQuickPanel::downloadSelected()
{
    if (!m_mediaService)
        return;
    const QStringList names = selectedNames();
    if (names.isEmpty())
        return;
    closePopup();
    m_mediaService->download(names);
}

// Must run as a slot of the service's signal, because it finds the service through sender().
// Exactly one of keepDownload and dropDownload is called on a service that still exists when the
// dialog is answered.
void MediaQuickPanel::saveDownload(const QString &downloaded, const QString &suggestedName)
{
    // The media service has already reduced the server's name to a plain
    // file name; the dialog starts beside the operator's other downloads.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString start = QDir(folder).filePath(suggestedName);
    // The answer may come after the panel is gone, so the lambda captures guarded pointers instead
    // of this. sender() is read now because it is valid only while the slot runs.
    QPointer<MediaQuickPanel> self(this);
    // The service that downloaded holds the file until it is kept or
    // dropped; one deleted meanwhile took its file with it.
    QPointer<MediaService> service(qobject_cast<MediaService *>(sender()));
    ControlPrompts::open(ControlPrompts::saveFile(m_page, QCoreApplication::translate("Control", "Save Media"), start),
                         [self, service, downloaded](const ControlPrompts::Reply &reply) {
                             if (!service)
                                 return;
                             // An empty path means that no target was chosen. The held file is
                             // dropped then, and also when the panel no longer exists.
                             if (!self || reply.path.isEmpty()) {
                                 service->dropDownload(downloaded);
                                 return;
                             }
                             QString error;
                             if (!service->keepDownload(downloaded, reply.path, &error))
                                 self->showStatus(QCoreApplication::translate("Control", "Error: %1").arg(error));
                         });
}

void MediaQuickPanel::deleteSelected()
{
    if (!m_mediaService || !m_list || m_list->selectedItems().isEmpty())
        return;
    // What the operator confirms is the selection shown with the question.
    const QStringList names = selectedNames();
    QPointer<MediaQuickPanel> self(this);
    ControlPrompts::open(ControlPrompts::question(m_page, QCoreApplication::translate("Control", "Delete"),
                                                  QCoreApplication::translate("Control", "Delete selected media?")),
                         [self, names](const ControlPrompts::Reply &reply) {
                             // The service is looked up again at the answer rather than captured
                             // with the question, since a reconnect in between replaces it; with
                             // no service at that moment nothing is deleted.
                             if (!self || reply.button != QMessageBox::Yes || !self->m_mediaService)
                                 return;
                             for (const QString &name : names)
                                 self->m_mediaService->remove(name);
                             // One refresh serves all the removals, after a short delay that gives
                             // the requests time to take effect. With the panel as its context,
                             // the timer does nothing if the panel is destroyed first.
                             QTimer::singleShot(refreshAfterDeleteMs, self, &MediaQuickPanel::refreshMediaPanel);
                         });
}

void MediaQuickPanel::closePopup()
{
    if (m_popup)
        m_popup->close();
}

// Waits for the Show event because aboutToShow is emitted before the menu has been placed, when
// its geometry cannot be corrected yet. The event is passed on, so the menu still handles it
// itself.
bool MediaQuickPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popup && event->type() == QEvent::Show)
        keepPopupInsideWindow();
    return QObject::eventFilter(watched, event);
}

// The menu keeps itself on the screen only: on a small screen, under a button
// near the window's edge, the panel would hang out of the program's window.
void MediaQuickPanel::keepPopupInsideWindow()
{
    const QWidget *window = m_page ? m_page->window() : nullptr;
    if (!window || !m_popup)
        return;
    // Both rectangles are in screen coordinates, since the window and the pop-up are top-level
    // widgets, and can be compared directly.
    const QRect area = window->geometry();
    QRect popup = m_popup->geometry();
    // For a window spanning x from 100 to 899 and a pop-up 340 wide at 700, the right edge is at
    // 1039; moving it to 899 puts the left edge at 560.
    if (popup.right() > area.right())
        popup.moveRight(area.right());
    if (popup.bottom() > area.bottom())
        popup.moveBottom(area.bottom());
    // Left and top are corrected after right and bottom, so that a pop-up larger than the window
    // keeps its upper left corner, with the header, in view. In the same window, one 900 wide is
    // first moved to 0 and then back to 100.
    if (popup.left() < area.left())
        popup.moveLeft(area.left());
    if (popup.top() < area.top())
        popup.moveTop(area.top());
    if (popup.topLeft() != m_popup->pos())
        m_popup->move(popup.topLeft());
}

// Closes the pop-up first, then looks for the way to the media page by object name in the main
// window; if nothing matches, the window stays as it is.
void MediaQuickPanel::openMediaPage()
{
    closePopup();
    QWidget *window = m_page ? m_page->window() : nullptr;
    if (!window)
        return;
    // Clicking the side bar's own button is preferred to switching the page directly, because
    // whatever is connected to that button then runs as if the operator had pressed it.
    if (auto *sideBar = window->findChild<QWidget *>(QStringLiteral("widgetSideBar"))) {
        sideBar->show();
        if (auto *button = sideBar->findChild<QToolButton *>(QStringLiteral("toolButtonMedia"))) {
            button->click();
            return;
        }
    }
    // Reached only when the side bar or its button is not found. The page has to be one of this
    // stack's own pages for the switch to take effect.
    auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *mediaPage = window->findChild<QWidget *>(QStringLiteral("pageMedia"));
    if (stack && mediaPage)
        stack->setCurrentWidget(mediaPage);
}
