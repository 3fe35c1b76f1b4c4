/*
 * Drives the user menu against the process-wide UserAccess session, first through its log-out
 * button and then through the about dialog it opens. A test logs a user in, builds the menu,
 * clicks its buttons by object name and reads the labels back. Much of what the tests touch is
 * shared by the whole process: the session, the settings path, the prompt handler, the URL handler
 * and the application identity. A test that hands out references to its locals therefore takes
 * them back before it ends. The about rows overwrite the identity set in initTestCase, so a test
 * that relies on that identity has to run before them.
 */
#include "apptestsupport.h"

#include <accounts/useraccess.h>
#include <app/pages/usermenu.h>
#include <app/shellprompts.h>

#include <scratchdisk.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextDocument>
#include <QtTest>

namespace {

// Password hash, salt and level stay at their defaults, because UserAccess::login takes a ready
// User and asks for no password.
User makeUser(const QString &pseudo, const QString &first, const QString &last, const QString &image)
{
    User user;
    user.pseudo = pseudo;
    user.firstName = first;
    user.lastName = last;
    user.image = image;
    return user;
}

// A file that cannot be opened reads as empty, so a "contains" check fails on it while a negated
// one passes.
QByteArray fileContent(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parses the label's text as HTML and returns what a reader would see: "R&amp;D" comes back as
// "R&D", and tags disappear.
QString plain(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The whole visible text must match, not a part of it; the first match wins and null means that no
// label shows it.
QLabel *labelWithText(QDialog *dialog, const QString &plainText)
{
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (plain(label) == plainText)
            return label;
    }
    return nullptr;
}

// Receives the links that labels hand to the system browser.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    // Kept in order of arrival and compared as a whole list, so a link opened twice fails the test
    // as well.
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls this by its name through the meta-object system, so it must stay a
    // slot named "open" that takes one QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class TestUserMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { useProgramIdentity(); }

    // The session belongs to a singleton and outlives a test, so each one starts by ending
    // whatever the former left.
    void init() { UserAccess::instance()->logout(); }

    void showsTheLoggedInUserAndFollowsLogins()
    {
        UserAccess::instance()->login(makeUser("ann", "Ann", "Ash", ":/Avatars/Ressources/assets/fille.png"));
        UserMenu menu;
        QCOMPARE(menu.findChild<QLabel *>("labelFirstName")->text(), QStringLiteral("Ann"));
        QCOMPARE(menu.findChild<QLabel *>("labelFamilyName")->text(), QStringLiteral("Ash"));
        auto *picture = menu.findChild<QLabel *>("labelUserPicture");
        QCOMPARE(picture->pixmap().size(), QSize(80, 80));
        QVERIFY(picture->hasScaledContents());

        // The spy has to exist before the click, since it records only signals sent after its
        // creation.
        QSignalSpy loggedOut(&menu, &UserMenu::logout);
        QTest::mouseClick(menu.findChild<QPushButton *>("pushButtonLogOut"), Qt::LeftButton);
        QCOMPARE(loggedOut.count(), 1);
        QCOMPARE(UserAccess::instance()->currentUser(), nullptr);
        // Nobody logged in: the card keeps the last user.
        QCOMPARE(menu.findChild<QLabel *>("labelFirstName")->text(), QStringLiteral("Ann"));

        // Nothing is called on the menu here: it has to follow the login by itself. The image path
        // names no resource, so Ann's picture must give way to a null pixmap instead of staying
        // beside Bob's name.
        UserAccess::instance()->login(makeUser("bob", "Bob", "Birch", ":/missing.png"));
        QCOMPARE(menu.findChild<QLabel *>("labelFirstName")->text(), QStringLiteral("Bob"));
        QCOMPARE(menu.findChild<QLabel *>("labelFamilyName")->text(), QStringLiteral("Birch"));
        QVERIFY(picture->pixmap().isNull());
    }

    // The settings live on a disk that fills up: logging out still ends the
    // session in the program, the file keeps the former session whole, and
    // the operator is told that the next start brings it back.
    void logoutOnAFullDiskIsReported()
    {
        ScratchDisk disk(256 * 1024);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        // The path applies to QSettings objects created from here on. The check on the file name
        // proves that the redirection took hold before anything is written or the disk is filled.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, disk.path());
        const QString fileName = QSettings().fileName();
        QVERIFY2(fileName.startsWith(disk.path()), qPrintable(fileName));

        // The session must reach the file while there is still room, or there would be nothing for
        // the failed log-out to leave behind.
        QVERIFY(UserAccess::instance()->login(makeUser("ann", "Ann", "Ash", QString())));
        QVERIFY(fileContent(fileName).contains("ann"));
        QVERIFY(disk.fill());

        QList<ShellPrompts::Request> told;
        // Answers at once with Ok, so that no real message box waits for a click. The handler
        // holds a reference to the local list and is removed right after the log-out.
        ShellPrompts::setHandler([&told](const ShellPrompts::Request &request, const ShellPrompts::Answer &answer) {
            told << request;
            answer({QMessageBox::Ok, {}});
        });
        UserMenu menu;
        QSignalSpy loggedOut(&menu, &UserMenu::logout);
        QTest::mouseClick(menu.findChild<QPushButton *>("pushButtonLogOut"), Qt::LeftButton);
        ShellPrompts::setHandler({});

        QCOMPARE(loggedOut.count(), 1);
        QCOMPARE(UserAccess::instance()->currentUser(), nullptr);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().icon, QMessageBox::Warning);
        QVERIFY2(told.first().text.contains(fileName), qPrintable(told.first().text));
        // The failed write must not have truncated or emptied the file: the session stored before
        // the disk filled up is still there.
        QVERIFY(fileContent(fileName).contains("ann"));

        // Frees the space again, after which a login and a log-out must both be written and leave
        // no session entry in the file.
        QVERIFY(QFile::remove(QDir(disk.path()).filePath(QStringLiteral(".filler"))));
        QVERIFY(UserAccess::instance()->login(makeUser("bob", "Bob", "Birch", QString())));
        QVERIFY(UserAccess::instance()->logout());
        QVERIFY(!fileContent(fileName).contains("session"));
        // Settings objects made later must not point at the scratch disk, which goes out of scope
        // here.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    void aboutDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("shownVersion");
        QTest::addColumn<QString>("shownOwner");
        QTest::addColumn<QString>("shownDomain");
        QTest::newRow("start-up values") << "Orvanta"
                                         << "1.0.28"
                                         << "Talvek"
                                         << "talvek.fr"
                                         << "Orvanta"
                                         << "1.0.28"
                                         << "Talvek"
                                         << "talvek.fr";
        // Unescaped, "A<b>&c" would be taken for markup and read back as "A&c", so the row fails
        // if the dialog forgets to escape a value.
        QTest::newRow("markup shows literally") << "A<b>&c"
                                                << "2<3"
                                                << "R&D"
                                                << "ex.org"
                                                << "A<b>&c"
                                                << "2<3"
                                                << "R&D"
                                                << "ex.org";
        // Qt itself answers the program's file name for an empty application name.
        QTest::newRow("fallbacks") << ""
                                   << ""
                                   << ""
                                   << ""
                                   << "tst_usermenu"
                                   << "n/a"
                                   << "Talvek Company" << UserMenu::makerDomain();
    }

