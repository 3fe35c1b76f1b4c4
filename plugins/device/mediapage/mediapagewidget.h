#pragma once

#include <administration/systemcontrolclient.h>

#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// What the host shows on its media page for the selected payload: the media
// explorer of the payload's onboard computer once logged in to it, and until
// then a line that says where things stand ("No device selected",
// "Connecting...", a failed login, an expired session). It logs in with the
// onboard account, which it is given once read from the credential store: a
// board chosen before that waits for it.
class MediaPageWidget : public QWidget
{
    Q_OBJECT

public:
    // A board that does not answer a login for this long is told as such.
    static constexpr int loginTimeoutMs = 10000;

    explicit MediaPageWidget(QWidget *parent = nullptr);

    SystemControlClient *client() const { return m_client; }
    QLabel *statusLabel() const { return m_label; }
    // The media explorer shown, null while the line is.
    QWidget *content() const { return m_content; }

    // The onboard account, read from the store or entered later: another
    // account logs in to the selected board again.
    void setCredentials(const SystemControlClient::Credentials &credentials);

    // The board of the selected payload; empty when none is selected.
    void setBoardAddress(const QString &address);

private:
    void clearContent();
    void showStatus(const QString &text);
    void onReady();
    void applyBoard(const QString &address);

    QVBoxLayout *m_layout = nullptr;
    QLabel *m_label = nullptr;
    QPointer<SystemControlClient> m_client;
    QPointer<QWidget> m_content;
    SystemControlClient::Credentials m_credentials;
    bool m_hasCredentials = false;
    // A login under way for the client's board: the same board chosen again
    // waits for it rather than starting another.
    bool m_connecting = false;
    // The selected payload's board, kept while the account is not known.
    QString m_boardAddress;
};
