/*
 * Drives the sign-up and log-in dialogs with key and mouse events, as an operator would, then
 * checks three things: the prompts raised, the accounts stored and who is logged in. The accounts
 * live in the file at UserRepository::defaultFilePath() and the session in the UserAccess
 * singleton; both outlast a case, so init() clears them before each one. Questions of the shell go
 * to a handler that records them and answers Ok at once, which lets a case check the result right
 * after its click. Where a click opens a modal dialog, the whenModal callback must be set up
 * before the click, because the click returns only once that dialog is closed.
 */
#include "apptestsupport.h"

#include <accounts/useraccess.h>
#include <accounts/userrepository.h>
#include <app/pages/adminapprovaldialog.h>
#include <app/pages/loginmenu.h>
#include <app/pages/signupdialog.h>
#include <app/shellprompts.h>

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// The parts of a request that the cases compare; the buttons offered are not kept.
struct Prompt
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// One fixed salt for every account written by quickAccount. It goes both into the hash and into
// the stored record, and the two must agree or the right password would not match.
const QString quickSalt = QStringLiteral("0f0e0d0c0b0a09080706050403020100");

// An account written straight into the file with a small iteration count,
// so that logging in stays quick.
QJsonObject quickAccount(const QString &pseudo, const QString &password, const QString &level)
{
    // The level is written as a word and read back as a number: "dev" comes back as 1 in
    // logInThroughTheMenu.
    return {{"pseudo", pseudo},   {"firstName", "First " + pseudo},
            {"lastName", "Last"}, {"image", SignUpDialog::defaultAvatar()},
            {"salt", quickSalt},  {"passwordHash", UserRepository::hashPassword(password, quickSalt, 1000)},
            {"level", level}};
}

// Replaces the whole account file, so a case must list all its accounts in one call. The file is
// closed when the function returns, so a dialog used afterwards reads complete content. A failed
// open marks the case as failed but leaves only this helper, not the case that called it.
void writeAccounts(const QJsonArray &accounts)
{
    QFile file(UserRepository::defaultFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(accounts).toJson());
}

