/*
 * Checks MediaService mostly end to end: a simulator process serves a media folder, the tests put
 * files into that folder directly, drive the service over HTTP, and compare the signals it emits
 * with what is on disk. Most tests follow one path: write files, log in a session, build a service
 * on it, attach spies, send, wait. The simulator is shared by the whole class, so files and
 * recorded requests carry over from one test to the next. Replies the simulator would not give
 * come from a canned HTTP server instead, and header parsing is tested without any network.
 */
#include <administration/apisession.h>
#include <administration/media/mediaservice.h>

#include "cannedhttpserver.h"
#include "onboardshell.h"

#include <testfiles.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

// Covers all byte values, including NUL, line ends and invalid UTF-8, so a transfer that treats
// content as text changes it and fails the comparison. The contents differ on each run, so a test
// must hold on to the array it wrote.
QByteArray randomBytes(qsizetype size)
{
    // The memory starts undefined, which is fine only because the loop writes every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Reduces contents of any size to 64 hex digits, so a mismatch of hundreds of kilobytes prints as
// two short values.
QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it fills the table of rows for the slot of the same name, which then runs once per row.
class TestMediaService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listsRealFolders_data();
    void listsRealFolders();
    void downloadIsByteExact();
    void uploadRenameDelete();
    void rawLinkServesTheFile();
    void rejectedTokenEndsTheSession();
    void listingFields();
    void suggestedName_data();
    void suggestedName();
    void requestsWithoutSession();

private:
    // Joins without encoding or cleaning, so a name with blanks, % or # means exactly that file on
    // disk. The service has to reach the same file through a URL.
    QString mediaPath(const QString &relative) const { return m_sim.mediaRoot() + QLatin1Char('/') + relative; }
    // Makes a new session for each test. The result can be null, so callers check it before
    // handing the raw pointer to a service.
    std::unique_ptr<ApiSession> loggedIn() { return loggedInSession(m_sim); }

    // As a member it outlives the individual tests, which is why one start in initTestCase is
    // enough.
    OnboardSimProcess m_sim;
};

// Runs before the other slots. The organization and application names decide where QSettings and
// QStandardPaths look, so they are set before any session exists.
void TestMediaService::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_mediaservice"));
    // A skip here skips the whole class. A start that fails for another reason passes this point
    // and is reported by the host check below.
    if (!m_sim.start() && m_sim.unavailable())
        QSKIP(qPrintable(m_sim.errorText()));
    QVERIFY2(!m_sim.host().isEmpty(), qPrintable(m_sim.errorText()));
}

void TestMediaService::listsRealFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("root") << QString();
    QTest::newRow("two levels") << QStringLiteral("flights/2024");
    // Unencoded, the & would end the value, the # would start a fragment, %41 would turn into A,
    // and + could be read as a blank.
    QTest::newRow("signs that a query would eat") << QStringLiteral("a+b & c=d %41 #1");
    QTest::newRow("accents") << QStringLiteral("vidéos été");
}

