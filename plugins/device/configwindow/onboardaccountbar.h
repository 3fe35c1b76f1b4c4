#pragma once

#include <administration/onboardaccount.h>

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The onboard computer's account in the configuration window: the API
// e-mail and password and the sudo password, as the operator enters and
// changes them, and the session's state in words that say which of them to
// check when the board refuses. The passwords are masked and never shown
// again once stored.
class OnboardAccountBar : public QWidget
{
    Q_OBJECT

public:
    explicit OnboardAccountBar(QWidget *parent = nullptr);

    void setAccount(const OnboardAccount &account);
    OnboardAccount account() const;
    // The stored account, which the store may give long after the window
    // opened: it fills the bar only while the operator has typed nothing in
    // it, and says whether it did. What the operator typed meanwhile stands.
    bool offerStoredAccount(const OnboardAccount &account);

    // The client's session, in the bar's status.
    void showConnecting();
    void showConnected();
    // REFUSED: the board refused the account; otherwise it did not answer.
    void showLoginFailed(const QString &message, bool refused);
    void showSessionExpired();

    QLabel *statusLabel() const { return m_status; }

Q_SIGNALS:
    // The operator asked to store the account and log in with it.
    void accountApplied(const OnboardAccount &account);

private:
    void setStatus(const QString &text, const QString &colour);

    QLineEdit *m_email = nullptr;
    QLineEdit *m_apiPassword = nullptr;
    QLineEdit *m_sudoPassword = nullptr;
    QPushButton *m_apply = nullptr;
    QLabel *m_status = nullptr;
};
