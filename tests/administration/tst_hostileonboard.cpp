// An onboard computer that decides how much the program reads, as a process
// on 127.0.0.1: a login reply that never ends or is announced huge, a media
// list of millions of entries, a large download, a terminal whose command
// prints without end and one that sends a single huge message. Each reply is
// held to what its kind needs, a download goes to disk as it comes, a large
// listing is read away from the event loop, and the terminal keeps a bounded
// output; the program's memory and its longest event-loop stall are measured
// in each case.
#include <administration/apisession.h>
#include <administration/media/mediaservice.h>
#include <administration/onboardservices.h>
#include <administration/terminalcore.h>
#include <administration/terminalpane.h>

#include "hostileonboardprocess.h"
#include "resourcemeter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

constexpr qint64 mebibyte = 1024 * 1024;
// The largest reply a test lets through, and what Qt keeps around it.
constexpr qint64 memoryBound = 64 * mebibyte;
// The most processor time one turn of the event loop may take while the
// hostile peer is served.
constexpr qint64 stallBoundMs = 1500;

std::unique_ptr<ApiSession> sessionOn(const HostileOnboardProcess &board)
{
    auto session = std::make_unique<ApiSession>();
    session->setBaseUrl(board.baseUrl());
    return session;
}

std::unique_ptr<ApiSession> loggedIn(const HostileOnboardProcess &board)
{
    auto session = sessionOn(board);
    QSignalSpy succeeded(session.get(), &ApiSession::loginSucceeded);
    session->login(QStringLiteral("operator@talvek.invalid"), QStringLiteral("api-password"));
    if (!succeeded.wait(20000))
        return nullptr;
    return session;
}

} // namespace

class tst_HostileOnboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loginReplyIsBounded_data();
    void loginReplyIsBounded();
    void millionsOfMediaEntriesAreRefused();
    void largeMediaListKeepsTheLoopTurning();
    void downloadGoesToDisk();
    void commandOutputIsBounded();
    void hugeTerminalMessageIsRefused();
};

void tst_HostileOnboard::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_hostileonboard"));
}

void tst_HostileOnboard::loginReplyIsBounded_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("reply without end") << "endless";
    QTest::newRow("reply announced as 1 GiB") << "huge";
}

void tst_HostileOnboard::loginReplyIsBounded()
{
    QFETCH(QString, mode);
    HostileOnboardProcess board({QStringLiteral("--login"), mode});
    QVERIFY2(board.start(), qPrintable(board.errorText()));
    auto session = sessionOn(board);
    QSignalSpy failed(session.get(), &ApiSession::loginFailed);
    PeakMemory memory;
    StallMeter stall;
    stall.start();
    session->login(QStringLiteral("operator@talvek.invalid"), QStringLiteral("api-password"));
    QVERIFY(failed.wait(60000));
    stall.stop();
    qInfo().noquote() << memory.report(QStringLiteral("login reply, %1").arg(mode));
    qInfo().noquote() << stall.report(QStringLiteral("login reply, %1").arg(mode));
    QVERIFY2(failed.first().first().toString().contains(
                 QStringLiteral("plus de %1 octets").arg(OnboardServices::accountReplyMaxBytes)),
             qPrintable(failed.first().first().toString()));
    QVERIFY(!session->isAuthenticated());
    QCOMPARE_LT(memory.peakGrowth(), memoryBound);
    QCOMPARE_LT(stall.longestHoldMs(), stallBoundMs);
}

void tst_HostileOnboard::millionsOfMediaEntriesAreRefused()
{
    HostileOnboardProcess board({QStringLiteral("--media-entries"), QStringLiteral("3000000")});
    QVERIFY2(board.start(), qPrintable(board.errorText()));
    auto session = loggedIn(board);
    QVERIFY(session);
    MediaService media(session.get());
    QSignalSpy errors(&media, &MediaService::requestError);
    QSignalSpy lists(&media, &MediaService::listReady);
    PeakMemory memory;
    StallMeter stall;
    stall.start();
    QVERIFY(media.list(QString()));
    QVERIFY(errors.wait(60000));
    stall.stop();
    qInfo().noquote() << memory.report(QStringLiteral("media list of 3 million entries"));
    qInfo().noquote() << stall.report(QStringLiteral("media list of 3 million entries"));
    QCOMPARE(errors.first().at(0).toString(), QStringLiteral("list"));
    QVERIFY2(errors.first().at(1).toString().contains(
                 QStringLiteral("plus de %1 octets").arg(OnboardServices::jsonReplyMaxBytes)),
             qPrintable(errors.first().at(1).toString()));
    QVERIFY(lists.isEmpty());
    QCOMPARE_LT(memory.peakGrowth(), memoryBound);
    QCOMPARE_LT(stall.longestHoldMs(), stallBoundMs);
}

void tst_HostileOnboard::largeMediaListKeepsTheLoopTurning()
{
    // Over a hundred thousand entries, still under the bound: read whole,
    // away from the event loop.
    constexpr int entries = 120000;
    HostileOnboardProcess board({QStringLiteral("--media-entries"), QString::number(entries)});
    QVERIFY2(board.start(), qPrintable(board.errorText()));
    auto session = loggedIn(board);
    QVERIFY(session);
    MediaService media(session.get());
    QSignalSpy lists(&media, &MediaService::listReady);
    QVERIFY(media.list(QString()));
    // The reply arrives first; the stall is measured over its reading.
    QTRY_VERIFY_WITH_TIMEOUT(board.bytesSent(QStringLiteral("/media/list")) > 0, 60000);
    StallMeter stall;
    stall.start();
    QVERIFY(lists.wait(60000));
    stall.stop();
    qInfo().noquote() << stall.report(QStringLiteral("media list of %1 entries").arg(entries));
    const auto list = lists.first().first().value<QList<MediaService::Entry>>();
    QCOMPARE(list.size(), entries);
    QCOMPARE(list.last().name, QStringLiteral("clip-%1.mp4").arg(entries - 1, 7, 10, QLatin1Char('0')));
    QCOMPARE_LT(stall.longestHoldMs(), 250);
}