void TestMediaService::listsRealFolders()
{
    QFETCH(QString, folder);
    // Keeps the root from producing a leading slash: an empty folder gives "clip.mp4",
    // "flights/2024" gives "flights/2024/clip.mp4".
    const QString prefix = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
    QVERIFY(TestFiles::write(mediaPath(prefix + QStringLiteral("clip.mp4")), randomBytes(3000)));
    QVERIFY(QDir().mkpath(mediaPath(prefix + QStringLiteral("sub"))));
    // Past 2038: the time needs more than 32 bits.
    const QDateTime late = QDateTime::fromSecsSinceEpoch(8589934592LL);
    QFile clip(mediaPath(prefix + QStringLiteral("clip.mp4")));
    // setFileTime needs an open file, and it comes after the content is written because writing
    // would set the time anew. The value is 2^33 seconds, in the year 2242; cut to 32 bits it
    // would be 0, the epoch.
    QVERIFY(clip.open(QIODevice::ReadWrite) && clip.setFileTime(late, QFileDevice::FileModificationTime));
    clip.close();

    auto session = loggedIn();
    QVERIFY(session);
    MediaService media(session.get());
    QSignalSpy ready(&media, &MediaService::listReady);
    QVERIFY(media.list(folder));
    QVERIFY(ready.wait(10000));
    const auto entries = ready.at(0).at(0).value<QList<MediaService::Entry>>();
    // Searches by name, so neither the order nor other entries in the folder matter. The iterator
    // may be the end, hence the two checks before anything is read through it.
    const auto found = [&](const QString &name) {
        return std::find_if(entries.cbegin(), entries.cend(),
                            [&](const MediaService::Entry &e) { return e.name == name; });
    };
    QVERIFY(found(QStringLiteral("clip.mp4")) != entries.cend());
    QVERIFY(found(QStringLiteral("sub")) != entries.cend());
    QCOMPARE(found(QStringLiteral("clip.mp4"))->size, 3000);
    QVERIFY(!found(QStringLiteral("clip.mp4"))->isDir);
    QCOMPARE(found(QStringLiteral("clip.mp4"))->mtime, late);
    QVERIFY(found(QStringLiteral("sub"))->isDir);

    // The folder reached the server whole, or not at all for the root.
    const QJsonObject request = m_sim.requests(QStringLiteral("/media/list")).last();
    // The query is compared as it was sent. For the root it must be missing altogether, not just
    // hold an empty path.
    const QString query = request.value(QStringLiteral("rawQuery")).toString();
    if (folder.isEmpty())
        QCOMPARE(query, QString());
    else
        QCOMPARE(QUrlQuery(query).queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded), folder);
}

// Follows a download through its possible ends: kept under a chosen name, dropped, read by the
// caller, or failed. The ready spy lives through the whole test, so its index counts the finished
// downloads so far.
void TestMediaService::downloadIsByteExact()
{
    const QByteArray one = randomBytes(300 * 1024);
    QVERIFY(TestFiles::write(mediaPath(QStringLiteral("dl/one shot.bin")), one));
    QVERIFY(TestFiles::write(mediaPath(QStringLiteral("dl/two.bin")), randomBytes(1000)));
    auto session = loggedIn();
    QVERIFY(session);
    MediaService media(session.get());
    QSignalSpy ready(&media, &MediaService::downloadReady);

    QVERIFY(media.download({QStringLiteral("dl/one shot.bin")}));
    QVERIFY(ready.wait(10000));
    // On disk as it came, held by the service until it is kept.
    const QString first = ready.at(0).at(0).toString();
    QCOMPARE(sha256(TestFiles::read(first)), sha256(one));
    // The suggested name is the last part only, without the "dl/" folder.
    QCOMPARE(ready.at(0).at(1).toString(), QStringLiteral("one shot.bin"));
    QTemporaryDir saved;
    const QString kept = saved.filePath(QStringLiteral("one shot.bin"));
    // The target exists already, so keeping must replace it; a plain QFile::rename would refuse.
    QVERIFY(TestFiles::write(kept, "an older file of that name"));
    QString error;
    QVERIFY2(media.keepDownload(first, kept, &error), qPrintable(error));
    QCOMPARE(sha256(TestFiles::read(kept)), sha256(one));
    QVERIFY(!QFile::exists(first));
    // A download can be kept once. Its temporary file has moved, so the same path is refused the
    // second time.
    QVERIFY(!media.keepDownload(first, kept, &error));

    // Several files come as one archive, named by the server.
    QVERIFY(media.download({QStringLiteral("dl/one shot.bin"), QStringLiteral("dl/two.bin")}));
    QVERIFY(ready.wait(10000));
    QCOMPARE(ready.at(1).at(1).toString(), QStringLiteral("media.zip"));
    const QString archive = ready.at(1).at(0).toString();
    // Zip files open with the letters PK. Only the format is checked here, not the contents.
    QVERIFY(TestFiles::read(archive).startsWith("PK"));
    // Dropped: its file goes.
    media.dropDownload(archive);
    QVERIFY(!QFile::exists(archive));

    // A reply read by its caller gives no signal; a failed one still errs.
    QSignalSpy errors(&media, &MediaService::requestError);
    QNetworkReply *external = media.download({QStringLiteral("dl/two.bin")});
    // Set after the request is made but before control returns to the event loop, so the mark is
    // in place by the time any reply data is handled.
    external->setProperty("externalConsumer", true);
    QByteArray read;
    // Data may arrive in several pieces, so each one is appended.
    connect(external, &QIODevice::readyRead, this, [&] { read += external->readAll(); });
    QNetworkReply *missing = media.download({QStringLiteral("dl/missing.bin")});
    missing->setProperty("externalConsumer", true);
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(read.size(), 1000, 10000);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("download"));
    // Still the two from before: neither of the marked replies was announced.
    QCOMPARE(ready.size(), 2);
}

