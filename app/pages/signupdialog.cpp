/*
 * Checks what the operator typed and reaches accept() only through logInAs(). The OK button builds
 * a repository for that click and goes to logIn() or signUp() by the mode fixed at construction. A
 * sign-up passes its checks in order (free pseudo, matching passwords, filled fields, password
 * length, approval for a higher level), stores the account, then authenticates with it to obtain
 * the User that logInAs() hands to UserAccess. A check that fails leaves the dialog open for
 * another try.
 */
#include "signupdialog.h"
#include "ui_signupdialog.h"

#include "adminapprovaldialog.h"
#include <accounts/useraccess.h>
#include <accounts/userrepository.h>
#include <app/appconstants.h>
#include <app/shellprompts.h>

#include <QCompleter>
#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QScreen>

namespace {

const QString avatarFolder = QLatin1String(AppConstants::avatarFolder);
const QString errorBorder = QStringLiteral("border:2px solid #8B3B3B");
// Indexed by the row of the level box, clamped to 0..2, so the order here must be that of the
// rows: row 2 stores "admin".
const char *const levelWords[] = {"user", "dev", "admin"};

} // namespace

QString SignUpDialog::defaultAvatar()
{
    return QLatin1String(AppConstants::defaultAvatar);
}

SignUpDialog::SignUpDialog(Mode mode, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SignUpDialog)
    , m_mode(mode)
{
    ui->setupUi(this);
    ui->labelWarningPassword->hide();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    QListWidget *avatars = ui->listWidgetAvatar;
    avatars->setViewMode(QListView::IconMode);
    avatars->setIconSize(QSize(120, 120));
    avatars->setGridSize(QSize(130, 130));
    avatars->setSpacing(15);
    avatars->setResizeMode(QListView::Adjust);
    avatars->setUniformItemSizes(true);
    avatars->setDragEnabled(false);
    avatars->setMovement(QListView::Static);
    avatars->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    avatars->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const bool signingUp = m_mode == SignUp;
    if (signingUp)
        fillAvatars();

    // These fields belong to sign-up alone. At log-in they are hidden, not removed, so code that
    // walks the line edits has to test their visibility.
    for (QWidget *widget : {static_cast<QWidget *>(ui->listWidgetAvatar), static_cast<QWidget *>(ui->lineEditFistName),
                            static_cast<QWidget *>(ui->lineEditLastName), static_cast<QWidget *>(ui->label6Char),
                            static_cast<QWidget *>(ui->lineEditPassword_2), static_cast<QWidget *>(ui->comboBoxLevel)})
        widget->setVisible(signingUp);
    setWindowTitle(signingUp ? tr("Inscription") : tr("Connexion"));
    ui->pushButtonOk->setText(signingUp ? tr("Créer le compte") : tr("Se connecter"));

    const QStringList known = UserRepository().pseudos();
    auto *completer = new QCompleter(known, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    ui->lineEditPseudo->setCompleter(completer);

    // Enter runs the dialog's own action (create the account, log in) from
    // any field; Escape cancels, as in every dialog.
    ui->pushButtonOk->setAutoDefault(true);
    ui->pushButtonOk->setDefault(true);
    // An auto-default button takes over Enter while it has the focus; with this off, Enter on
    // Cancel does not cancel.
    ui->pushButtonCancel->setAutoDefault(false);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

SignUpDialog::~SignUpDialog()
{
    delete ui;
}

void SignUpDialog::fillAvatars()
{
    const QDir folder(avatarFolder);
    const QStringList files = folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        // entryList() returns bare file names, so the folder is put back in front. The full path
        // travels in Qt::UserRole, from where signUp() takes it as the account's "image".
        const QString path = avatarFolder + QLatin1Char('/') + file;
        const QPixmap picture = QPixmap(path).scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        auto *item = new QListWidgetItem(QIcon(picture), QString(), ui->listWidgetAvatar);
        item->setSizeHint(QSize(120, 120));
        item->setData(Qt::UserRole, path);
    }
    connect(ui->listWidgetAvatar, &QListWidget::itemClicked, this, [this](QListWidgetItem *clicked) {
        // The highlight is painted by hand, so the former one is wiped from all rows before the
        // clicked one gets its colour. It is for the eye only: signUp() reads the list's current
        // item.
        for (int row = 0; row < ui->listWidgetAvatar->count(); ++row)
            ui->listWidgetAvatar->item(row)->setBackground(QBrush());
        clicked->setBackground(QColor(110, 200, 215, 120));
    });
}

void SignUpDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The size must be settled before the centring below, which works from geometry(). On a free
    // area of 1920 x 1040 at the origin, a dialog of 417 x 500 lands at (751, 270).
    adjustSize();
    QScreen *screen = parentWidget() ? parentWidget()->window()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void SignUpDialog::on_pushButtonOk_clicked()
{
    UserRepository repository;
    const QString pseudo = ui->lineEditPseudo->text();
    const QString password = ui->lineEditPassword->text();
    // Nothing is trimmed: a pseudo or password made of spaces counts as filled in.
    if (pseudo.isEmpty() || password.isEmpty()) {
        ShellPrompts::warning(this, tr("Champs manquants"), tr("Veuillez saisir le pseudo et le mot de passe."));
        return;
    }
    if (m_mode == LogIn)
        logIn(repository, pseudo, password);
    else
        signUp(repository, pseudo, password);
}

void SignUpDialog::logIn(UserRepository &repository, const QString &pseudo, const QString &password)
{
    User user;
    if (!repository.authenticate(pseudo, password, user)) {
        // The most precise reason wins: the repository's own error, then an unreadable store, and
        // only when neither applies the message about a wrong pseudo or password.
        QString reason = repository.errorString();
        if (reason.isEmpty() && repository.isUnreadable())
            reason = unreadableStore(repository) + QLatin1Char(' ') + tr("Aucun compte ne peut être vérifié.");
        ShellPrompts::critical(this, tr("Échec connexion"),
                               reason.isEmpty() ? tr("Pseudo ou mot de passe incorrect.") : reason);
        return;
    }
    logInAs(user);
}

void SignUpDialog::signUp(UserRepository &repository, const QString &pseudo, const QString &password)
{
    // The comparison is exact and respects case, unlike the completer, which offers "Anna" to
    // someone typing "anna".
    if (repository.pseudos().contains(pseudo)) {
        ShellPrompts::warning(this, tr("Inscription"), tr("Ce pseudo est déjà utilisé."));
        return;
    }
    if (ui->lineEditPassword_2->text() != password) {
        ui->labelWarningPassword->show();
        return;
    }
    ui->labelWarningPassword->hide();

    // The loop goes on after the first empty field so that one click marks them all; a field
    // filled in since the last try loses its border.
    bool anyEmpty = false;
    const QList<QLineEdit *> fields = findChildren<QLineEdit *>();
    for (QLineEdit *field : fields) {
        if (!field->isVisibleTo(this))
            continue;
        const bool empty = field->text().isEmpty();
        field->setStyleSheet(empty ? errorBorder : QString());
        anyEmpty = anyEmpty || empty;
    }
    if (anyEmpty)
        return;

    // Counts Unicode characters, not QString's UTF-16 units: three letters and two emoji outside
    // the basic plane make 7 units but 5 characters, and are refused.
    if (password.toUcs4().size() < minimumPasswordLength) {
        ShellPrompts::warning(this, tr("Inscription"), tr("Le mot de passe doit contenir au moins 6 caractères."));
        return;
    }

    // An account above "User" needs an administrator's word, unless it is
    // the very first account. A store that cannot be read is not a new one:
    // its accounts may still be restored.
    const int levelIndex = qBound(0, ui->comboBoxLevel->currentIndex(), 2);
    // Stays in force for a plain user and for the first account, so addUser() learns that nobody
    // vouched for the level. Approved is set in one place, after approvedByAdministrator()
    // returned true.
    UserRepository::Privilege privilege = UserRepository::Privilege::FirstAccountOnly;
    if (levelIndex > User::UserLevel && repository.holdsAccounts()) {
        if (repository.isUnreadable()) {
            ShellPrompts::critical(this, tr("Inscription"),
                                   unreadableStore(repository) + QLatin1Char(' ')
                                       + tr("Aucun administrateur ne peut confirmer un compte Dev ou Admin."));
            return;
        }
        if (!approvedByAdministrator(repository))
            return;
        privilege = UserRepository::Privilege::Approved;
    }

    // Null when no picture was picked; the account then gets defaultAvatar().
    const QListWidgetItem *avatar = ui->listWidgetAvatar->currentItem();
    const QJsonObject account {
        {QStringLiteral("pseudo"), pseudo},
        {QStringLiteral("password"), password},
        {QStringLiteral("firstName"), ui->lineEditFistName->text()},
        {QStringLiteral("lastName"), ui->lineEditLastName->text()},
        {QStringLiteral("level"), QLatin1String(levelWords[levelIndex])},
        {QStringLiteral("image"), avatar ? avatar->data(Qt::UserRole).toString() : defaultAvatar()},
    };
    User user;
    // The order matters: authenticate() can only find the account once addUser() has stored it,
    // and it fills the User needed for the log-in. If addUser() fails, authenticate() is not
    // tried.
    if (!repository.addUser(account, privilege) || !repository.authenticate(pseudo, password, user)) {
        const QString reason = repository.errorString();
        ShellPrompts::critical(this, tr("Inscription"),
                               reason.isEmpty() ? tr("Erreur interne durant l’enregistrement.") : reason);
        return;
    }
    // The account exists by now, so this is a notice and not a failure: the log-in follows once it
    // is closed.
    if (!repository.setAsidePath().isEmpty()) {
        ShellPrompts::warning(this, tr("Inscription"),
                              tr("Le fichier des comptes était illisible : il a été mis de côté sous %1, "
                                 "et un nouveau fichier a été commencé.")
                                  .arg(QDir::toNativeSeparators(repository.setAsidePath())));
    }
    logInAs(user);
}

void SignUpDialog::logInAs(const User &user)
{
    // A false return is reported but does not hold the dialog back: it is accepted either way.
    if (!UserAccess::instance()->login(user))
        ShellPrompts::warning(this, windowTitle(), UserAccess::unsavedSessionText());
    accept();
}

QString SignUpDialog::unreadableStore(const UserRepository &repository)
{
    return tr("Le fichier des comptes %1 est illisible.").arg(QDir::toNativeSeparators(repository.filePath()));
}

// Checks the administrator against the same repository the new account will go into. A cancelled
// approval returns false without a message; wrong credentials, or a valid account of any other
// level, Dev included, are refused with one. The administrator is not logged in by this.
bool SignUpDialog::approvedByAdministrator(UserRepository &repository)
{
    AdminApprovalDialog approval(this);
    if (approval.exec() != QDialog::Accepted)
        return false;
    User administrator;
    if (!repository.authenticate(approval.pseudo(), approval.password(), administrator)
        || administrator.level != User::AdministratorLevel) {
        ShellPrompts::critical(this, tr("Inscription"), tr("Confirmation administrateur refusée."));
        return false;
    }
    return true;
}
