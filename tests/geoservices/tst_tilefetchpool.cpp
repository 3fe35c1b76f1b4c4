// The requests of a download on threads of their own: every request is
// answered exactly once, a failure with its reason, and every tile received
// is among the writes by the time its answer is taken; stopped with requests
// in flight to a server that never answers, the pool ends at once and no
// answer comes after.
#include "tileserverpeer.h"

#include <geoservices/offline/tilefetchpool.h>
#include <geoservices/offline/tilewritequeue.h>
#include <geoservices/tilestore.h>

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int workers = 8;
constexpr int transferTimeoutMs = 30000;
constexpr int deadlineMs = 60000;

} // namespace

class tst_TileFetchPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void answersEveryRequestOnce_data();
    void answersEveryRequestOnce();
    void stopEndsRequestsInFlight();

private:
    std::unique_ptr<QTemporaryDir> m_served;
    std::unique_ptr<QTemporaryDir> m_store;
};

void tst_TileFetchPool::init()
{
    m_served = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<QTemporaryDir>();
    TileStore::setTilesRoot(m_store->path());
}

void tst_TileFetchPool::answersEveryRequestOnce_data()
{
    QTest::addColumn<int>("served");
    QTest::addColumn<int>("missing");
    QTest::addColumn<bool>("serverDown");

    QTest::newRow("fewer than the workers") << 3 << 0 << false;
    QTest::newRow("many, some missing") << 120 << 17 << false;
    QTest::newRow("only missing") << 0 << 12 << false;
    QTest::newRow("server gone") << 0 << 20 << true;
}

void tst_TileFetchPool::answersEveryRequestOnce()
{
    QFETCH(int, served);
    QFETCH(int, missing);
    QFETCH(bool, serverDown);

    const QByteArray tile = makeTile(QStringLiteral("png"), Qt::darkCyan);
    TileServerPeer server;
    QVERIFY(server.start(m_served->path()));
    for (int y = 0; y < served; ++y)
        QVERIFY(TestFiles::write(m_served->filePath(QStringLiteral("t/%1.png").arg(y)), tile));
    if (serverDown)
        server.stop();

    TileWriteQueue writes;
    TileFetchPool pool(workers, &writes, transferTimeoutMs, deadlineMs);
    const int total = served + missing;
    for (int y = 0; y < total; ++y) {
        const QString path = TileStore::tileFilePath(QStringLiteral("local"), 5, 1, y);
        pool.fetch({QStringLiteral("local"), path, server.url(QStringLiteral("/t/%1.png").arg(y))});
    }

    QList<TileFetchPool::Result> results;
    QTRY_VERIFY_WITH_TIMEOUT((results += pool.takeResults(), results.size() >= total), 20000);
    QCOMPARE(results.size(), total);
    int failed = 0;
    for (const TileFetchPool::Result &result : results) {
        QCOMPARE(result.layer, QStringLiteral("local"));
        failed += result.failure.isEmpty() ? 0 : 1;
    }
    QCOMPARE(failed, missing);

    // Every tile answered is already among the writes: none is missed.
    QVERIFY(writes.drain());
    int stored = 0;
    for (const TileBatchWriter::Outcome &outcome : writes.takeOutcomes()) {
        QVERIFY(outcome.failed.isEmpty());
        stored += int(outcome.stored.size());
    }
    QCOMPARE(stored, served);
    for (int y = 0; y < served; ++y) {
        QFile file(TileStore::tileFilePath(QStringLiteral("local"), 5, 1, y));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), tile);
    }
    // Nothing more comes.
    QCoreApplication::processEvents();
    QVERIFY(pool.takeResults().isEmpty());
}

void tst_TileFetchPool::stopEndsRequestsInFlight()
{
    // Takes every connection and never answers.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket *> held;
    connect(&silent, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *socket = silent.nextPendingConnection())
            held.append(socket);
    });
    const QString url = QStringLiteral("http://127.0.0.1:%1/t/%2.png").arg(silent.serverPort());

    TileWriteQueue writes;
    TileFetchPool pool(workers, &writes, transferTimeoutMs, deadlineMs);
    for (int y = 0; y < 3 * workers; ++y)
        pool.fetch({QStringLiteral("local"), TileStore::tileFilePath(QStringLiteral("local"), 5, 1, y), url.arg(y)});
    // Every worker has its request in flight.
    QTRY_COMPARE_WITH_TIMEOUT(held.size(), workers, 20000);

    pool.stop();
    QVERIFY(pool.takeResults().isEmpty());
    // The requests waiting were dropped: none is sent after the stop.
    pool.fetch({QStringLiteral("local"), TileStore::tileFilePath(QStringLiteral("local"), 5, 2, 0), url.arg(99)});
    QCoreApplication::processEvents();
    QCOMPARE(held.size(), workers);
    QVERIFY(pool.takeResults().isEmpty());
    QVERIFY(writes.drain());
    QVERIFY(writes.takeOutcomes().isEmpty());
    qDeleteAll(held);
}

QTEST_GUILESS_MAIN(tst_TileFetchPool)
#include "tst_tilefetchpool.moc"