void TestMediaService::uploadRenameDelete()
{
    QTemporaryDir local;
    QVERIFY(local.isValid());
    const QByteArray first = randomBytes(200 * 1024);
    const QByteArray second = randomBytes(10);
    // Quotes and a backslash need escaping in a quoted file name of a multipart header, and the
    // accents need a character encoding.
    const QString quoted = QStringLiteral("it's \"quoted\" \\ été.txt");
    QVERIFY(TestFiles::write(local.filePath(QStringLiteral("first.jpg")), first));
    QVERIFY(TestFiles::write(local.filePath(quoted), second));

    auto session = loggedIn();
    QVERIFY(session);
    MediaService media(session.get());
    QSignalSpy uploaded(&media, &MediaService::uploadDone);
    // With nothing to send there is no request, and so no signal to wait for.
    QVERIFY(!media.upload({}, QStringLiteral("up")));
    // The missing file is left out; the others arrive whole, under their names.
    QVERIFY(media.upload({local.filePath(QStringLiteral("first.jpg")), local.filePath(QStringLiteral("missing")),
                          local.filePath(quoted)},
                         QStringLiteral("up/new")));
    QVERIFY(uploaded.wait(10000));
    QCOMPARE(uploaded.at(0).at(0).toBool(), true);
    // Three paths went in and two files came out. The test never creates up/new itself, so the
    // upload has to.
    QCOMPARE(QDir(mediaPath(QStringLiteral("up/new"))).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
    QCOMPARE(sha256(TestFiles::read(mediaPath(QStringLiteral("up/new/first.jpg")))), sha256(first));
    QCOMPARE(TestFiles::read(mediaPath(QStringLiteral("up/new/")) + quoted), second);

    QSignalSpy renamed(&media, &MediaService::renameDone);
    // The second argument is a bare name, not a path: the file stays in up/new.
    QVERIFY(media.rename(QStringLiteral("up/new/first.jpg"), QStringLiteral("renamed photo.jpg")));
    QVERIFY(renamed.wait(10000));
    QVERIFY(!QFile::exists(mediaPath(QStringLiteral("up/new/first.jpg"))));
    QCOMPARE(sha256(TestFiles::read(mediaPath(QStringLiteral("up/new/renamed photo.jpg")))), sha256(first));

    // The whole path goes as one value: its slash and blank encoded.
    QSignalSpy deleted(&media, &MediaService::deleteDone);
    QVERIFY(media.remove(QStringLiteral("up/new/renamed photo.jpg")));
    QVERIFY(deleted.wait(10000));
    QVERIFY(!QFile::exists(mediaPath(QStringLiteral("up/new/renamed photo.jpg"))));
    QCOMPARE(m_sim.requests(QStringLiteral("/media/delete")).last().value(QStringLiteral("rawQuery")).toString(),
             QStringLiteral("file=up%2Fnew%2Frenamed%20photo.jpg"));

    // Failures reach the caller as errors of their operation only.
    QSignalSpy errors(&media, &MediaService::requestError);
    media.remove(QStringLiteral("up/new/renamed photo.jpg"));
    // The new name points out of the folder, so the rename must fail and leave the file where it
    // is.
    media.rename(QStringLiteral("up/new/") + quoted, QStringLiteral("../escape"));
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 2, 10000);
    QStringList operations {errors.at(0).at(0).toString(), errors.at(1).at(0).toString()};
    // The two failures may arrive in either order.
    operations.sort();
    QCOMPARE(operations, QStringList({QStringLiteral("delete"), QStringLiteral("rename")}));
    // Both spies stay at the one success from above, so a failure does not also report its
    // operation as done.
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(renamed.size(), 1);
    QVERIFY(QFile::exists(mediaPath(QStringLiteral("up/new/")) + quoted));
}

