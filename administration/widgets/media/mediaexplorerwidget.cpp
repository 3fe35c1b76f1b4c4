/*
 * Shows one remote folder at a time, as tiles or as a table, and turns clicks, menu actions, the
 * clipboard and drops into calls on the media service. Navigation sets the current path and
 * requests a listing; the answer arrives later through onListReady, which fills both views
 * together. Actions work on the selection of the view being shown, whose items carry the entry's
 * name and folder flag as data. Prompts answer through callbacks, so what an action needs is
 * captured when the prompt opens. Downloads go through a queue owned by the widget.
 */
#include "mediaexplorerwidget.h"

#include "explorericons.h"
#include "exploreritemdelegate.h"
#include "mediadownloadqueue.h"

#include <administration/widgets/adminprompts.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMimeData>
#include <QNetworkReply>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The views have a dark face of their own for their white names: behind them
// lies the shell's page, light in the light theme.
const char *const explorerStyleSheet = R"(
QWidget#MediaExplorerWidget { background: transparent; }
QWidget#MediaExplorerWidget QWidget#mediaCard {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgba(15, 26, 35, 210),
                                stop:0.5 rgba(20, 31, 42, 205), stop:1 rgba(11, 17, 23, 215));
    border: 1px solid rgba(110, 200, 215, 90); border-radius: 20px; }
QWidget#MediaExplorerWidget QWidget#mediaHeader {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgba(10, 16, 22, 235), stop:1 rgba(20, 30, 38, 235));
    border: 1px solid rgba(110, 200, 215, 80); border-radius: 12px; }
QWidget#MediaExplorerWidget QLabel#mediaGlow {
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 rgba(110, 200, 215, 180),
                                stop:0.65 rgba(110, 200, 215, 45), stop:1 rgba(110, 200, 215, 0));
    border-radius: 22px; }
QWidget#MediaExplorerWidget QLabel#mediaTitle { color: #DCE7EE; font-size: 13px; letter-spacing: 3px; font-weight: 600; }
QWidget#MediaExplorerWidget QLabel#mediaSubtitle { color: #8FA7B6; font-size: 10px; letter-spacing: 2px; }
QWidget#MediaExplorerWidget QLabel#mediaStatus {
    color: #B8C4CC; background: rgba(24, 38, 50, 210); border: 1px solid rgba(110, 200, 215, 120);
    border-radius: 10px; padding: 4px 10px; font-size: 10px; letter-spacing: 2px; }
QWidget#MediaExplorerWidget QFrame#mediaAccentLine {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #6EC8D7, stop:1 #2F4F63); border-radius: 2px; }
QWidget#MediaExplorerWidget QToolBar#mediaToolbar {
    background: rgba(16, 26, 34, 235); border: 1px solid rgba(110, 200, 215, 80); border-radius: 12px;
    padding: 4px; spacing: 6px; }
QWidget#MediaExplorerWidget QToolButton {
    background: transparent; color: #B8C4CC; border: 1px solid transparent; border-radius: 8px; padding: 4px 6px; }
QWidget#MediaExplorerWidget QToolButton:hover {
    background: rgba(32, 46, 60, 200); border: 1px solid rgba(110, 200, 215, 140); }
QWidget#MediaExplorerWidget QToolButton:pressed, QWidget#MediaExplorerWidget QToolButton:checked {
    background: rgba(24, 38, 50, 220); border: 1px solid #6EC8D7; }
QWidget#MediaExplorerWidget QLineEdit#mediaPathEdit {
    background: #182632; border: 1px solid #2A4151; border-radius: 10px; padding: 6px 10px; color: #DCE7EE; }
QWidget#MediaExplorerWidget QLineEdit#mediaPathEdit:focus { border-color: #6EC8D7; }
QWidget#MediaExplorerWidget QListWidget#mediaIconView, QWidget#MediaExplorerWidget QTreeWidget#mediaListView {
    background: rgba(16, 26, 34, 235); alternate-background-color: transparent; color: #FFFFFF;
    border: 1px solid rgba(110, 200, 215, 70); border-radius: 12px; padding: 6px; }
QWidget#MediaExplorerWidget QHeaderView::section {
    background: #182632; color: #8FA7B6; border: 1px solid #2A4151; padding: 6px 8px; }
