#pragma once

#include <administration/media/mediaservice.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QToolButton;
class QWidget;
class SystemControlClient;

// The control page's pop-up of the onboard computer's newest media files,
// under the command overlay's media button: lists the eight newest files,
// downloads or deletes the selected ones, and leads to the main window's
// media page. It logs in through a system-control client with the account
// of the credential store, and follows the board address that the page's
// video set-up hands it. A board that does not answer is reported after a
// while; a refresh (or opening the pop-up again) then tries once more.
class MediaQuickPanel : public QObject
{
    Q_OBJECT

public:
    // Builds the pop-up on MEDIABUTTON; PAGE parents the panel's dialogs and
    // owns this object.
    MediaQuickPanel(QToolButton *mediaButton, QWidget *page);

    // The payload's address, or an empty one when no payload is selected.
    void setMediaBoardAddress(const QString &address);

    QWidget *panel() const;
    SystemControlClient *client() const;

public Q_SLOTS:
    void refreshMediaPanel();
    void onMediaListReady(const QList<MediaService::Entry> &entries);

private:
    void buildPanel();
    void buildContextMenu();
    void connectClient();
    void applyBoardAddress();
    void showStatus(const QString &text);
    void clearList();

    void onReady();
    void onLoginFailed(const QString &message);
    void onSessionExpired();
    void onRequestError(const QString &message);
    void showContextMenu(const QPoint &point);
    QStringList selectedNames() const;
    void downloadSelected();
    void saveDownload(const QString &downloaded, const QString &suggestedName);
    void deleteSelected();
    void openMediaPage();
    void closePopup();
    void keepPopupInsideWindow();
    bool eventFilter(QObject *watched, QEvent *event) override;

    QPointer<QWidget> m_page;
    QPointer<QToolButton> m_mediaButton;
    QPointer<SystemControlClient> m_client;
    QPointer<MediaService> m_mediaService;
    QPointer<QMenu> m_popup;
    QPointer<QWidget> m_panel;
    QPointer<QListWidget> m_list;
    QPointer<QLabel> m_status;
    QPointer<QToolButton> m_openCard;
    QPointer<QMenu> m_contextMenu;
    QAction *m_downloadAction = nullptr;
    QAction *m_deleteAction = nullptr;
    QString m_boardAddress;
    // The account arrives from the secret service, maybe after the first
    // address: no login is tried before it is known.
    bool m_accountKnown = false;
    // A login is under way: a refresh waits for it rather than starting
    // another.
    bool m_connecting = false;
};
