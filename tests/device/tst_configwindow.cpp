/*
 * Checks the configuration window and its parts through their getters, their signals and child
 * widgets found by object name, with no simulated board behind them. Tests that depend on input
 * come in pairs: a _data function adds rows, and QtTest runs the body once per row, which fetches
 * its columns by name. Each body builds its own widgets, so no widget state passes from row to
 * row. Two things do reach beyond a body: the prompt handler, which belongs to the whole process
 * and is reset by a scope guard, and the settings folder under the application data location.
 */
#include <administration/systemcontrolclient.h>
#include <administration/widgets/adminprompts.h>
#include <administration/widgets/updates/changeloghtml.h>
#include <administration/widgets/updates/packageupdatewidget.h>
#include <device/configwindow/configwidget.h>
#include <device/configwindow/ferroltconfig.h>
#include <device/configwindow/onboardaccountbar.h>
#include <device/ros/rosparameditorwidget.h>
#include <device/systemtab/systemtabwidget.h>
#include <device/systemtab/terminalstream.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class TestConfigWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsViewFilesByTheirOwnPath();
    void settingsTabKeepsOrReplacesItsEditor_data();
    void settingsTabKeepsOrReplacesItsEditor();
    void windowKeepsOneAddress();
    void windowShipsItsSettings();
    void changelogAsRichText_data();
    void changelogAsRichText();
    void updateTabRefusesAFileNameWithASpace();
    void accountBarSaysWhatToCheck_data();
    void accountBarSaysWhatToCheck();
    void storedAccountLeavesWhatTheOperatorTyped_data();
    void storedAccountLeavesWhatTheOperatorTyped();
};

namespace {

// QVERIFY returns from the function it stands in, so a failed open marks the test as failed but
// leaves the caller running.
void touch(const QString &path)
{
    // QFile creates a file but no folders, so the parents come first. mkpath also succeeds when
    // the folder is already there, which lets several calls share one root.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An empty JSON object, so the .json files hold valid JSON.
    file.write("{}");
}

} // namespace