QWidget#MediaExplorerWidget QAbstractItemView::item:selected { background: rgba(110, 200, 215, 80); color: #FFFFFF; }
QWidget#MediaExplorerWidget QAbstractItemView::item:hover { background: rgba(110, 200, 215, 40); }
)";

// The last component of a remote path, as a plain name to create here.
QString localNameOf(const QString &remotePath)
{
    // Section -1 counts from the end: "music/live/a.mp3" gives "a.mp3", and a path without a slash
    // passes whole.
    return MediaService::plainFileName(remotePath.section(QLatin1Char('/'), -1));
}

// Uploading needs paths on this computer, so web links mixed into a paste or drop are left out.
// The order is kept.
QList<QUrl> localFilesOf(const QList<QUrl> &urls)
{
    QList<QUrl> local;
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            local.append(url);
    }
    return local;
}

} // namespace

MediaExplorerWidget::MediaExplorerWidget(MediaService *service, QWidget *parent)
    : QWidget(parent)
    , m_service(service)
{
    // The style sheet's rules start from this object name; changing it here alone would leave the
    // explorer unstyled.
    setObjectName(QStringLiteral("MediaExplorerWidget"));
    setAcceptDrops(true);
    setAttribute(Qt::WA_StyledBackground);
    // Must come first: it creates the actions, the views and the path field that the menu and the
    // connections below use.
    buildLayout();
    setStyleSheet(QString::fromLatin1(explorerStyleSheet));

    m_downloadAction = m_contextMenu.addAction(tr("Télécharger"));
    m_renameAction = m_contextMenu.addAction(tr("Renommer"));
    // Delete and refresh are the toolbar's own actions, so enabling or disabling them here changes
    // both places.
    m_contextMenu.addAction(m_deleteAction);
    m_contextMenu.addSeparator();
    m_contextMenu.addAction(m_refreshAction);

    // A child of this widget, which is also the parent of its dialogs, so it goes when the
    // explorer goes.
    m_downloads = new MediaDownloadQueue(service, this);

    connect(m_backAction, &QAction::triggered, this, &MediaExplorerWidget::navigateBack);
    connect(m_forwardAction, &QAction::triggered, this, &MediaExplorerWidget::navigateForward);
    connect(m_upAction, &QAction::triggered, this, &MediaExplorerWidget::navigateUp);
    connect(m_viewAction, &QAction::triggered, this, &MediaExplorerWidget::toggleView);
    connect(m_refreshAction, &QAction::triggered, this, &MediaExplorerWidget::slotRefresh);
    connect(m_copyAction, &QAction::triggered, this, &MediaExplorerWidget::slotCopy);
    connect(m_pasteAction, &QAction::triggered, this, &MediaExplorerWidget::slotPaste);
    connect(m_deleteAction, &QAction::triggered, this, &MediaExplorerWidget::slotDelete);
    connect(m_pathEdit, &QLineEdit::returnPressed, this, &MediaExplorerWidget::pathEdited);
    connect(m_iconView, &QListWidget::itemDoubleClicked, this, &MediaExplorerWidget::iconActivated);
    connect(m_listView, &QTreeWidget::itemDoubleClicked, this, &MediaExplorerWidget::listActivated);
    // The position comes in the view's coordinates, so the view is passed along for
    // showContextMenu to map it.
    connect(m_iconView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { showContextMenu(m_iconView, pos); });
    connect(m_listView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { showContextMenu(m_listView, pos); });
    connect(m_downloadAction, &QAction::triggered, this, &MediaExplorerWidget::slotDownload);
    connect(m_renameAction, &QAction::triggered, this, &MediaExplorerWidget::slotRename);
    // Without a service the widget still builds and navigates, but its views stay empty.
    if (service) {
        connect(service, &MediaService::listReady, this, &MediaExplorerWidget::onListReady);
        connect(service, &MediaService::uploadDone, this, [this] {
            // Lists the folder shown now, which may differ from the one the upload went to.
            requestListing();
            AdminPrompts::open(AdminPrompts::information(this, tr("Terminé."), tr("Import terminé.")));
        });
    }

    // Opens the root, written as an empty path, and makes it the first history entry.
    navigateTo(QString(), true);
}

