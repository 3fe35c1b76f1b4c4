#pragma once

#include <administration/media/mediaservice.h>

#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class ExplorerItemDelegate;
class MediaDownloadQueue;
class QAbstractItemView;
class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QNetworkReply;
class QStackedWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// The onboard computer's media store as a remote file browser: history,
// an icon grid and a detailed list of the current remote folder, copy of
// direct links, paste and drop of local files (upload), deletion, rename and
// downloads with progress. All remote work goes through the media service,
// which must outlive the explorer.
class MediaExplorerWidget : public QWidget
{
    Q_OBJECT

public:
    // The roles under which every item of both views keeps its entry.
    static constexpr int nameRole = Qt::UserRole;
    static constexpr int folderRole = Qt::UserRole + 1;
    // The wait before a folder is listed again after a change was sent.
    static constexpr int refreshDelayMs = 300;

    MediaExplorerWidget(MediaService *service, QWidget *parent = nullptr);
    ~MediaExplorerWidget() override;

    QString currentPath() const { return m_currentPath; }
    QStringList history() const { return m_history; }
    int historyIndex() const { return m_historyIndex; }

    QListWidget *iconView() const { return m_iconView; }
    QTreeWidget *listView() const { return m_listView; }
    QLineEdit *pathEdit() const { return m_pathEdit; }
    QAction *backAction() const { return m_backAction; }
    QAction *forwardAction() const { return m_forwardAction; }
    QAction *upAction() const { return m_upAction; }
    QAction *viewAction() const { return m_viewAction; }
    QAction *deleteAction() const { return m_deleteAction; }
    QMenu *contextMenu() { return &m_contextMenu; }
    MediaDownloadQueue *downloads() const { return m_downloads; }

    // Starts downloading REMOTEPATHS: one file asks where to save it, several
    // ask for a folder and take free names there.
    void downloadFiles(const QStringList &remotePaths);

Q_SIGNALS:
    void downloadRequested(const QStringList &paths);

public Q_SLOTS:
    void onListReady(const QList<MediaService::Entry> &entries);
    void onDownloadReady(const QByteArray &bytes, const QString &name);
    void navigateUp();
    void navigateBack();
    void navigateForward();
    void pathEdited();
    void toggleView();
    void slotRefresh();
    void slotCopy();
    void slotPaste();
    void slotDelete();
    void slotDownload();
    void slotRename();
    void iconActivated(QListWidgetItem *it);
    void listActivated(QTreeWidgetItem *it, int col);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Selected
    {
        QString name;
        QString path;
    };

    void buildLayout();
    QWidget *buildHeader();
    void buildToolbar();
    void buildViews();
    void navigateTo(const QString &path, bool record);
    void requestListing();
    void refreshLater();
    QString childPath(const QString &name) const;
    void activate(const QString &name, bool isFolder);
    QAbstractItemView *shownView() const;
    QList<Selected> selection() const;
    void showContextMenu(QAbstractItemView *view, const QPoint &pos);
    void uploadLocalFiles(const QList<QUrl> &urls, bool refresh);
    QString startFolder() const;

    QPointer<MediaService> m_service;
    QToolBar *m_toolbar = nullptr;
    QAction *m_backAction = nullptr;
    QAction *m_forwardAction = nullptr;
    QAction *m_upAction = nullptr;
    QAction *m_viewAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_deleteAction = nullptr;
    QAction *m_refreshAction = nullptr;
    QLineEdit *m_pathEdit = nullptr;
    QStackedWidget *m_stack = nullptr;
    QListWidget *m_iconView = nullptr;
    QTreeWidget *m_listView = nullptr;
    ExplorerItemDelegate *m_delegate = nullptr;
    QStringList m_history;
    int m_historyIndex = -1;
    QString m_currentPath;
    QMenu m_contextMenu;
    QAction *m_downloadAction = nullptr;
    QAction *m_renameAction = nullptr;
    MediaDownloadQueue *m_downloads = nullptr;
    QString m_lastDownloadDir;
    // The listing last asked for: a slower answer for a folder left since
    // must not replace it.
    QPointer<QNetworkReply> m_pendingListing;
};