void TestMediaService::rawLinkServesTheFile()
{
    const QByteArray bytes = randomBytes(5000);
    // The literal %20 must arrive as three characters, not as a blank, and an unencoded # would
    // cut the link off before "1.bin".
    const QString name = QStringLiteral("raw/a+b %20 #1.bin");
    QVERIFY(TestFiles::write(mediaPath(name), bytes));
    auto session = loggedIn();
    QVERIFY(session);
    MediaService media(session.get());
    const QUrl link = media.rawUrl(name);
    QCOMPARE(link.path(), QStringLiteral("/media/raw"));
    QNetworkAccessManager manager;
    // The link is fetched outside the service, with a request built by the session. The caller
    // owns the reply; declared after the manager, it is destroyed first.
    std::unique_ptr<QNetworkReply> reply(manager.get(session->buildRequest(link)));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll(), bytes);
}

void TestMediaService::rejectedTokenEndsTheSession()
{
    auto session = loggedIn();
    QVERIFY(session);
    MediaService media(session.get());
    QSignalSpy lists(&media, &MediaService::listReady);
    QSignalSpy errors(&media, &MediaService::requestError);
    QSignalSpy expired(session.get(), &ApiSession::sessionExpired);
    // Two listings in flight, each answered with its own content.
    QVERIFY(TestFiles::write(mediaPath(QStringLiteral("l1/x")), "x"));
    QVERIFY(TestFiles::write(mediaPath(QStringLiteral("l2/y")), "y"));
    media.list(QStringLiteral("l1"));
    media.list(QStringLiteral("l2"));
    QTRY_COMPARE_WITH_TIMEOUT(lists.size(), 2, 10000);
    QStringList names;
    // Answers may come in either order, so the names are sorted before comparing. value(0) yields
    // a default entry for an empty list, which fails the comparison instead of reading out of
    // range.
    for (const QList<QVariant> &signal : lists)
        names << signal.at(0).value<QList<MediaService::Entry>>().value(0).name;
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("x"), QStringLiteral("y")}));

    // The tokens expire on the server side; the client finds out through the answer to its next
    // request.
    QVERIFY(m_sim.command(QStringLiteral("expireTokens")));
    media.list(QString());
    QVERIFY(errors.wait(10000));
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("list"));
    // Checked without a further wait: the session must have announced its end, exactly once, by
    // the time the error has been delivered.
    QCOMPARE(expired.size(), 1);
    QVERIFY(!session->isAuthenticated());
}

// Pins how each JSON field is read when it is odd or missing. The session only has a base address
// and never logs in, which is enough to list.
void TestMediaService::listingFields()
{
    CannedHttpServer server(QHostAddress::LocalHost);
    server.setResponse("/media/list", CannedHttpServer::jsonResponse(
                                          R"([{"name":"A","type":"DIR","size":5,"mtime":1700000000.75},
                               {"name":"B","type":"dir","size":3000000000,"mtime":"soon","thumbUrl":"t.png"},
                               {"type":"file"}, 7])"));
    ApiSession session;
    session.setBaseUrl(server.url());
    MediaService media(&session);
    QSignalSpy ready(&media, &MediaService::listReady);
    media.list(QString());
    QVERIFY(ready.wait(10000));
    const auto entries = ready.at(0).at(0).value<QList<MediaService::Entry>>();
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.at(0).name, QStringLiteral("A"));
    // The type is matched with its case: "DIR" is no folder, "dir" is.
    QVERIFY(!entries.at(0).isDir);
    // The fraction .75 is cut off, not rounded up.
    QCOMPARE(entries.at(0).mtime, QDateTime::fromSecsSinceEpoch(1700000000));
    QVERIFY(entries.at(1).isDir);
    // Larger than a signed 32-bit number can hold, which ends at 2147483647.
    QCOMPARE(entries.at(1).size, 3000000000LL);
    // A time that is not a number falls back to the epoch.
    QCOMPARE(entries.at(1).mtime, QDateTime::fromSecsSinceEpoch(0));
    QCOMPARE(entries.at(1).thumbUrl, QStringLiteral("t.png"));
    QCOMPARE(entries.at(2).name, QString());
    // The bare 7 is not an object, yet it still takes up an entry, with default fields.
    QCOMPARE(entries.at(3).size, 0);

    // A body that is not an array lists nothing, without an error.
    server.setResponse("/media/list", CannedHttpServer::jsonResponse(R"({"error":"none"})"));
    media.list(QString());
    QVERIFY(ready.wait(10000));
    QVERIFY(ready.at(1).at(0).value<QList<MediaService::Entry>>().isEmpty());
}