MediaExplorerWidget::~MediaExplorerWidget() = default;

void MediaExplorerWidget::buildLayout()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 18, 18, 18);
    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("mediaCard"));
    // Lets a plain widget paint the background its style sheet gives it.
    card->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(card);

    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(12);
    column->addWidget(buildHeader());
    auto *accent = new QFrame(card);
    accent->setObjectName(QStringLiteral("mediaAccentLine"));
    accent->setFrameShape(QFrame::NoFrame);
    accent->setFixedHeight(3);
    column->addWidget(accent);
    // Creates m_toolbar, so it must run before the next line adds it to the column. The same holds
    // for buildViews and m_stack.
    buildToolbar();
    column->addWidget(m_toolbar);
    buildViews();
    column->addWidget(m_stack);
}

QWidget *MediaExplorerWidget::buildHeader()
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("mediaHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);

    auto *logo = new QGridLayout;
    logo->setObjectName(QStringLiteral("mediaLogoWrap"));
    logo->setContentsMargins(0, 0, 0, 0);
    logo->setSpacing(0);
    auto *glow = new QLabel(header);
    glow->setObjectName(QStringLiteral("mediaGlow"));
    glow->setFixedSize(44, 44);
    auto *icon = new QLabel(header);
    icon->setObjectName(QStringLiteral("mediaIcon"));
    icon->setFixedSize(28, 28);
    icon->setPixmap(
        QPixmap(ExplorerIcons::headerIcon).scaled(icon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Both labels share one grid cell. The icon was created after the glow and so lies on top of
    // it.
    logo->addWidget(glow, 0, 0, Qt::AlignCenter);
    logo->addWidget(icon, 0, 0, Qt::AlignCenter);
    row->addLayout(logo);

    auto *titles = new QVBoxLayout;
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(2);
    auto *title = new QLabel(tr("MEDIA EXPLORER"), header);
    title->setObjectName(QStringLiteral("mediaTitle"));
    auto *subtitle = new QLabel(tr("REMOTE STORAGE"), header);
    subtitle->setObjectName(QStringLiteral("mediaSubtitle"));
    titles->addWidget(title);
    titles->addWidget(subtitle);
    row->addLayout(titles, 1);
    row->addStretch();
    auto *badge = new QLabel(tr("REMOTE"), header);
    badge->setObjectName(QStringLiteral("mediaStatus"));
    badge->setAlignment(Qt::AlignCenter);
    row->addWidget(badge);
    return header;
}

void MediaExplorerWidget::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("mediaToolbar"));
    m_toolbar->setIconSize(QSize(18, 18));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QStyle *look = style();

    m_backAction = m_toolbar->addAction(look->standardIcon(QStyle::SP_ArrowBack), QString());
    m_forwardAction = m_toolbar->addAction(look->standardIcon(QStyle::SP_ArrowForward), QString());
    m_upAction = m_toolbar->addAction(look->standardIcon(QStyle::SP_ArrowUp), QString());
    m_toolbar->addSeparator();
    m_copyAction = m_toolbar->addAction(look->standardIcon(QStyle::SP_DialogOpenButton), tr("Copier"));
    m_copyAction->setShortcut(QKeySequence::Copy);
    m_pasteAction = m_toolbar->addAction(look->standardIcon(QStyle::SP_DialogSaveButton), tr("Coller"));
    m_pasteAction->setShortcut(QKeySequence::Paste);
    m_deleteAction = m_toolbar->addAction(look->standardIcon(QStyle::SP_TrashIcon), tr("Supprimer"));
    m_deleteAction->setShortcut(QKeySequence::Delete);
    // The widget carries the action too, so the Delete shortcut does not depend on the toolbar
    // alone.
    addAction(m_deleteAction);
    m_toolbar->addSeparator();
    m_viewAction = m_toolbar->addAction(look->standardIcon(QStyle::SP_FileDialogDetailedView), QString());
    m_refreshAction = m_toolbar->addAction(look->standardIcon(QStyle::SP_BrowserReload), tr("Rafraîchir"));
    m_toolbar->addSeparator();

    m_pathEdit = new QLineEdit(m_toolbar);
    m_pathEdit->setObjectName(QStringLiteral("mediaPathEdit"));
    m_pathEdit->setPlaceholderText(tr("Chemin distant…"));
    m_pathEdit->setClearButtonEnabled(true);
    m_pathEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(m_pathEdit);
}