void TestConfigWindow::listsViewFilesByTheirOwnPath()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("configviews"));
    touch(root + QStringLiteral("/camera.json"));
    // Created after camera.json but expected before it, so a listing in creation order fails.
    // nested/alpha.json is expected last although alpha would sort first by bare file name: the
    // order is that of the whole path.
    touch(root + QStringLiteral("/Beta.json"));
    touch(root + QStringLiteral("/nested/alpha.json"));
    // Must not be listed: it lies in the right folder but lacks the .json ending.
    touch(root + QStringLiteral("/notes.txt"));
    // A file found in a subfolder is named where it lies: the editor opens
    // it by that name.
    const QStringList expected {root + QStringLiteral("/Beta.json"), root + QStringLiteral("/camera.json"),
                                root + QStringLiteral("/nested/alpha.json")};
    // QCOMPARE on string lists checks the order as well as the content.
    QCOMPARE(FerroltConfig::listConfigViews(root), expected);
    for (const QString &path : expected)
        QVERIFY(QFile::exists(path));
    // A folder that does not exist gives an empty list, just as a folder without views would.
    QVERIFY(FerroltConfig::listConfigViews(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

void TestConfigWindow::settingsTabKeepsOrReplacesItsEditor_data()
{
    // The first address creates the editor and the others are applied after it. sameEditor tells
    // whether that first editor must still be in place at the end, and url is what both tab and
    // editor must then report.
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<bool>("sameEditor");
    QTest::addColumn<QUrl>("url");

    const QString board = QStringLiteral("10.77.0.2");
    QTest::newRow("empty then the same address")
        << QStringList {board, QString(), board} << true << QUrl(QStringLiteral("ws://10.77.0.2:5010"));
    QTest::newRow("another address") << QStringList {board, QStringLiteral("10.77.0.3")} << false
                                     << QUrl(QStringLiteral("ws://10.77.0.3:5010"));
    // Text that is not an address never shapes the rosbridge URL.
    QTest::newRow("port and path in the address") << QStringList {board, QStringLiteral("10.0.0.9:80/evil")} << true
                                                  << QUrl(QStringLiteral("ws://10.77.0.2:5010"));
}

void TestConfigWindow::settingsTabKeepsOrReplacesItsEditor()
{
    QFETCH(QStringList, addresses);
    QFETCH(bool, sameEditor);
    QFETCH(QUrl, url);

    ConfigWidget tab;
    // Both files are set before any address. In the row that replaces the editor, the checks below
    // therefore prove that the new one received them without a second call.
    tab.setFilterConfigFile(QStringLiteral("/settings/filter_config.json"));
    tab.setWidgetDescriptorFile(QStringLiteral("/settings/EditorConfig.json"));
    tab.setCurrentBoardIp(addresses.first());
    // A QPointer turns null when its object is destroyed, so a deleted editor cannot be mistaken
    // for a new one allocated at the same place in memory.
    QPointer<RosParamEditorWidget> first = tab.editor();
    QVERIFY(first);
    // mid(1) leaves out the address already applied: two more calls in the first row, one in the
    // others.
    for (const QString &address : addresses.mid(1))
        tab.setCurrentBoardIp(address);
    // The trailing test of first rules out a match between two null pointers, in case the editor
    // was deleted and none took its place.
    QCOMPARE(tab.editor() == first.data() && first, sameEditor);
    QCOMPARE(tab.rosUrl(), url);
    QCOMPARE(tab.editor()->rosUrl(), url);
    QCOMPARE(tab.editor()->filterConfigFile(), QStringLiteral("/settings/filter_config.json"));
    QCOMPARE(tab.editor()->widgetDescriptorFile(), QStringLiteral("/settings/EditorConfig.json"));
    // The tab's files follow into the editor.
    tab.setFilterConfigFile(QStringLiteral("/other/filter.json"));
    QCOMPARE(tab.editor()->filterConfigFile(), QStringLiteral("/other/filter.json"));
}

void TestConfigWindow::windowKeepsOneAddress()
{
    FerroltConfig window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Ferrolt"));
    QCOMPARE(window.tabs()->count(), 3);
    QCOMPARE(window.tabs()->tabText(0), QStringLiteral("Settings"));
    QCOMPARE(window.tabs()->tabText(1), QStringLiteral("System"));
    QCOMPARE(window.tabs()->tabText(2), QStringLiteral("Update"));
    QCOMPARE(window.tabs()->widget(2), window.updateTab());

    // The spy only counts signals emitted after its creation, so it has to stand before the first
    // change.
    QSignalSpy changes(&window, &FerroltConfig::currentBoardIpChanged);
    // Set by name through the meta-object, which also proves that the property is declared
    // writable. The second call repeats the value and must emit nothing, hence a count of 1.
    window.setProperty("currentBoardIp", QStringLiteral("127.0.0.1"));
    window.setProperty("currentBoardIp", QStringLiteral("127.0.0.1"));
    QCOMPARE(changes.count(), 1);
    // The three followers have different classes, so the list needs the cast to a common type. A
    // follower without the property would give an invalid QVariant, thus an empty string, and
    // fail.
    for (QObject *follower : {static_cast<QObject *>(window.settingsTab()), static_cast<QObject *>(window.client()),
                              static_cast<QObject *>(window.systemTab())})
        QCOMPARE(follower->property("currentBoardIp").toString(), QStringLiteral("127.0.0.1"));

    // The System tab moved the board: everybody follows it.
    window.systemTab()->setCurrentBoardIp(QStringLiteral("127.0.0.2"));
    QCOMPARE(window.currentBoardIp(), QStringLiteral("127.0.0.2"));
    QCOMPARE(window.settingsTab()->currentBoardIp(), QStringLiteral("127.0.0.2"));
    QCOMPARE(window.client()->currentBoardIp(), QStringLiteral("127.0.0.2"));
    // One more than before: the move made in the System tab is announced once, although it passes
    // through several objects that hold the address.
    QCOMPARE(changes.count(), 2);
}

void TestConfigWindow::windowShipsItsSettings()
{
    // The folder comes with its closing slash, which is why the file names below are appended
    // without one.
    const QString folder = FerroltConfig::settingsFolder(FerroltConfig::settingsSubfolder);
    QVERIFY(folder.endsWith(QStringLiteral("RodevoZedaruver/settings/")));
    QVERIFY(folder.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    // The operator's own filter file stays as it is.
    QFile own(folder + FerroltConfig::filterConfigName);
    // The folder must exist by now, since opening for writing does not create it.
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("{\"/mine\": [\"*\"]}");
    // Closing flushes the text to disk before the window is built and may look at the file. It
    // also allows the same QFile to be opened again for reading further down.
    own.close();

    FerroltConfig window;
    ConfigWidget *settings = window.settingsTab();
    QCOMPARE(settings->filterConfigFile(), folder + FerroltConfig::filterConfigName);
    QCOMPARE(settings->widgetDescriptorFile(), folder + FerroltConfig::editorConfigName);
    // The list is compared whole, so a view beyond this one fails as much as a missing one.
    QCOMPARE(settings->centralWidgetDescriptors(),
             QStringList {folder + QStringLiteral("configviews/Parametres.json")});
    // Unlike the filter file, this one is not written by the test itself.
    QVERIFY(QFile::exists(folder + FerroltConfig::editorConfigName));
    QVERIFY(own.open(QIODevice::ReadOnly));
    QCOMPARE(own.readAll(), QByteArray("{\"/mine\": [\"*\"]}"));
}

void TestConfigWindow::changelogAsRichText_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("section");

    // Start of each section that is not empty. It opens an outer div that it does not close, so
    // the expected texts below end in one more </div>. T is the title that the test body passes
    // in.
    const QString head = QStringLiteral(
        "<div style=\"margin-top:8px;\"><div style=\"color:#6EC8D7; font-size:12px; "
        "letter-spacing:2px; font-weight:700;\">T</div>");
    // A body of blanks and line breaks gives no section, not even its heading.
    QTest::newRow("empty") << QStringLiteral(" \n ") << QString();
    // One dash is enough to make the body a list: three has none and still becomes an item. The
    // blank line is dropped, the spaces after the dash are trimmed, and the tags around two are
    // escaped so that they show as text.
    QTest::newRow("bullets") << QStringLiteral("- one\n\n-  <b>two</b>\nthree")
                             << head
                                    + QStringLiteral(
                                        "<ul style=\"margin:6px 0 10px 18px; padding:0;\"><li>one</li>"
                                        "<li>&lt;b&gt;two&lt;/b&gt;</li><li>three</li></ul></div>");
    // Without a dash the lines stay one paragraph, with the line break turned into <br/>.
    QTest::newRow("paragraph") << QStringLiteral(
        "a & b\nc") << head + QStringLiteral("<div style=\"margin:6px 0 10px 0;\">a &amp; b<br/>c</div></div>");
}

void TestConfigWindow::changelogAsRichText()
{
    QFETCH(QString, body);
    QFETCH(QString, section);
    QCOMPARE(ChangelogHtml::changelogSection(QStringLiteral("T"), body), section);
}

void TestConfigWindow::updateTabRefusesAFileNameWithASpace()
{
    QList<AdminPrompts::Request> asked;
    // Answers in place of the real dialogs, at once and within the call, so the test needs no
    // event loop. The file prompt receives a path with a space, any other prompt an Ok.
    AdminPrompts::setHandler([&](const AdminPrompts::Request &request, const AdminPrompts::Answer &answer) {
        asked.append(request);
        answer(request.kind == AdminPrompts::Kind::OpenFile ? AdminPrompts::Reply(QStringLiteral("/tmp/my package.deb"))
                                                            : AdminPrompts::Reply(QMessageBox::Ok));
    });
    // The handler holds a reference to asked. Being declared later, the guard runs first and
    // removes the handler before the list goes away.
    auto restore = qScopeGuard([] { AdminPrompts::setHandler({}); });

    SystemControlClient client;
    PackageUpdateWidget tab(&client, QString());
    tab.findChild<QPushButton *>(QStringLiteral("pushButtonLoadDeb"))->click();
    // Exactly two prompts: the choice of the file, then the refusal. A third would mean that the
    // tab went on with the refused file.
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).title, QStringLiteral("Sélectionner le paquet .deb"));
    QCOMPARE(asked.at(0).filter, QStringLiteral("*.deb"));
    QCOMPARE(asked.at(1).title, QStringLiteral("Nom de fichier invalide"));
    QCOMPARE(tab.findChild<QLabel *>(QStringLiteral("labelUpdatStatus"))->text(),
             QStringLiteral("Nom de fichier invalide"));
    // The button keeps its load text and the tab is not busy, so the operator can pick another
    // file.
    QCOMPARE(tab.findChild<QPushButton *>(QStringLiteral("pushButtonLoadDeb"))->text(), QStringLiteral("Load"));
    QVERIFY(!tab.isBusy());
}

