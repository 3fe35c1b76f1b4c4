/*
 * Builds a one-row form of three line edits, a button and a status label, and turns what is typed
 * there into an account value. A click, or the return key in one of the fields, emits
 * accountApplied with a fresh reading of the fields; nothing is stored or logged in here. Accounts
 * from outside go in through setAccount, directly or by way of offerStoredAccount, which first
 * checks that no field was edited. The show methods end in setStatus, which replaces the status
 * text and its colour together.
 */
#include "onboardaccountbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString okColour = QStringLiteral("#6EC8D7");
const QString waitColour = QStringLiteral("#8FA7B6");
const QString errorColour = QStringLiteral("#F08080");

QLineEdit *field(const QString &name, const QString &placeholder, bool masked, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

OnboardAccountBar::OnboardAccountBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("onboardAccountBar"));
    setStyleSheet(
        QStringLiteral("QLabel { color: #E8F0F5; }"
                       "QLineEdit { color: #E8F0F5; background: rgba(26, 42, 54, 200); border: 1px solid #2A4456;"
                       " border-radius: 6px; padding: 4px; }"
                       "QLineEdit:focus { border-color: #6EC8D7; }"
                       "QPushButton { color: #0B0E12; font-weight: 700; border-radius: 8px; padding: 5px 14px;"
                       " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #6EC8D7, stop:1 #3B6A83); }"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    auto *title = new QLabel(tr("Compte du calculateur de bord :"), this);
    m_email = field(QStringLiteral("lineEditOnboardEmail"), tr("E-mail de l’API"), false, this);
    m_apiPassword = field(QStringLiteral("lineEditOnboardApiPassword"), tr("Mot de passe de l’API"), true, this);
    m_sudoPassword = field(QStringLiteral("lineEditOnboardSudoPassword"), tr("Mot de passe sudo"), true, this);
    m_apply = new QPushButton(tr("Se connecter"), this);
    m_apply->setObjectName(QStringLiteral("pushButtonOnboardConnect"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("labelOnboardStatus"));
    // The board's refusal text is shown as it came.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(m_email, 2);
    layout->addWidget(m_apiPassword, 1);
    layout->addWidget(m_sudoPassword, 1);
    layout->addWidget(m_apply);
    layout->addWidget(m_status, 3);
    // The fields are read at the click, so the signal carries what they hold then.
    connect(m_apply, &QPushButton::clicked, this, [this] { Q_EMIT accountApplied(account()); });
    // Return goes through the button's click, not straight to the signal: while the button is
    // disabled, the key does nothing either.
    for (QLineEdit *edit : {m_email, m_apiPassword, m_sudoPassword})
        connect(edit, &QLineEdit::returnPressed, m_apply, &QPushButton::click);
}

// QLineEdit::setText clears the modified flag, so fields filled here count as untouched and a
// later offerStoredAccount may replace them.
void OnboardAccountBar::setAccount(const OnboardAccount &account)
{
    m_email->setText(account.login.email);
    m_apiPassword->setText(account.login.password);
    m_sudoPassword->setText(account.sudoPassword);
}

bool OnboardAccountBar::offerStoredAccount(const OnboardAccount &account)
{
    // One edited field keeps the stored account out of all three, so a typed e-mail is not paired
    // with a stored password. Text typed and then deleted still counts as modified.
    for (const QLineEdit *edit : {m_email, m_apiPassword, m_sudoPassword}) {
        if (edit->isModified())
            return false;
    }
    setAccount(account);
    return true;
}

OnboardAccount OnboardAccountBar::account() const
{
    OnboardAccount result;
    // Spaces around the e-mail are dropped, but the passwords are taken to the letter, since a
    // space may belong to them.
    result.login.email = m_email->text().trimmed();
    result.login.password = m_apiPassword->text();
    result.sudoPassword = m_sudoPassword->text();
    return result;
}

void OnboardAccountBar::setStatus(const QString &text, const QString &colour)
{
    m_status->setText(text);
    // Set on the label itself, this colour wins over the QLabel rule in the bar's own style sheet.
    m_status->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
}

void OnboardAccountBar::showConnecting()
{
    setStatus(tr("Connexion…"), waitColour);
}

void OnboardAccountBar::showConnected()
{
    setStatus(tr("Connecté"), okColour);
}

// An e-mail field that is empty or holds only spaces selects the first text whatever REFUSED says,
// and MESSAGE is then not shown.
void OnboardAccountBar::showLoginFailed(const QString &message, bool refused)
{
    // Which setting to look at: without an e-mail there is nothing to log in
    // with; a board that refused looks at the pair; one that did not answer
    // says nothing of it, and the address or the network is to be checked.
    if (account().login.email.isEmpty())
        setStatus(tr("Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord"),
                  errorColour);
    else if (refused)
        setStatus(tr("Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)").arg(message),
                  errorColour);
    else
        setStatus(tr("Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)").arg(message),
                  errorColour);
}

void OnboardAccountBar::showSessionExpired()
{
    setStatus(tr("Session expirée : reconnexion…"), waitColour);
}
