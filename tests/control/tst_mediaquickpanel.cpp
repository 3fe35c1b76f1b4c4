/*
 * Drives the media quick panel partly against a running simulator of the onboard computer and
 * partly with listings handed straight to onMediaListReady(). The simulator is started once and
 * shared, while the page, button and panel are built anew for each test and the media folder is
 * emptied after it. A test that needs the server first writes its files there and then sets the
 * panel's address, which makes the panel log in and ask for the listing. Questions and save
 * dialogs go to a ControlPrompts handler that records them and answers from a queue, so a reply
 * has to be queued before the action that asks. Results are read from the list, the status label,
 * the simulator's record of requests and the disk.
 */
#include <administration/onboardaccount.h>
#include <administration/systemcontrolclient.h>
#include <control/controlprompts.h>
#include <control/media/mediaorder.h>
#include <control/media/mediaquickpanel.h>

#include <onboardsimprocess.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

using Entry = MediaService::Entry;

// The onboard account in the credential store, as the operator would keep it.
void storeAccount(const QString &email, const QString &password)
{
    // Only the login is set; the account's other fields are written with their defaults.
    OnboardAccount account;
    account.login = {email, password};
    OnboardAccount::write(account);
}

// Negative seconds leave mtime invalid, which stands for a file of unknown time. The fixed size of
// 1536 bytes is what the tool tip test expects to see formatted.
Entry entry(const QString &name, qint64 seconds, bool isDir = false)
{
    Entry e;
    e.name = name;
    e.isDir = isDir;
    e.size = 1536;
    if (seconds >= 0)
        e.mtime = QDateTime::fromSecsSinceEpoch(seconds);
    return e;
}

// Takes the names from the items' user data, so the result does not depend on how the items' text
// is laid out.
QStringList itemNames(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->data(Qt::UserRole).toString();
    return names;
}

// Finds the action among the list's children by its exact text, without opening the menu. Returns
// null when there is none.
QAction *contextAction(const QListWidget *list, const QString &text)
{
    for (QAction *action : list->findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// The pop-up of the onboard computer's newest files, against the onboard
// computer's simulator: its listing, deletion after a confirmation, a
// refused login, and downloads whose names the server chose.
class tst_MediaQuickPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void newestFilesFirst_data();
    void newestFilesFirst();
    void toolTipWithoutTimeShowsTheSize();
    void noDeviceSelectedSendsNothing();
    void listsTheEightNewestAndDeletesAfterYes();
    void contextMenuAddsTheItemUnderThePointer();
    void refusedLoginIsShownAsText();
    void unansweredLoginIsReportedAndRetried_data();
    void unansweredLoginIsReportedAndRetried();
    void hostileDownloadNameIsSavedUnderAPlainName();
    void unwritableDownloadIsReported();
    void goToMediaClicksTheSideBarButton();

private:
    // Each question is recorded and answered with the next queued reply.
    void answerFromQueue();
    void writeMedia(const QString &name, qint64 seconds);
    // Looked up on each call, since init() builds a new panel for every test and a kept pointer
    // would go stale.
    QListWidget *list() const { return m_panel->panel()->findChild<QListWidget *>("mediaQuickList"); }
    QLabel *status() const { return m_panel->panel()->findChild<QLabel *>("mediaQuickStatus"); }
    // The panel on the simulator, with its listing shown.
    bool connectToSimulator();

    OnboardSimProcess m_sim;
    // Owns the button as its child. After a reset() the plain pointers below must not be used
    // until init() has set them again.
    std::unique_ptr<QWidget> m_page;
    QToolButton *m_mediaButton = nullptr;
    MediaQuickPanel *m_panel = nullptr;
    QList<ControlPrompts::Request> m_asked;
    // Taken from the front, one for each question. With the queue empty, a question gets a default
    // Reply.
    QList<ControlPrompts::Reply> m_replies;
};

void tst_MediaQuickPanel::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_mediaquickpanel"));
    // Where the simulator is unavailable, every test is skipped. Any other failure to start leads
    // to the check below, which fails on an empty host.
    if (!m_sim.start() && m_sim.unavailable())
        QSKIP(qPrintable(m_sim.errorText()));
    QVERIFY2(!m_sim.host().isEmpty(), qPrintable(m_sim.errorText()));
    // The right account is in place before init() builds the first panel. A test that stores a
    // wrong one has to put this one back.
    storeAccount(OnboardSimProcess::email, OnboardSimProcess::password);
}