void TestConfigWindow::accountBarSaysWhatToCheck_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("shown");
    // With no e-mail the operator is asked to enter the account rather than to check it, and the
    // reason is left out. The other two rows show the reason in brackets.
    QTest::newRow("nothing entered") << QString() << true
                                     << QStringLiteral(
                                            "Connexion refusée : saisissez l’e-mail et le mot de passe de "
                                            "l’API du calculateur de bord");
    QTest::newRow("account refused") << QStringLiteral("a@b.c") << true
                                     << QStringLiteral(
                                            "Connexion refusée : vérifiez l’e-mail et le mot de passe de "
                                            "l’API (why)");
    QTest::newRow("no answer") << QStringLiteral("a@b.c") << false
                               << QStringLiteral(
                                      "Pas de réponse du calculateur de bord : vérifiez son adresse et le "
                                      "réseau (why)");
}

void TestConfigWindow::accountBarSaysWhatToCheck()
{
    // A board that did not answer says nothing of the account: the operator
    // is not sent to retype a right password.
    QFETCH(QString, email);
    QFETCH(bool, refused);
    QFETCH(QString, shown);
    OnboardAccountBar bar;
    // The account goes in before the failure is shown, because the message depends on it. The
    // password is the same in each row, so the empty e-mail alone leads to the text that asks for
    // an entry.
    bar.setAccount({{email, QStringLiteral("pw")}, QStringLiteral("sudo")});
    bar.showLoginFailed(QStringLiteral("why"), refused);
    QCOMPARE(bar.statusLabel()->text(), shown);
}