void MediaExplorerWidget::buildViews()
{
    // Views do not take ownership of a delegate, so its parent frees it.
    m_delegate = new ExplorerItemDelegate(this);
    m_stack = new QStackedWidget(this);

    m_iconView = new QListWidget(m_stack);
    m_iconView->setObjectName(QStringLiteral("mediaIconView"));
    m_iconView->setViewMode(QListView::IconMode);
    m_iconView->setIconSize(QSize(64, 64));
    m_iconView->setGridSize(QSize(120, 110));
    m_iconView->setSpacing(8);
    m_iconView->setWordWrap(true);
    m_iconView->setUniformItemSizes(true);
    m_iconView->setResizeMode(QListView::Adjust);
    m_iconView->setMovement(QListView::Static);
    m_iconView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_iconView->setMouseTracking(true);
    // Makes the view emit customContextMenuRequested, which the constructor connects to
    // showContextMenu.
    m_iconView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_iconView->setItemDelegate(m_delegate);

    m_listView = new QTreeWidget(m_stack);
    m_listView->setObjectName(QStringLiteral("mediaListView"));
    m_listView->setColumnCount(4);
    m_listView->setHeaderLabels({tr("Nom"), tr("Modifié le"), tr("Type"), tr("Taille")});
    // The name takes the width that the three other columns leave after fitting their contents.
    m_listView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column)
        m_listView->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_listView->setAlternatingRowColors(true);
    m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listView->setRootIsDecorated(false);
    m_listView->setSortingEnabled(true);
    m_listView->setMouseTracking(true);
    m_listView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_listView->setItemDelegate(m_delegate);

    // The order matters: toggleView and shownView take index 0 for the tiles and 1 for the table.
    m_stack->addWidget(m_iconView);
    m_stack->addWidget(m_listView);
    m_stack->setCurrentIndex(0);
}

// The root is the empty path, so "a" stays "a" there and becomes "music/a" inside "music". Joining
// without this test would put a slash in front of names at the root.
QString MediaExplorerWidget::childPath(const QString &name) const
{
    return m_currentPath.isEmpty() ? name : m_currentPath + QLatin1Char('/') + name;
}

void MediaExplorerWidget::requestListing()
{
    if (!m_service)
        return;
    // A new request takes the place of the one before, whose answer onListReady then ignores.
    m_pendingListing = m_service->list(m_currentPath);
}

void MediaExplorerWidget::refreshLater()
{
    // Gives the changes just sent to the service some time before listing again. The timer is tied
    // to this widget and does not fire once it is destroyed.
    QTimer::singleShot(refreshDelayMs, this, &MediaExplorerWidget::slotRefresh);
}

// The common way into a folder. RECORD is true for a new destination and false for back and
// forward, which move within the history.
void MediaExplorerWidget::navigateTo(const QString &path, bool record)
{
    m_currentPath = path;
    m_pathEdit->setText(path.isEmpty() ? QStringLiteral("/") : path);
    requestListing();
    if (record) {
        // A new destination drops the entries ahead of the current one. With "", "a", "a/b" and
        // the index at 1, going to "c" leaves "", "a", "c" and the index at 2.
        m_history = m_history.mid(0, m_historyIndex + 1);
        m_history.append(path);
        m_historyIndex = int(m_history.size()) - 1;
    }
    // Set after the history has changed, since the buttons depend on the new index and length.
    m_backAction->setEnabled(m_historyIndex >= 1);
    m_forwardAction->setEnabled(m_historyIndex + 1 < m_history.size());
    m_upAction->setEnabled(!path.isEmpty());
}

void MediaExplorerWidget::navigateBack()
{
    if (m_historyIndex <= 0)
        return;
    // The index moves before navigateTo, which reads it to enable the buttons. Not recording keeps
    // the later entries for the forward button.
    --m_historyIndex;
    navigateTo(m_history.at(m_historyIndex), false);
}