void tst_MediaQuickPanel::answerFromQueue()
{
    // The answer is given inside the handler's call, so when a question shows up in m_asked its
    // reply has been given too, or is about to be in the same call.
    ControlPrompts::setHandler([this](const ControlPrompts::Request &request, const ControlPrompts::Answer &answer) {
        m_asked << request;
        answer(m_replies.isEmpty() ? ControlPrompts::Reply() : m_replies.takeFirst());
    });
}

// Also called by a test that wants a second panel, after it has reset the page. Installing the
// handler again undoes a replacement made by an earlier test. The new panel has no address yet.
void tst_MediaQuickPanel::init()
{
    m_asked.clear();
    m_replies.clear();
    answerFromQueue();
    m_page = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_page.get());
    m_mediaButton = new QToolButton(m_page.get());
    m_mediaButton->setObjectName(QStringLiteral("toolButtonMedia"));
    layout->addWidget(m_mediaButton);
    m_panel = new MediaQuickPanel(m_mediaButton, m_page.get());
}

void tst_MediaQuickPanel::cleanup()
{
    m_page.reset();
    // Removed whole, with any folders that a test made in it, and created again empty for the next
    // test.
    QDir(m_sim.mediaRoot()).removeRecursively();
    QDir().mkpath(m_sim.mediaRoot());
}

// The content is the file's own name, so a download can be checked against it, and the time given
// decides the place in the listing. A failed check leaves this helper only, but still marks the
// test as failed.
void tst_MediaQuickPanel::writeMedia(const QString &name, qint64 seconds)
{
    QFile file(QDir(m_sim.mediaRoot()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(name.toUtf8()) > 0);
    // Written out first: the close would otherwise stamp the file again.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(seconds), QFileDevice::FileModificationTime));
}

bool tst_MediaQuickPanel::connectToSimulator()
{
    // Setting the address starts the log-in and the listing, so the media files must have been
    // written before. The wait ends on a first item or on the text for an empty listing; a failed
    // log-in uses up the 20 seconds and gives false.
    m_panel->setMediaBoardAddress(m_sim.host());
    return QTest::qWaitFor([this] { return list()->count() > 0 || status()->text() == "No media found"; }, 20000);
}

void tst_MediaQuickPanel::newestFilesFirst_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QStringList>("expected");
    QList<Entry> many;
    // The files have the times 1000 to 1011 and the folders 5000 to 5002. The folders are newer
    // than every file and still must not appear, and of the files the eight from f11 down to f04
    // remain.
    for (int i = 0; i < 12; ++i)
        many << entry(QStringLiteral("f%1.ts").arg(i, 2, 10, QLatin1Char('0')), 1000 + i);
    for (int i = 0; i < 3; ++i)
        many << entry(QStringLiteral("dir%1").arg(i), 5000 + i, true);
    QTest::newRow("12 files and 3 folders")
        << many << QStringList {"f11.ts", "f10.ts", "f09.ts", "f08.ts", "f07.ts", "f06.ts", "f05.ts", "f04.ts"};
    // Equal times leave the name to decide. Compared with case, "C.png" would come before "a.png";
    // in lower case it comes last.
    QTest::newRow("same time by lower-case name")
        << QList<Entry> {entry("b.png", 10), entry("C.png", 10), entry("a.png", 10)}
        << QStringList {"a.png", "b.png", "C.png"};
    // "a.png" has no time, so it goes to the end although its name sorts first.
    QTest::newRow("undated after every dated one")
        << QList<Entry> {entry("a.png", -1), entry("z.png", 1), entry("b.png", 2)}
        << QStringList {"b.png", "z.png", "a.png"};
}