// Replaces the text of a field by typing it, so that the dialog sees the same events as from a
// keyboard. The field is cleared first, which lets a case fill the same form twice; an empty text
// just leaves it empty.
void type(QWidget *dialog, const char *field, const QString &text)
{
    auto *edit = child<QLineEdit>(dialog, field);
    edit->clear();
    for (const QChar character : text) {
        // QTest's char form covers plain ASCII keys. Anything from 0x80 up is sent as an unknown
        // key that carries its text: the password "ééééé" of signUpRefusals takes the other branch
        // five times.
        if (character.unicode() < 0x80)
            QTest::keyClick(edit, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

// Fills the text fields and leaves level and avatar alone, so a case that does not set them gets
// the dialog's defaults. The names have default values because most cases do not depend on them.
void fillSignUp(SignUpDialog &dialog, const QString &pseudo, const QString &password, const QString &confirmation,
                const QString &first = QStringLiteral("Ada"), const QString &last = QStringLiteral("Lovelace"))
{
    type(&dialog, "lineEditPseudo", pseudo);
    type(&dialog, "lineEditFistName", first);
    type(&dialog, "lineEditLastName", last);
    type(&dialog, "lineEditPassword", password);
    type(&dialog, "lineEditPassword_2", confirmation);
}

// The click is delivered before this returns, and with the recording handler any prompt is
// answered within it. The callers therefore check prompts, store and session on the next line,
// without waiting.
void pressOk(QWidget *dialog)
{
    QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOk"), Qt::LeftButton);
}

} // namespace

class TestSignUpDialog : public QObject
{
    Q_OBJECT

private:
    // Requests in the order they were asked since init(). A case that expects several takes each
    // one out as it checks it.
    QList<Prompt> prompts;

    void recordPrompts()
    {
        // Answering inside the call keeps the dialog from waiting: no box opens and the code that
        // asked goes on at once.
        ShellPrompts::setHandler([this](const ShellPrompts::Request &request, const ShellPrompts::Answer &answer) {
            prompts.append({request.icon, request.title, request.text});
            answer({QMessageBox::Ok, QString()});
        });
    }

private Q_SLOTS:
    void initTestCase() { useProgramIdentity(); }

    // Runs before each case. An absent account file stands for a store without accounts, which is
    // what lets a first account take any level.
    void init()
    {
        // The result is ignored on purpose: there is nothing to remove when the case before wrote
        // no account.
        QFile::remove(UserRepository::defaultFilePath());
        UserAccess::instance()->logout();
        prompts.clear();
        // Set again each time because realMessageBoxIsShownAndAnswered takes the handler away.
        recordPrompts();
    }

    void logInModeShowsOnlyPseudoAndPassword()
    {
        SignUpDialog dialog(SignUpDialog::LogIn);
        dialog.show();
        // isVisible() is false for every child of a dialog that is not shown. Without showing it
        // first, the loop over the hidden fields would pass whatever the mode did.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Connexion"));
        QCOMPARE(child<QPushButton>(&dialog, "pushButtonOk")->text(), QStringLiteral("Se connecter"));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        for (const char *hidden : {"listWidgetAvatar", "lineEditFistName", "lineEditLastName", "lineEditPassword_2",
                                   "comboBoxLevel", "label6Char", "labelWarningPassword"})
            QVERIFY2(!child<QWidget>(&dialog, hidden)->isVisible(), hidden);
        for (const char *shown : {"lineEditPseudo", "lineEditPassword", "pushButtonOk", "pushButtonCancel"})
            QVERIFY2(child<QWidget>(&dialog, shown)->isVisible(), shown);
        // Masked while typed, too: someone behind the operator sees nothing.
        QCOMPARE(child<QLineEdit>(&dialog, "lineEditPassword")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(&dialog, "lineEditPassword_2")->echoMode(), QLineEdit::Password);

        // Centred on the primary screen's available area.
        QCOMPARE(dialog.frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    }

    void signUpModeShowsTheWholeForm()
    {
        SignUpDialog dialog(SignUpDialog::SignUp);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Inscription"));
        QCOMPARE(child<QPushButton>(&dialog, "pushButtonOk")->text(), QStringLiteral("Créer le compte"));
        // The mismatch warning starts hidden; confirmationDifferingInCaseIsRefused is the case
        // that brings it up.
        QVERIFY(!child<QLabel>(&dialog, "labelWarningPassword")->isVisible());
        auto *avatars = child<QListWidget>(&dialog, "listWidgetAvatar");
        // Positions 0, 3 and 18 pin the first picture, one between and the last of the 19. Each
        // item carries its resource path as user data, and that path is what an account stores as
        // its image.
        QCOMPARE(avatars->count(), 19);
        QCOMPARE(avatars->item(0)->data(Qt::UserRole).toString(), SignUpDialog::defaultAvatar());
        QCOMPARE(avatars->item(3)->data(Qt::UserRole).toString(),
                 QStringLiteral(":/Avatars/Ressources/assets/copain (1).png"));
        QCOMPARE(avatars->item(18)->data(Qt::UserRole).toString(),
                 QStringLiteral(":/Avatars/Ressources/assets/traineau.png"));
        QVERIFY(!avatars->item(0)->icon().isNull());
        // The index in this box is the level stored: 0 for a plain user, 1 for Dev, 2 for Admin.
        QCOMPARE(child<QComboBox>(&dialog, "comboBoxLevel")->count(), 3);
    }

    void logInThroughTheMenu()
    {
        writeAccounts({quickAccount("ann", "secret-1", "dev")});
        LoginMenu menu;
        menu.show();
        QSignalSpy loggedIn(&menu, &LoginMenu::loggedIn);
        // Set up ahead of the click below, which does not return while the dialog is open.
        whenModal<SignUpDialog>([](SignUpDialog *dialog) {
            QCOMPARE(dialog->mode(), SignUpDialog::LogIn);
            QCOMPARE(dialog->width(), 417);
            type(dialog, "lineEditPseudo", "ann");
            type(dialog, "lineEditPassword", "secret-1");
            pressOk(dialog);
        });
        QTest::mouseClick(child<QToolButton>(&menu, "toolButtonLogIn"), Qt::LeftButton);
        // The signal has already been sent when the click returns, so no wait is needed.
        QCOMPARE(loggedIn.count(), 1);
        QVERIFY(prompts.isEmpty());
        const User *user = UserAccess::instance()->currentUser();
        QVERIFY(user);
        QCOMPARE(user->pseudo, QStringLiteral("ann"));
        QCOMPARE(user->level, 1);
        // The menu must not keep the dialog as a child after closing it, or one more would pile up
        // with each log-in.
        QVERIFY(menu.findChildren<SignUpDialog *>().isEmpty());
    }

    void cancelLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("sign up") << "toolButtonSignIn";
        QTest::newRow("log in") << "toolButtonLogIn";
    }

    // Both buttons of the menu open the same dialog class in a different mode; cancelling must
    // leave no signal, no prompt and no session in either.
    void cancelLeavesEverythingAsItWas()
    {
        QFETCH(QString, button);
        LoginMenu menu;
        menu.show();
        QSignalSpy loggedIn(&menu, &LoginMenu::loggedIn);
        whenModal<SignUpDialog>([](SignUpDialog *dialog) {
            QTest::mouseClick(child<QPushButton>(dialog, "pushButtonCancel"), Qt::LeftButton);
        });
        QTest::mouseClick(menu.findChild<QToolButton *>(button), Qt::LeftButton);
        QCOMPARE(loggedIn.count(), 0);
        QVERIFY(prompts.isEmpty());
        QCOMPARE(UserAccess::instance()->currentUser(), nullptr);
    }

    void logInFailures_data()
    {
        QTest::addColumn<QString>("pseudo");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString missing = QStringLiteral("Veuillez saisir le pseudo et le mot de passe.");
        // An unknown pseudo and a wrong password share this text, so the operator cannot tell from
        // it whether the pseudo exists.
        const QString wrong = QStringLiteral("Pseudo ou mot de passe incorrect.");
        QTest::newRow("no pseudo") << ""
                                   << "secret-1" << int(QMessageBox::Warning) << "Champs manquants" << missing;
        QTest::newRow("no password") << "ann"
                                     << "" << int(QMessageBox::Warning) << "Champs manquants" << missing;
        QTest::newRow("wrong password") << "ann"
                                        << "secret-2" << int(QMessageBox::Critical) << "Échec connexion" << wrong;
        // Pseudos are matched with their case: "Ann" does not find the account "ann".
        QTest::newRow("pseudo in another case")
            << "Ann"
            << "secret-1" << int(QMessageBox::Critical) << "Échec connexion" << wrong;
        // The pseudo is not trimmed before the look-up, so "ann " with its space is refused too.
        QTest::newRow("pseudo with a space") << "ann "
                                             << "secret-1" << int(QMessageBox::Critical) << "Échec connexion" << wrong;
    }

    void logInFailures()
    {
        QFETCH(QString, pseudo);
        QFETCH(QString, password);
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // The same account serves every row, so the outcome depends on the typed text alone.
        writeAccounts({quickAccount("ann", "secret-1", "user")});
        SignUpDialog dialog(SignUpDialog::LogIn);
        dialog.show();
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        type(&dialog, "lineEditPseudo", pseudo);
        type(&dialog, "lineEditPassword", password);
        pressOk(&dialog);
        // Exactly one prompt: a missing field must stop the attempt before the password check can
        // add a second message.
        QCOMPARE(prompts.size(), 1);
        QCOMPARE(int(prompts.first().icon), icon);
        QCOMPARE(prompts.first().title, title);
        QCOMPARE(prompts.first().text, text);
        QCOMPARE(accepted.count(), 0);
        // The dialog stays open after a refusal, so the operator can correct the entry.
        QVERIFY(dialog.isVisible());
        QCOMPARE(UserAccess::instance()->currentUser(), nullptr);
    }

    void realMessageBoxIsShownAndAnswered()
    {
        // An empty handler brings back the real message box, which the other cases replace by the
        // recorder.
        ShellPrompts::setHandler({});
        SignUpDialog dialog(SignUpDialog::LogIn);
        dialog.show();
        type(&dialog, "lineEditPseudo", "nobody");
        type(&dialog, "lineEditPassword", "whatever");
        QString seen;
        // The box blocks inside pressOk, so the callback that closes it has to be waiting
        // beforehand.
        whenModal<QMessageBox>([&seen](QMessageBox *box) {
            seen = box->windowTitle() + QLatin1Char('|') + box->text();
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        pressOk(&dialog);
        // If no box had appeared, seen would still be empty and this would fail, so it also proves
        // that the callback ran.
        QCOMPARE(seen, QStringLiteral("Échec connexion|Pseudo ou mot de passe incorrect."));
        QVERIFY(dialog.isVisible());
    }

    void confirmationDifferingInCaseIsRefused()
    {
        SignUpDialog dialog(SignUpDialog::SignUp);
        dialog.show();
        // The two entries differ only in the first letter, S against s: the comparison must
        // respect case.
        fillSignUp(dialog, "bob", "Secret-9", "secret-9");
        pressOk(&dialog);
        // A mismatch is shown by the label in the form, not by a prompt, and nothing is stored.
        QVERIFY(child<QLabel>(&dialog, "labelWarningPassword")->isVisible());
        QVERIFY(prompts.isEmpty());
        QVERIFY(UserRepository().pseudos().isEmpty());
    }

    void emptyNamesGetARedBorderUntilFilled()
    {
        SignUpDialog dialog(SignUpDialog::SignUp);
        dialog.show();
        // The empty first name is the only gap in the form, so the border must appear on that
        // field and on no other.
        fillSignUp(dialog, "bob", "secret-9", "secret-9", QString());
        pressOk(&dialog);
        QCOMPARE(child<QLineEdit>(&dialog, "lineEditFistName")->styleSheet(),
                 QStringLiteral("border:2px solid #8B3B3B"));
        for (const char *filled : {"lineEditPseudo", "lineEditLastName", "lineEditPassword", "lineEditPassword_2"})
            QCOMPARE(child<QLineEdit>(&dialog, filled)->styleSheet(), QString());
        QVERIFY(UserRepository().pseudos().isEmpty());

        type(&dialog, "lineEditFistName", "Bob");
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        // Second press on the same dialog: the border has to go once the field is filled, and the
        // account is created without opening a new form.
        pressOk(&dialog);
        QCOMPARE(child<QLineEdit>(&dialog, "lineEditFistName")->styleSheet(), QString());
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(UserRepository().pseudos(), QStringList {"bob"});
        // Signing up logs in.
        QCOMPARE(UserAccess::instance()->currentUser()->pseudo, QStringLiteral("bob"));
    }

    void firstAccountTakesAnyLevelAndItsAvatar()
    {
        SignUpDialog dialog(SignUpDialog::SignUp);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        fillSignUp(dialog, "chief", "secret-9", "secret-9");
        // Asks for the highest level. With no account in the store there is no administrator who
        // could confirm, so no approval is asked for.
        child<QComboBox>(&dialog, "comboBoxLevel")->setCurrentIndex(2);

        auto *avatars = child<QListWidget>(&dialog, "listWidgetAvatar");
        QListWidgetItem *chosen = avatars->item(5);
        // The item's rectangle is in viewport coordinates; the item must be scrolled into view or
        // the click could miss it.
        avatars->scrollToItem(chosen);
        QTest::mouseClick(avatars->viewport(), Qt::LeftButton, {}, avatars->visualItemRect(chosen).center());
        QCOMPARE(avatars->currentItem(), chosen);
        // The tint marks the chosen item and item 0 stays plain, so the default picture does not
        // look selected as well.
        QCOMPARE(chosen->background().color(), QColor(110, 200, 215, 120));
        QCOMPARE(avatars->item(0)->background().style(), Qt::NoBrush);

        pressOk(&dialog);
        QVERIFY(prompts.isEmpty());
        const User stored = UserRepository().user("chief");
        QCOMPARE(stored.level, 2);
        // Item 5 of the list: its resource path went from the clicked item into the stored
        // account.
        QCOMPARE(stored.image, QStringLiteral(":/Avatars/Ressources/assets/fille.png"));
        QCOMPARE(stored.firstName, QStringLiteral("Ada"));
        QCOMPARE(UserAccess::instance()->currentUser()->level, 2);
    }

    void signUpRefusals_data()
    {
        QTest::addColumn<QString>("pseudo");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("text");
        QTest::newRow("pseudo taken") << "ann"
                                      << "secret-9"
                                      << "Ce pseudo est déjà utilisé.";
        // Five characters but ten bytes in UTF-8: a limit of six counted in bytes would let this
        // password through.
        QTest::newRow("five characters") << "newbie"
                                         << "ééééé"
                                         << "Le mot de passe doit contenir au moins 6 caractères.";
        QTest::newRow("one character") << "newbie"
                                       << "x"
                                       << "Le mot de passe doit contenir au moins 6 caractères.";
    }

    void signUpRefusals()
    {
        QFETCH(QString, pseudo);
        QFETCH(QString, password);
        QFETCH(QString, text);
        writeAccounts({quickAccount("ann", "secret-1", "admin")});
        SignUpDialog dialog(SignUpDialog::SignUp);
        dialog.show();
        // The password serves as its own confirmation, so the refusal cannot come from a mismatch.
        fillSignUp(dialog, pseudo, password, password);
        pressOk(&dialog);
        QCOMPARE(prompts.size(), 1);
        QCOMPARE(prompts.first().icon, QMessageBox::Warning);
        QCOMPARE(prompts.first().title, QStringLiteral("Inscription"));
        QCOMPARE(prompts.first().text, text);
        // The list still holds the one account written above, so a refused sign-up stores nothing.
        QCOMPARE(UserRepository().pseudos(), QStringList {"ann"});
    }

    void pseudoDifferingInCaseIsANewAccount()
    {
        writeAccounts({quickAccount("ann", "secret-1", "user")});
        SignUpDialog dialog(SignUpDialog::SignUp);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCompleter *completer = child<QLineEdit>(&dialog, "lineEditPseudo")->completer();
        QVERIFY(completer);
        type(&dialog, "lineEditPseudo", "AN");
        // The completer ignores case, unlike the accounts themselves: "AN" suggests "ann", yet
        // "Ann" is accepted below as a new pseudo.
        QCOMPARE(completer->currentCompletion(), QStringLiteral("ann"));
        fillSignUp(dialog, "Ann", "secret-9", "secret-9");
        pressOk(&dialog);
        QVERIFY(prompts.isEmpty());
        // Capitals sort ahead of small letters, so "Ann" comes first although "ann" was stored
        // earlier.
        QCOMPARE(UserRepository().pseudos(), QStringList({"Ann", "ann"}));
        // No avatar picked: the default picture.
        QCOMPARE(UserRepository().user("Ann").image, SignUpDialog::defaultAvatar());
        // The level box was not touched, and its first entry is the plain user.
        QCOMPARE(UserRepository().user("Ann").level, 0);
    }

    void privilegedAccountsNeedAnAdministrator_data()
    {
        QTest::addColumn<QString>("adminPseudo");
        QTest::addColumn<QString>("adminPassword");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("created");
        QTest::addColumn<bool>("refusalShown");
        QTest::newRow("administrator confirms") << "root"
                                                << "root-pass" << false << true << false;
        QTest::newRow("wrong password") << "root"
                                        << "nope" << false << false << true;
        // The password is right for this account; the refusal is due to its level.
        QTest::newRow("a developer cannot confirm") << "dev"
                                                    << "dev-pass" << false << false << true;
        // Cancelling is not a refusal: no account is created and no message follows.
        QTest::newRow("cancelled") << ""
                                   << "" << true << false << false;
    }

    void privilegedAccountsNeedAnAdministrator()
    {
        QFETCH(QString, adminPseudo);
        QFETCH(QString, adminPassword);
        QFETCH(bool, cancel);
        QFETCH(bool, created);
        QFETCH(bool, refusalShown);
        // With accounts already in the store, the freedom of the first account no longer applies
        // and the approval dialog must appear.
        writeAccounts({quickAccount("root", "root-pass", "admin"), quickAccount("dev", "dev-pass", "dev")});

        SignUpDialog dialog(SignUpDialog::SignUp);
        dialog.show();
        fillSignUp(dialog, "newdev", "secret-9", "secret-9");
        // Index 1 is Dev: the level below administrator needs a confirmation as well.
        child<QComboBox>(&dialog, "comboBoxLevel")->setCurrentIndex(1);
        // Tells whether the approval dialog opened at all. Without it, the rows that expect no
        // account could pass for an unrelated reason.
        bool asked = false;
        // The callback refers to local variables of the case; they are still alive because it runs
        // inside pressOk.
        whenModal<AdminApprovalDialog>([&](AdminApprovalDialog *approval) {
            asked = true;
            if (cancel) {
                QTest::mouseClick(child<QPushButton>(approval, "pushButtonCancel"), Qt::LeftButton);
                return;
            }
            type(approval, "lineEditAdminPseudo", adminPseudo);
            type(approval, "lineEditAdminPassword", adminPassword);
            QTest::mouseClick(child<QPushButton>(approval, "pushButtonConfirm"), Qt::LeftButton);
        });
        pressOk(&dialog);
        QVERIFY(asked);
        QCOMPARE(UserRepository().pseudos().contains("newdev"), created);
        if (created)
            QCOMPARE(UserRepository().user("newdev").level, 1);
        // One message for a refused confirmation, none when it succeeds or is cancelled.
        QCOMPARE(prompts.size(), refusalShown ? 1 : 0);
        if (refusalShown) {
            QCOMPARE(prompts.first().icon, QMessageBox::Critical);
            QCOMPARE(prompts.first().text, QStringLiteral("Confirmation administrateur refusée."));
        }
        // The administrator who confirmed is not the one logged in.
        if (created)
            QCOMPARE(UserAccess::instance()->currentUser()->pseudo, QStringLiteral("newdev"));
    }

    // Enter runs the dialog's own action from the field the operator typed
    // last; Escape cancels without a word.
    void enterAndEscape_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("log in, Enter") << int(SignUpDialog::LogIn) << int(Qt::Key_Return) << true;
        // Qt reports the keypad's Enter as a key of its own, different from Key_Return, so it
        // needs its own row.
        QTest::newRow("log in, keypad Enter") << int(SignUpDialog::LogIn) << int(Qt::Key_Enter) << true;
        QTest::newRow("log in, Escape") << int(SignUpDialog::LogIn) << int(Qt::Key_Escape) << false;
        QTest::newRow("sign up, Enter") << int(SignUpDialog::SignUp) << int(Qt::Key_Return) << true;
        QTest::newRow("sign up, Escape") << int(SignUpDialog::SignUp) << int(Qt::Key_Escape) << false;
    }

    void enterAndEscape()
    {
        QFETCH(int, mode);
        QFETCH(int, key);
        QFETCH(bool, accepted);
        writeAccounts({quickAccount("ann", "secret-1", "user")});
        const bool signingUp = mode == SignUpDialog::SignUp;
        LoginMenu menu;
        menu.show();
        QSignalSpy loggedIn(&menu, &LoginMenu::loggedIn);
        whenModal<SignUpDialog>([&](SignUpDialog *dialog) {
            if (signingUp) {
                fillSignUp(*dialog, "zed", "secret-9", "secret-9");
            } else {
                type(dialog, "lineEditPseudo", "ann");
                type(dialog, "lineEditPassword", "secret-1");
            }
            // The key goes to the last field filled in the current mode, not to a button: the
            // dialog has to act on it from there.
            QLineEdit *last = child<QLineEdit>(dialog, signingUp ? "lineEditPassword_2" : "lineEditPassword");
            last->setFocus();
            QTest::keyClick(last, Qt::Key(key));
        });
        QTest::mouseClick(child<QToolButton>(&menu, signingUp ? "toolButtonSignIn" : "toolButtonLogIn"),
                          Qt::LeftButton);
        QVERIFY(prompts.isEmpty());
        QCOMPARE(loggedIn.count(), accepted ? 1 : 0);
        const User *user = UserAccess::instance()->currentUser();
        // Without a session the pseudo compared is an empty string. With Enter it is "zed" after a
        // sign-up and "ann" after a log-in; with Escape it is empty in both modes.
        QCOMPARE(user ? user->pseudo : QString(), accepted ? QString(signingUp ? "zed" : "ann") : QString());
        // Only an accepted sign-up adds an account; the three other outcomes leave "ann" alone in
        // the store.
        QCOMPARE(UserRepository().pseudos(), accepted && signingUp ? QStringList({"ann", "zed"}) : QStringList {"ann"});
    }

    // A store that cannot be read still holds accounts: it takes no
    // unconfirmed administrator, and the operator learns where it went.
    void unreadableStore()
    {
        const QString path = UserRepository::defaultFilePath();
        {
            // The inner block closes the file, so its content is written out before the first
            // dialog reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // JSON cut off after its first field: the file exists and is not empty, but it cannot
            // be parsed.
            file.write("[{\"pseudo\": \"root\", ");
        }
        // The prompts show the path with the platform's own separators, so the expected text needs
        // the same form.
        const QString named = QDir::toNativeSeparators(path);

        SignUpDialog login(SignUpDialog::LogIn);
        login.show();
        type(&login, "lineEditPseudo", "root");
        type(&login, "lineEditPassword", "whatever");
        pressOk(&login);
        QCOMPARE(prompts.size(), 1);
        // Taking the prompt out leaves the list empty, so the next attempt can again be checked
        // for exactly one.
        QCOMPARE(
            prompts.takeFirst().text,
            QStringLiteral("Le fichier des comptes %1 est illisible. Aucun compte ne peut être vérifié.").arg(named));

        SignUpDialog admin(SignUpDialog::SignUp);
        admin.show();
        fillSignUp(admin, "mallory", "secret-9", "secret-9");
        // Asks for an administrator. An absent file would allow this, as in
        // firstAccountTakesAnyLevelAndItsAvatar; an unreadable one must not.
        child<QComboBox>(&admin, "comboBoxLevel")->setCurrentIndex(2);
        pressOk(&admin);
        QCOMPARE(prompts.size(), 1);
        QCOMPARE(prompts.first().icon, QMessageBox::Critical);
        QCOMPARE(prompts.takeFirst().text,
                 QStringLiteral("Le fichier des comptes %1 est illisible. "
                                "Aucun administrateur ne peut confirmer un compte Dev ou Admin.")
                     .arg(named));
        QCOMPARE(UserAccess::instance()->currentUser(), nullptr);
        QVERIFY(admin.isVisible());

        // A plain user needs no confirmation, so this sign-up succeeds: the broken file is kept
        // under another name and a new store starts with this one account.
        SignUpDialog plain(SignUpDialog::SignUp);
        plain.show();
        fillSignUp(plain, "ursula", "secret-9", "secret-9");
        pressOk(&plain);
        const QStringList aside =
            QDir(QFileInfo(path).path()).entryList({QStringLiteral("users.json.unreadable-*")}, QDir::Files);
        // One copy after three attempts: the file was set aside a single time.
        QCOMPARE(aside.size(), 1);
        QCOMPARE(prompts.size(), 1);
        QCOMPARE(prompts.first().icon, QMessageBox::Warning);
        // The warning must name the copy itself, with the ending it was given, so that the
        // operator can find it.
        QVERIFY2(prompts.first().text.contains(QDir::toNativeSeparators(QFileInfo(path).dir().filePath(aside.first()))),
                 qPrintable(prompts.first().text));
        QCOMPARE(UserRepository().pseudos(), QStringList {"ursula"});
        QCOMPARE(UserAccess::instance()->currentUser()->level, 0);
        // init() removes just the account file. A copy left here would be counted by the next run,
        // which expects exactly one.
        QFile::remove(QFileInfo(path).dir().filePath(aside.first()));
    }

    void storeThatCannotBeWrittenIsReported()
    {
        // A plain file where the application-data folder should be.
        const QString folder = QFileInfo(UserRepository::defaultFilePath()).path();
        // The whole folder goes, because a plain file can take its name only when nothing else
        // holds it.
        QVERIFY(QDir(folder).removeRecursively());
        {
            // Opening for writing creates an empty file under the folder's name; no account file
            // can then be created below that path.
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        SignUpDialog dialog(SignUpDialog::SignUp);
        dialog.show();
        fillSignUp(dialog, "bob", "secret-9", "secret-9");
        pressOk(&dialog);
        // The folder is put back ahead of the checks, since a failing check leaves the function at
        // once and would leave the plain file in place, where writeAccounts could no longer write.
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().mkpath(folder));

        QCOMPARE(prompts.size(), 1);
        QCOMPARE(prompts.first().icon, QMessageBox::Critical);
        QCOMPARE(prompts.first().title, QStringLiteral("Inscription"));
        // The operator is told what could not be written, not "internal error".
        QVERIFY2(prompts.first().text.contains(QDir::toNativeSeparators(folder)), qPrintable(prompts.first().text));
        QVERIFY(prompts.first().text.contains(QStringLiteral("Les comptes n'ont pas pu être enregistrés.")));
        // Signing up normally logs in; when the account could not be stored, no session may start,
        // and the form stays open for another try.
        QCOMPARE(UserAccess::instance()->currentUser(), nullptr);
        QVERIFY(dialog.isVisible());
    }
};

// Provides main() with the application object that widgets need. The include below is required
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestSignUpDialog)
#include "tst_signupdialog.moc"