void MediaExplorerWidget::navigateForward()
{
    // At the newest entry there is nothing ahead, and reading past the list's end would be out of
    // range.
    if (m_historyIndex + 1 >= m_history.size())
        return;
    ++m_historyIndex;
    navigateTo(m_history.at(m_historyIndex), false);
}

void MediaExplorerWidget::navigateUp()
{
    if (m_currentPath.isEmpty())
        return;
    // "music/live" goes to "music". Plain "music" has no slash, so the search gives -1 and the
    // root is opened. Going up is recorded like any new destination, so back returns to the
    // subfolder.
    const qsizetype slash = m_currentPath.lastIndexOf(QLatin1Char('/'));
    navigateTo(slash <= 0 ? QString() : m_currentPath.left(slash), true);
}

void MediaExplorerWidget::pathEdited()
{
    navigateTo(m_pathEdit->text(), true);
}

// Double clicks from both views end here: a folder is entered, a file is offered for download. An
// item without a name is ignored, as its path would be that of the folder itself.
void MediaExplorerWidget::activate(const QString &name, bool isFolder)
{
    if (name.isEmpty())
        return;
    if (isFolder)
        navigateTo(childPath(name), true);
    else
        downloadFiles({childPath(name)});
}

void MediaExplorerWidget::iconActivated(QListWidgetItem *it)
{
    if (it)
        activate(it->data(nameRole).toString(), it->data(folderRole).toBool());
}

// The clicked column is ignored, because the name and the folder flag are stored in column 0.
void MediaExplorerWidget::listActivated(QTreeWidgetItem *it, int)
{
    if (it)
        activate(it->data(0, nameRole).toString(), it->data(0, folderRole).toBool());
}

void MediaExplorerWidget::slotRefresh()
{
    requestListing();
}

void MediaExplorerWidget::toggleView()
{
    // Holds the state after the switch. The button then shows the icon that goes with it.
    const bool showList = m_stack->currentIndex() == 0;
    m_stack->setCurrentIndex(showList ? 1 : 0);
    m_viewAction->setIcon(
        style()->standardIcon(showList ? QStyle::SP_FileDialogListView : QStyle::SP_FileDialogDetailedView));
}

void MediaExplorerWidget::onListReady(const QList<MediaService::Entry> &entries)
{
    // Only the answer to the latest request (the service tells each reply's
    // listing once): a folder left while its listing was on the way must not
    // fill the views.
    if (!m_pendingListing || !m_service || m_service->listingReply() != m_pendingListing)
        return;

    m_iconView->clear();
    m_listView->clear();
    // With sorting on, a row could move as its texts are set, and the table would be sorted again
    // while it fills.
    m_listView->setSortingEnabled(false);
    const QLocale locale;
    for (const MediaService::Entry &entry : entries) {
        const QIcon icon = ExplorerIcons::iconForEntry(entry);
        auto *tile = new QListWidgetItem(icon, entry.name);
        // activate and selection read the name from this role, not from the displayed text.
        tile->setData(nameRole, entry.name);
        tile->setData(folderRole, entry.isDir);
        m_iconView->addItem(tile);

        auto *row = new QTreeWidgetItem(m_listView);
        row->setIcon(0, icon);
        row->setText(0, entry.name);
        row->setData(0, nameRole, entry.name);
        row->setData(0, folderRole, entry.isDir);
        row->setText(1, locale.toString(entry.mtime, QLocale::ShortFormat));
        // The folder test comes first because isMediaFile looks at the name alone.
        row->setText(2, entry.isDir ? tr("Dossier") : ExplorerIcons::isMediaFile(entry) ? tr("Média") : tr("Fichier"));
        // Two decimals: 1536 bytes reads "1.50 KiB" in an English locale.
        row->setText(3, entry.isDir ? QStringLiteral("—") : locale.formattedDataSize(entry.size, 2));
    }
    m_listView->setSortingEnabled(true);
    // Each accepted listing returns to sorting by name, whatever column the user had chosen
    // before.
    m_listView->sortByColumn(0, Qt::AscendingOrder);
}

// Each view has its own selection, so actions must ask the one on screen. The cast gives both
// branches a common type.
QAbstractItemView *MediaExplorerWidget::shownView() const
{
    return m_stack->currentIndex() == 0 ? static_cast<QAbstractItemView *>(m_iconView) : m_listView;
}