void tst_HostileOnboard::downloadGoesToDisk()
{
    // At 64 MiB/s, faster than any link to a payload: the network layer
    // itself buffers what comes faster than the program takes it.
    constexpr qint64 size = 200 * mebibyte;
    HostileOnboardProcess board({QStringLiteral("--download-bytes"), QString::number(size),
                                 QStringLiteral("--download-rate"), QString::number(64 * mebibyte)});
    QVERIFY2(board.start(), qPrintable(board.errorText()));
    auto session = loggedIn(board);
    QVERIFY(session);
    MediaService media(session.get());
    QSignalSpy ready(&media, &MediaService::downloadReady);
    PeakMemory memory;
    StallMeter stall;
    QNetworkReply *reply = media.download({QStringLiteral("big.bin")});
    QVERIFY(reply);
    // A busy disk takes a write now and then seconds to finish, holding the
    // thread that writes: the board must wait meanwhile, not the memory
    // fill. The stall is measured from then on.
    connect(
        reply, &QIODevice::readyRead, this,
        [&stall] {
            QThread::sleep(2);
            stall.start();
        },
        Qt::SingleShotConnection);
    QVERIFY(ready.wait(120000));
    stall.stop();
    qInfo().noquote() << memory.report(QStringLiteral("media download of 200 MiB"));
    qInfo().noquote() << stall.report(QStringLiteral("media download of 200 MiB"));
    const QString path = ready.first().at(0).toString();
    QCOMPARE(ready.first().at(1).toString(), QStringLiteral("big.bin"));
    QCOMPARE(QFileInfo(path).size(), size);
    QCOMPARE_LT(memory.peakGrowth(), memoryBound);
    QCOMPARE_LT(stall.longestHoldMs(), stallBoundMs);

    // Kept where the operator says; the temporary file goes.
    QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("big.bin"));
    QString error;
    QVERIFY2(media.keepDownload(path, kept, &error), qPrintable(error));
    QCOMPARE(QFileInfo(kept).size(), size);
    QVERIFY(!QFile::exists(path));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray pattern;
    for (int n = 0; n < 512; ++n)
        pattern.append(char(n % 256));
    QCOMPARE(file.read(512), pattern);
}

void tst_HostileOnboard::commandOutputIsBounded()
{
    HostileOnboardProcess board({QStringLiteral("--terminal"), QStringLiteral("flood")});
    QVERIFY2(board.start(), qPrintable(board.errorText()));
    auto session = loggedIn(board);
    QVERIFY(session);
    TerminalCore core(session.get());
    TerminalPane *pane = core.createPane();
    QTRY_COMPARE_WITH_TIMEOUT(pane->status(), int(TerminalPane::Connected), 20000);
    PeakMemory memory;
    StallMeter stall;
    stall.start();
    // A command that prints 128 MiB before it ends.
    bool completed = false;
    QString output;
    QString errors;
    pane->sendCmd(QStringLiteral("yes | head -c 128M"), QString(), [&](QString out, QString err, int) {
        completed = true;
        output = out;
        errors = err;
    });
    QTRY_VERIFY_WITH_TIMEOUT(completed, 180000);
    stall.stop();
    qInfo().noquote() << memory.report(QStringLiteral("command printing 128 MiB"));
    qInfo().noquote() << stall.report(QStringLiteral("command printing 128 MiB"));
    // What it printed is kept up to the bound, and the cut is told.
    QCOMPARE(output.size(), OnboardServices::commandOutputMaxChars);
    QVERIFY(output.startsWith(QStringLiteral("yyyy")));
    QVERIFY2(errors.contains(QStringLiteral("output cut at %1 characters").arg(OnboardServices::commandOutputMaxChars)),
             qPrintable(errors));
    QCOMPARE_LT(memory.peakGrowth(), memoryBound);
    QCOMPARE_LT(stall.longestHoldMs(), stallBoundMs);
}

void tst_HostileOnboard::hugeTerminalMessageIsRefused()
{
    HostileOnboardProcess board({QStringLiteral("--terminal"), QStringLiteral("huge")});
    QVERIFY2(board.start(), qPrintable(board.errorText()));
    auto session = loggedIn(board);
    QVERIFY(session);
    TerminalCore core(session.get());
    TerminalPane *pane = core.createPane();
    QTRY_COMPARE_WITH_TIMEOUT(pane->status(), int(TerminalPane::Connected), 20000);
    QSignalSpy closed(pane, &TerminalPane::closed);
    QString shown;
    connect(pane, &TerminalPane::output, this, [&shown](const QString &data) { shown += data; });
    PeakMemory memory;
    StallMeter stall;
    stall.start();
    pane->sendCmd(QStringLiteral("cat big"), QString(), [](QString, QString, int) {});
    // The socket closes rather than take the message in.
    QVERIFY(closed.wait(60000));
    stall.stop();
    qInfo().noquote() << memory.report(QStringLiteral("one terminal message of 64 MiB"));
    qInfo().noquote() << stall.report(QStringLiteral("one terminal message of 64 MiB"));
    QVERIFY(!shown.contains(QLatin1String("zzzz")));
    QCOMPARE_LT(memory.peakGrowth(), memoryBound);
    QCOMPARE_LT(stall.longestHoldMs(), stallBoundMs);
}

QTEST_GUILESS_MAIN(tst_HostileOnboard)
#include "tst_hostileonboard.moc"