    void aboutDialog()
    {
        QFETCH(QString, name);
        QFETCH(QString, version);
        QFETCH(QString, owner);
        QFETCH(QString, domain);
        QFETCH(QString, shownName);
        QFETCH(QString, shownVersion);
        QFETCH(QString, shownOwner);
        QFETCH(QString, shownDomain);

        QCoreApplication::setApplicationName(name);
        QCoreApplication::setApplicationVersion(version);
        QCoreApplication::setOrganizationName(owner);
        QCoreApplication::setOrganizationDomain(domain);
        LinkCatcher catcher;
        // Takes https links away from the real browser for the length of the test; the handler
        // must be unset before the catcher leaves scope.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");

        UserMenu menu;
        menu.show();
        QPointer<QDialog> about;
        QStringList seen;
        // Must be arranged before the click on the about button, because that click does not
        // return until the dialog is closed.
        whenModal<QDialog>([&](QDialog *dialog) {
            about = dialog;
            seen << dialog->windowTitle();
            QCOMPARE(dialog->size(), QSize(560, 360));
            QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
            QCOMPARE(plain(dialog->findChild<QLabel *>("Title")), shownName);
            QCOMPARE(plain(dialog->findChild<QLabel *>("Subtitle")), QStringLiteral("Owned by ") + shownOwner);
            QVERIFY(labelWithText(dialog, QStringLiteral("v ") + shownVersion));
            QVERIFY(labelWithText(dialog, QStringLiteral("© ") + shownOwner));
            QVERIFY(labelWithText(dialog, QStringLiteral("Linux")));
            // The compile-time and run-time versions are often equal; a single label then
            // satisfies both this check and the next, and the two key labels below tell the rows
            // apart.
            QVERIFY(labelWithText(dialog, QStringLiteral(QT_VERSION_STR)));
            QVERIFY(labelWithText(dialog, QString::fromLatin1(qVersion())));
            QVERIFY(labelWithText(dialog, UserMenu::productSite()));
            for (const char *key : {"Updates", "Domain", "OS", "Qt (runtime)", "Qt (compile)"})
                QVERIFY2(labelWithText(dialog, QLatin1String(key)), key);
            QCOMPARE(dialog->findChildren<QFrame *>("Divider").size(), 2);

            // The domain row opens https and the domain in the browser.
            QLabel *link = labelWithText(dialog, shownDomain);
            QVERIFY(link);
            QVERIFY(link->openExternalLinks());
            // Only a click on the link's own text opens it, hence a point four pixels from the
            // left edge at mid-height.
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->height() / 2));

            // Ends the dialog and lets the click that opened it return.
            QTest::mouseClick(dialog->findChild<QPushButton *>("CloseBtn"), Qt::LeftButton);
        });
        QTest::mouseClick(menu.findChild<QPushButton *>("pushButtonAbout"), Qt::LeftButton);
        QCOMPARE(seen, QStringList {QStringLiteral("À propos de ") + shownName});
        QCOMPARE(catcher.opened, QList<QUrl> {QUrl(QStringLiteral("https://") + shownDomain)});
        // The dialog is destroyed some time after it closes, so the pointer is polled while events
        // run instead of being checked once.
        QTRY_VERIFY(!about);
        QVERIFY(menu.isVisible());
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
};

QTEST_MAIN(TestUserMenu)
#include "tst_usermenu.moc"