// A name that holds a path or is only dots or blanks is replaced as a whole: "../../.bashrc" gives
// "download", not ".bashrc".
void TestMediaService::suggestedName_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("name");
    QTest::newRow("quoted") << QByteArray("attachment; filename=\"clip 1.mp4\"") << QStringLiteral("clip 1.mp4");
    QTest::newRow("bare") << QByteArray("attachment; filename=clip.mp4") << QStringLiteral("clip.mp4");
    QTest::newRow("none") << QByteArray("attachment") << QStringLiteral("download");
    QTest::newRow("no header") << QByteArray() << QStringLiteral("download");
    QTest::newRow("parameters after") << QByteArray("attachment; filename=\"a.mp4\"; size=5")
                                      << QStringLiteral("a.mp4");
    QTest::newRow("bare, parameters after")
        << QByteArray("attachment; filename=a.mp4; size=5") << QStringLiteral("a.mp4");
    QTest::newRow("escaped quote") << QByteArray(R"(attachment; filename="say \"hi\".txt")")
                                   << QStringLiteral("say \"hi\".txt");
    // The accents are spelled as UTF-8 bytes. The escape \xa9 ends at the t only because t is no
    // hex digit; a letter from a to f there would be taken into it.
    QTest::newRow("utf-8") << QByteArray("attachment; filename=\"\xc3\xa9t\xc3\xa9.jpg\"") << QStringLiteral("été.jpg");
    QTest::newRow("parent path") << QByteArray("attachment; filename=\"../../.bashrc\"") << QStringLiteral("download");
    QTest::newRow("absolute") << QByteArray("attachment; filename=\"/etc/passwd\"") << QStringLiteral("download");
    // In the raw string both backslashes reach the header, where unescaping leaves one:
    // "..\evil.exe".
    QTest::newRow("backslash") << QByteArray(R"(attachment; filename="..\\evil.exe")") << QStringLiteral("download");
    QTest::newRow("dot dot") << QByteArray("attachment; filename=\"..\"") << QStringLiteral("download");
    QTest::newRow("dot") << QByteArray("attachment; filename=.") << QStringLiteral("download");
    QTest::newRow("empty") << QByteArray("attachment; filename=\"\"") << QStringLiteral("download");
    QTest::newRow("blank") << QByteArray("attachment; filename=\"  \"") << QStringLiteral("download");
}

void TestMediaService::suggestedName()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, name);
    QCOMPARE(MediaService::suggestedName(header), name);
}

void TestMediaService::requestsWithoutSession()
{
    // A service outlives the session it was made on (a new board): it then
    // sends nothing.
    auto session = std::make_unique<ApiSession>();
    session->setBaseUrl(m_sim.baseUrl());
    MediaService media(session.get());
    // Shows that the link works while the session lives, so the empty one at the end comes from
    // the session being gone.
    QVERIFY(media.rawUrl(QStringLiteral("x")).isValid());
    session.reset();
    QVERIFY(!media.list(QString()));
    QVERIFY(!media.download({QStringLiteral("x")}));
    QVERIFY(!media.remove(QStringLiteral("x")));
    QVERIFY(!media.rename(QStringLiteral("x"), QStringLiteral("y")));
    // This file exists on a usual Linux system, so the refusal does not come from a missing file.
    QVERIFY(!media.upload({QStringLiteral("/etc/hostname")}, QString()));
    QVERIFY(media.rawUrl(QStringLiteral("x")).isEmpty());
}

// Supplies main and the application object whose event loop the waits run on. The moc include has
// to follow because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestMediaService)
#include "tst_mediaservice.moc"