void TestConfigWindow::storedAccountLeavesWhatTheOperatorTyped_data()
{
    // typedIn is the object name of the field to type in, empty for none. taken is the answer
    // expected from offerStoredAccount.
    QTest::addColumn<QString>("typedIn");
    QTest::addColumn<bool>("taken");
    QTest::newRow("nothing typed") << QString() << true;
    // Typing in one field is enough to turn down the whole stored account, so typed and stored
    // values are never mixed.
    QTest::newRow("e-mail typed") << QStringLiteral("lineEditOnboardEmail") << false;
    QTest::newRow("API password typed") << QStringLiteral("lineEditOnboardApiPassword") << false;
    QTest::newRow("sudo password typed") << QStringLiteral("lineEditOnboardSudoPassword") << false;
}

void TestConfigWindow::storedAccountLeavesWhatTheOperatorTyped()
{
    // The store answers after the operator began to type: the answer must
    // not wipe the typing.
    QFETCH(QString, typedIn);
    QFETCH(bool, taken);
    OnboardAccountBar bar;
    if (!typedIn.isEmpty()) {
        auto *field = bar.findChild<QLineEdit *>(typedIn);
        QVERIFY(field);
        // Key events act like the operator: setText would not emit textEdited.
        QTest::keyClicks(field, QStringLiteral("typed"));
    }
    // Read after the typing and before the offer. When the offer is turned down, the three fields
    // must still hold exactly this.
    const OnboardAccount before = bar.account();
    const OnboardAccount stored {{QStringLiteral("stored@b.c"), QStringLiteral("pw")}, QStringLiteral("sudo")};
    QCOMPARE(bar.offerStoredAccount(stored), taken);
    const OnboardAccount shown = bar.account();
    const OnboardAccount expected = taken ? stored : before;
    QCOMPARE(shown.login.email, expected.login.email);
    QCOMPARE(shown.login.password, expected.login.password);
    QCOMPARE(shown.sudoPassword, expected.sudoPassword);
}

// The class is declared in a .cpp file, so its moc output has to be included here for Q_OBJECT to
// link.
QTEST_MAIN(TestConfigWindow)
#include "tst_configwindow.moc"