QList<MediaExplorerWidget::Selected> MediaExplorerWidget::selection() const
{
    QList<Selected> rows;
    // Gives one index per selected row, where the table would otherwise give one for each of its
    // four cells.
    const QModelIndexList indexes = shownView()->selectionModel()->selectedRows(0);
    for (const QModelIndex &index : indexes) {
        const QString name = index.data(nameRole).toString();
        // A nameless item would yield the current folder's path with a trailing slash, and a
        // delete could then be sent for it.
        if (!name.isEmpty())
            rows.append({name, childPath(name)});
    }
    return rows;
}

void MediaExplorerWidget::slotCopy()
{
    if (!m_service)
        return;
    QList<QUrl> links;
    QStringList lines;
    for (const Selected &row : selection()) {
        // Entries without a valid link are skipped, and the rest are still copied.
        const QUrl link = m_service->rawUrl(row.path);
        if (link.isValid()) {
            links.append(link);
            lines.append(link.toString(QUrl::FullyEncoded));
        }
    }
    // Leaves the clipboard as it was when there is nothing to put there.
    if (links.isEmpty())
        return;
    auto *mime = new QMimeData;
    // Offered in two forms: lines of text for editors, and a list of URLs for programs that accept
    // files or links.
    mime->setText(lines.join(QLatin1Char('\n')));
    mime->setUrls(links);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

// Shared by paste and drop. REFRESH asks for an extra delayed listing; uploadDone brings one in
// either case.
void MediaExplorerWidget::uploadLocalFiles(const QList<QUrl> &urls, bool refresh)
{
    QStringList files;
    for (const QUrl &url : localFilesOf(urls))
        files.append(url.toLocalFile());
    if (files.isEmpty() || !m_service)
        return;
    // The files go to the folder open at this moment, even if the user moves on while they are
    // sent.
    m_service->upload(files, m_currentPath);
    if (refresh)
        refreshLater();
}

void MediaExplorerWidget::slotPaste()
{
    const QMimeData *mime = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (mime && mime->hasUrls())
        uploadLocalFiles(mime->urls(), false);
}

// The rows are captured with their full paths when the question opens, so a later change of
// selection or folder does not alter what is deleted.
void MediaExplorerWidget::slotDelete()
{
    const QList<Selected> rows = selection();
    if (rows.isEmpty())
        return;
    AdminPrompts::open(
        AdminPrompts::question(this, tr("Supprimer"), tr("Voulez-vous vraiment supprimer ces éléments ?")),
        [this, guard = QPointer<MediaExplorerWidget>(this), rows](const AdminPrompts::Reply &reply) {
            // The guard is tested before the members are used, as the explorer may be gone when
            // the answer comes.
            if (!guard || reply.button != QMessageBox::Yes)
                return;
            for (const Selected &row : rows) {
                if (m_service)
                    m_service->remove(row.path);
            }
            // One listing for the whole set, after the last removal has been sent.
            refreshLater();
        });
}

void MediaExplorerWidget::slotRename()
{
    const QList<Selected> rows = selection();
    // One new name cannot serve several entries. The context menu disables the action for the same
    // reason.
    if (rows.size() != 1)
        return;
    const Selected row = rows.constFirst();
    AdminPrompts::open(AdminPrompts::textInput(this, tr("Renommer"), tr("Nouveau nom :"), row.name),
                       [this, guard = QPointer<MediaExplorerWidget>(this), row](const AdminPrompts::Reply &reply) {
                           // An empty or unchanged name sends no request.
                           if (!guard || !reply.accepted || reply.text.isEmpty() || reply.text == row.name)
                               return;
                           // Takes the entry's full path but just the text typed for the new name.
                           if (m_service)
                               m_service->rename(row.path, reply.text);
                           refreshLater();
                       });
}

void MediaExplorerWidget::slotDownload()
{
    QStringList paths;
    for (const Selected &row : selection())
        paths.append(row.path);
    if (paths.isEmpty())
        return;
    // Sent before the save prompt opens, so it announces a request and not a finished download. A
    // double click goes straight to downloadFiles and does not send it.
    Q_EMIT downloadRequested(paths);
    downloadFiles(paths);
}

// Sets the menu's actions from the selection of the view that was clicked.
void MediaExplorerWidget::showContextMenu(QAbstractItemView *view, const QPoint &pos)
{
    const bool any = view->selectionModel()->hasSelection();
    m_downloadAction->setEnabled(any);
    m_deleteAction->setEnabled(any);
    m_renameAction->setEnabled(view->selectionModel()->selectedRows(0).size() == 1);
    // exec returns once the menu has closed, so the states set above hold while it is open.
    m_contextMenu.exec(view->viewport()->mapToGlobal(pos));
    // The toolbar shares "Supprimer": it must not stay disabled because a
    // menu was once opened over nothing (it does nothing without a selection).
    m_deleteAction->setEnabled(true);
}

// Prefers the folder used last in this widget, then the system's download folder, then the home
// folder when the system names none.
QString MediaExplorerWidget::startFolder() const
{
    if (!m_lastDownloadDir.isEmpty())
        return m_lastDownloadDir;
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return downloads.isEmpty() ? QDir::homePath() : downloads;
}

// One file gets a save dialog, where the user picks the exact name. Several files get a folder
// dialog, and their names are worked out here.
void MediaExplorerWidget::downloadFiles(const QStringList &remotePaths)
{
    if (remotePaths.isEmpty())
        return;
    const QString start = startFolder();
    if (remotePaths.size() == 1) {
        const QString remote = remotePaths.constFirst();
        AdminPrompts::open(
            AdminPrompts::saveFile(this, tr("Save Media"), QDir(start).filePath(localNameOf(remote))),
            [this, guard = QPointer<MediaExplorerWidget>(this), remote](const AdminPrompts::Reply &reply) {
                // An empty path means that no file was chosen, so nothing is queued and the
                // remembered folder stays.
                if (!guard || reply.path.isEmpty())
                    return;
                const QFileInfo chosen(reply.path);
                m_lastDownloadDir = chosen.absolutePath();
                // The last value sets replaces, because the save dialog has settled what happens
                // to an existing file. The chosen name is used as it is and not reserved.
                m_downloads->enqueue({{remote, chosen.absoluteFilePath(), chosen.fileName(), true}});
            });
        return;
    }
    AdminPrompts::open(
        AdminPrompts::directory(this, tr("Select download folder"), start),
        [this, guard = QPointer<MediaExplorerWidget>(this), remotePaths](const AdminPrompts::Reply &reply) {
            if (!guard || reply.path.isEmpty())
                return;
            m_lastDownloadDir = reply.path;
            QList<MediaDownloadQueue::Job> jobs;
            for (const QString &remote : remotePaths) {
                // Reserving as the list is built takes earlier jobs into account: if "a.mp3" is
                // still waiting for this folder, a second one becomes "a_1.mp3".
                const QString target = m_downloads->reserveTarget(reply.path, localNameOf(remote));
                // The progress dialog shows the local name, including an added number. With
                // replaces false, a file that turns up in the meantime is kept.
                jobs.append({remote, target, QFileInfo(target).fileName(), false});
            }
            m_downloads->enqueue(jobs);
        });
}

// Handles a body that is already whole in memory, so it bypasses the queue. The callback holds the
// bytes until the prompt is answered.
void MediaExplorerWidget::onDownloadReady(const QByteArray &bytes, const QString &name)
{
    AdminPrompts::open(AdminPrompts::saveFile(this, tr("Enregistrer sous"), MediaService::plainFileName(name)),
                       [guard = QPointer<MediaExplorerWidget>(this), bytes](const AdminPrompts::Reply &reply) {
                           if (!guard || reply.path.isEmpty())
                               return;
                           QFile file(reply.path);
                           if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                               file.write(bytes);
                       });
}

void MediaExplorerWidget::dragEnterEvent(QDragEnterEvent *event)
{
    // Without this acceptance no drop event would follow. Web links pass here too;
    // uploadLocalFiles sorts them out at the drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MediaExplorerWidget::dropEvent(QDropEvent *event)
{
    // Uploads into the folder being shown, with the extra delayed refresh that a paste does not
    // ask for.
    if (event->mimeData()->hasUrls())
        uploadLocalFiles(event->mimeData()->urls(), true);
}