void tst_MediaQuickPanel::newestFilesFirst()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QStringList, expected);
    m_panel->setMediaBoardAddress(QStringLiteral("127.0.0.1"));
    // The listing is handed over directly and checked without returning to the event loop, so no
    // answer from the address can change it in between.
    m_panel->onMediaListReady(entries);
    QCOMPARE(itemNames(list()), expected);
    QVERIFY(status()->isHidden());
    // An exact comparison: the items can be selected, but not edited, dragged or ticked.
    QCOMPARE(list()->item(0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void tst_MediaQuickPanel::toolTipWithoutTimeShowsTheSize()
{
    // Without a time the tip is the size alone, 1536 bytes being 1.50 KiB in the locale's own
    // spelling. With a time, a single line break separates two lines.
    QCOMPARE(MediaOrder::toolTip(entry("a.bin", -1)), QLocale().formattedDataSize(1536, 2, QLocale::DataSizeIecFormat));
    QCOMPARE(MediaOrder::toolTip(entry("a.bin", 100)).count(QLatin1Char('\n')), 1);
    // The ending is matched whatever its case.
    QVERIFY(MediaOrder::isMediaName("clip.TS"));
    QVERIFY(!MediaOrder::isMediaName("notes.txt"));
}

void tst_MediaQuickPanel::noDeviceSelectedSendsNothing()
{
    // The simulator's record covers earlier tests as well, so the count is compared with its value
    // before the refresh.
    const qsizetype before = m_sim.requests().size();
    m_panel->refreshMediaPanel();
    QCOMPARE(status()->text(), QStringLiteral("No device selected"));
    QVERIFY(!status()->isHidden());
    QCOMPARE(list()->count(), 0);
    // Gives a request sent by mistake time to arrive before the count is taken.
    QTest::qWait(200);
    QCOMPARE(m_sim.requests().size(), before);
}

void tst_MediaQuickPanel::listsTheEightNewestAndDeletesAfterYes()
{
    // One minute apart, from 1700000000 for clip00 to 1700000660 for clip11, so a higher number is
    // newer.
    for (int i = 0; i < 12; ++i)
        writeMedia(QStringLiteral("clip%1.mp4").arg(i, 2, 10, QLatin1Char('0')), 1700000000 + 60 * i);
    // Created just now, the folders are newer than the clips, and would head the list if they were
    // not left out.
    for (const char *folder : {"flights", "photos", "logs"})
        QVERIFY(QDir(m_sim.mediaRoot()).mkdir(folder));
    QVERIFY(connectToSimulator());
    QCOMPARE(itemNames(list()), (QStringList {"clip11.mp4", "clip10.mp4", "clip09.mp4", "clip08.mp4", "clip07.mp4",
                                              "clip06.mp4", "clip05.mp4", "clip04.mp4"}));
    QVERIFY(status()->isHidden());

    // Items 0 and 2 are clip11 and clip09. Leaving clip10 between them shows that the selection is
    // deleted and not a range.
    list()->item(0)->setSelected(true);
    list()->item(2)->setSelected(true);
    QAction *remove = contextAction(list(), QStringLiteral("Delete"));
    QVERIFY(remove);

    // "No": nothing deleted, no new listing.
    const qsizetype listings = m_sim.requests("/media/list").size();
    m_replies << ControlPrompts::Reply {QMessageBox::No, QString()};
    remove->trigger();
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.at(0).kind, ControlPrompts::Kind::Question);
    QCOMPARE(m_asked.at(0).title, QStringLiteral("Delete"));
    QCOMPARE(m_asked.at(0).text, QStringLiteral("Delete selected media?"));
    QCOMPARE(m_asked.at(0).parent, m_page.get());
    // A listing asked for now comes after anything the answer sent.
    m_panel->refreshMediaPanel();
    // Exactly one more than before: a listing sent because of the "No" would have made it two.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.requests("/media/list").size(), listings + 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(status()->isHidden(), 20000);
    QVERIFY(QFile::exists(QDir(m_sim.mediaRoot()).filePath("clip11.mp4")));
    // No other test triggers a deletion, so the count is compared with 0 here and with 2 at the
    // end.
    QCOMPARE(m_sim.requests("/media/delete").size(), 0);
    QCOMPARE(list()->count(), 8);
    // The new listing cleared the selection.
    list()->item(0)->setSelected(true);
    list()->item(2)->setSelected(true);

    // "Yes": both files go, and the listing that follows shows the next ones.
    m_replies << ControlPrompts::Reply {QMessageBox::Yes, QString()};
    remove->trigger();
    // Ten clips are left, and the eight newest are shown: clip10 and clip08 move up, and clip03
    // and clip02 fill the two places at the end.
    QTRY_COMPARE_WITH_TIMEOUT(itemNames(list()),
                              (QStringList {"clip10.mp4", "clip08.mp4", "clip07.mp4", "clip06.mp4", "clip05.mp4",
                                            "clip04.mp4", "clip03.mp4", "clip02.mp4"}),
                              20000);
    QVERIFY(!QFile::exists(QDir(m_sim.mediaRoot()).filePath("clip11.mp4")));
    QVERIFY(!QFile::exists(QDir(m_sim.mediaRoot()).filePath("clip09.mp4")));
    // One request for each selected file.
    QCOMPARE(m_sim.requests("/media/delete").size(), 2);
}

void tst_MediaQuickPanel::contextMenuAddsTheItemUnderThePointer()
{
    m_page->show();
    m_panel->setMediaBoardAddress(QStringLiteral("127.0.0.1"));
    m_panel->onMediaListReady({entry("a.png", 3), entry("b.png", 2), entry("c.png", 1)});
    // The pop-up itself is not opened, so the list is given a size and shown here. The item
    // rectangle and the empty spot at (330, 250) used below depend on this size.
    list()->resize(340, 260);
    list()->show();
    list()->item(0)->setSelected(true);
    const QPoint onThird = list()->visualItemRect(list()->item(2)).center();
    QAction *download = contextAction(list(), QStringLiteral("Download"));

    // Each menu is closed as soon as it shows.
    const auto openMenuAt = [this](const QPoint &point) {
        // Set before the menu is asked for: if the menu runs its own event loop, the timer fires
        // inside it, and without that the call below would not return while the menu is open.
        QTimer::singleShot(0, this, [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        // Sends the signal that a right-click sends, with the point in the list's coordinates.
        QMetaObject::invokeMethod(list(), "customContextMenuRequested", Q_ARG(QPoint, point));
    };
    openMenuAt(onThird);
    // The item under the pointer joins the selection; the first item must not lose its place in
    // it.
    QVERIFY(list()->item(0)->isSelected());
    QVERIFY(list()->item(2)->isSelected());
    // Without a logged-in media service there is nothing to download.
    QVERIFY(!download->isEnabled());

    list()->clearSelection();
    // A spot below the three items: nothing gets selected, and of the two actions checked only
    // Refresh, which needs no item, is enabled.
    openMenuAt(QPoint(330, 250));
    QVERIFY(list()->selectedItems().isEmpty());
    QVERIFY(!download->isEnabled());
    QVERIFY(contextAction(list(), QStringLiteral("Refresh"))->isEnabled());
}

void tst_MediaQuickPanel::refusedLoginIsShownAsText()
{
    // The panel built by init() came up with the right account in the store, so it is dropped and
    // a new one is built after the wrong password is stored.
    storeAccount(OnboardSimProcess::email, QStringLiteral("<b>wrong</b>"));
    m_page.reset();
    init();
    m_panel->setMediaBoardAddress(m_sim.host());
    QTRY_VERIFY_WITH_TIMEOUT(status()->text().startsWith(QStringLiteral("Login failed: ")), 20000);
    // With QLabel's automatic format, markup in the failure text, such as the tags in this
    // password, could be shown as formatting.
    QCOMPARE(status()->textFormat(), Qt::PlainText);
    QCOMPARE(list()->count(), 0);
    // Counted after the failure has been shown, so the wait below can only reveal a further
    // log-in.
    const qsizetype logins = m_sim.requests("/api/login").size();
    // The same payload again: the address has not changed, nothing is sent.
    m_panel->setMediaBoardAddress(m_sim.host());
    QTest::qWait(300);
    QCOMPARE(m_sim.requests("/api/login").size(), logins);
    // The operator enters the right account, in the configuration window:
    // the panel's retry logs in with it.
    storeAccount(OnboardSimProcess::email, OnboardSimProcess::password);
    writeMedia(QStringLiteral("vol-0412.mp4"), 1000);
    m_panel->refreshMediaPanel();
    // The address was not set again, so the item can only come from the refresh, which has to read
    // the corrected account.
    QTRY_COMPARE_WITH_TIMEOUT(itemNames(list()), QStringList {QStringLiteral("vol-0412.mp4")}, 20000);
}

void tst_MediaQuickPanel::unansweredLoginIsReportedAndRetried_data()
{
    QTest::addColumn<bool>("silentPeer");
    QTest::newRow("nothing listens") << false;
    QTest::newRow("a peer accepts and stays silent") << true;
}

// A board that is not there, or that takes the connection and never answers,
// ends in a failure the operator can read; a refresh then tries again rather
// than showing "Connecting..." for ever.
void tst_MediaQuickPanel::unansweredLoginIsReportedAndRetried()
{
    QFETCH(bool, silentPeer);
    // The API's port on a loopback address of this test's own.
    QTcpServer server;
    QString address;
    for (int attempt = 0; attempt < 50 && address.isEmpty(); ++attempt) {
        const QString candidate = QStringLiteral("127.%1.%2.%3")
                                      .arg(QRandomGenerator::global()->bounded(100, 250))
                                      .arg(QRandomGenerator::global()->bounded(1, 250))
                                      .arg(QRandomGenerator::global()->bounded(1, 250));
        if (server.listen(QHostAddress(candidate), 3000))
            address = candidate;
    }
    QVERIFY(!address.isEmpty());
    // Once closed, the address refuses connections. Left open, the server takes them and nothing
    // ever answers.
    if (!silentPeer)
        server.close();
    QSignalSpy accepted(&server, &QTcpServer::newConnection);
    // The silent peer never ends the log-in by itself, so the client's limit of 1.5 seconds has
    // to, well within the 15 seconds waited for below.
    m_panel->client()->setLoginTimeout(1500);

    m_panel->setMediaBoardAddress(address);
    QCOMPARE(status()->text(), QStringLiteral("Connecting..."));
    QTRY_VERIFY_WITH_TIMEOUT(status()->text().startsWith(QStringLiteral("Login failed: ")), 15000);
    if (silentPeer) {
        QVERIFY2(status()->text().contains(address), qPrintable(status()->text()));
        QVERIFY(accepted.count() >= 1);
    }
    QVERIFY(!status()->isHidden());
    // Kept to tell the retry's connection from those of the first attempt.
    const qsizetype firstAttempt = accepted.count();

    const QString failure = status()->text();
    QAction *refresh = contextAction(list(), QStringLiteral("Refresh"));
    QVERIFY(refresh);
    refresh->trigger();
    QCOMPARE(status()->text(), QStringLiteral("Connecting..."));
    // A second refresh while the retry is under way starts no other login.
    QSignalSpy reloads(m_panel->client(), &SystemControlClient::aboutToReload);
    refresh->trigger();
    QCOMPARE(reloads.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(status()->text().startsWith(QStringLiteral("Login failed: ")), 15000);
    QCOMPARE(status()->text(), failure);
    // The same failure text could also be an old one shown again; a further connection proves that
    // the retry reached the peer.
    if (silentPeer)
        QVERIFY(accepted.count() > firstAttempt);
}

void tst_MediaQuickPanel::hostileDownloadNameIsSavedUnderAPlainName()
{
    // A name that the server sends back as it is, in a header it does not
    // escape: separators and dots meant to climb out of the folder.
    const QString hostile = QStringLiteral("..\\..\\.bashrc");
    // Where the backslash is an ordinary character in a file name, as on Linux, this makes one
    // file directly in the media folder.
    writeMedia(hostile, 1700000000);
    QVERIFY(connectToSimulator());
    QCOMPARE(itemNames(list()), QStringList {hostile});
    list()->item(0)->setSelected(true);

    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QVERIFY(QDir().mkpath(downloads));
    // The operator takes the name the dialog offers.
    ControlPrompts::setHandler([this](const ControlPrompts::Request &request, const ControlPrompts::Answer &answer) {
        m_asked << request;
        answer({QMessageBox::NoButton, request.path});
    });
    contextAction(list(), QStringLiteral("Download"))->trigger();
    // The dialog comes only after the server has answered, hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(m_asked.size(), 1, 20000);
    QCOMPARE(m_asked.at(0).kind, ControlPrompts::Kind::SaveFile);
    QCOMPARE(m_asked.at(0).title, QStringLiteral("Save Media"));
    const QFileInfo offered(m_asked.at(0).path);
    // The offered path lies directly in the downloads folder, neither above it nor in a folder
    // below.
    QCOMPARE(offered.absolutePath(), QDir(downloads).absolutePath());
    QVERIFY2(!offered.fileName().contains(QLatin1Char('\\')) && !offered.fileName().contains(QLatin1Char('/'))
                 && offered.fileName() != QLatin1String(".."),
             qPrintable(offered.fileName()));
    QFile saved(offered.filePath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), hostile.toUtf8());
    // Hidden files are listed too, as a name like .bashrc would otherwise go unseen. The folder
    // must hold nothing but the one saved file.
    QCOMPARE(QDir(downloads).entryList(QDir::Files | QDir::Hidden), QStringList {offered.fileName()});
}

void tst_MediaQuickPanel::unwritableDownloadIsReported()
{
    writeMedia(QStringLiteral("clip.mp4"), 1700000000);
    QVERIFY(connectToSimulator());
    list()->item(0)->setSelected(true);
    // Nothing can be created under /proc, not even by root, so saving fails wherever the test runs
    // with that file system.
    m_replies << ControlPrompts::Reply {QMessageBox::NoButton, QStringLiteral("/proc/orvanta-nowhere/clip.mp4")};
    contextAction(list(), QStringLiteral("Download"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(status()->text().startsWith(QStringLiteral("Error: ")), 20000);
    QVERIFY(status()->text().contains(QStringLiteral("clip.mp4")));
    QVERIFY(!status()->isHidden());
}

// Both ways to the media page are tried: the side bar's button where there is one, and the page
// stack where there is none.
void tst_MediaQuickPanel::goToMediaClicksTheSideBarButton()
{
    // The main window's side bar and media page, as the page finds them.
    QWidget window;
    auto *sideBar = new QWidget(&window);
    sideBar->setObjectName(QStringLiteral("widgetSideBar"));
    auto *mediaPageButton = new QToolButton(sideBar);
    // The page's own button has the same object name, so the search has to go through the side
    // bar; finding the wrong button would leave clicks at 0.
    mediaPageButton->setObjectName(QStringLiteral("toolButtonMedia"));
    sideBar->hide();
    m_page->setParent(&window);
    int clicks = 0;
    connect(mediaPageButton, &QToolButton::clicked, this, [&clicks] { ++clicks; });
    m_panel->panel()->findChild<QToolButton *>(QStringLiteral("mediaOpenCard"))->click();
    QCOMPARE(clicks, 1);
    // The side bar was hidden and has to be brought back. isHidden() is asked because the window
    // is never shown, so isVisible() would be false either way.
    QVERIFY(!sideBar->isHidden());
    // A parent deletes its children, and m_page already owns the page, so it is taken out before
    // the window is destroyed.
    m_page->setParent(nullptr);

    // Without a side-bar button the page stack is switched.
    QWidget other;
    auto *stack = new QStackedWidget(&other);
    stack->setObjectName(QStringLiteral("stackedWidget"));
    // The first widget added becomes the current page, so the media page has to be switched to.
    stack->addWidget(new QWidget);
    auto *mediaPage = new QWidget;
    mediaPage->setObjectName(QStringLiteral("pageMedia"));
    stack->addWidget(mediaPage);
    m_page->setParent(&other);
    m_panel->panel()->findChild<QToolButton *>(QStringLiteral("mediaOpenCard"))->click();
    QCOMPARE(stack->currentWidget(), mediaPage);
    m_page->setParent(nullptr);
}

QTEST_MAIN(tst_MediaQuickPanel)
#include "tst_mediaquickpanel.moc"
