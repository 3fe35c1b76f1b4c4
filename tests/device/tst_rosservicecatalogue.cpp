/*
 * Tests how ROS services are found and called through rosbridge: name filters, default request
 * objects, trimming of call arguments, the scan, calls that fail or time out, and the hub in front
 * of the catalogue. The table-driven tests of filters, defaults and arguments call plain functions
 * without a connection. Most of the others use a Bench, whose peer serves a chosen table of
 * managers and can hold, release or refuse replies or drop the connection. There the filter file
 * is written and set first and the address last, because the address starts the scan that ends in
 * catalogueReady. To show that something did not happen, several tests make a further call to
 * /rosapi/nodes and check the counts once it is answered.
 */
#include "logcapture.h"
#include "rosbridgepeerprocess.h"

#include <device/ros/rosbridgeclient.h>
#include <device/ros/rosservicecatalogue.h>
#include <device/ros/rosservicefilter.h>
#include <device/ros/rosservicehub.h>
#include <device/ros/rosservicerequest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Bounds the waiting of the test itself, in milliseconds. It has to stay well above the timeouts
// passed to calls, 300 and 5000, so that a call ends by its own rule first.
constexpr int waitMs = 30000;

QString graphTable()
{
    return QStringLiteral(TEST_DATA_DIR "/rosgraph.json");
}

QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Text that is no JSON array gives an empty array, which reads like a type without typedefs, so a
// typo in a row shows only in the comparison.
QJsonArray parseArray(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).array();
}

// MANAGERS algorithm managers, /cameraN/AlgoManager, one class each: four
// services a manager.
QJsonObject managers(int count)
{
    // The names run from /camera0 to /camera(count-1), so managers(2) serves 8 services and
    // managers(10) serves 40.
    QJsonObject table;
    for (int i = 0; i < count; ++i) {
        table.insert(QStringLiteral("/camera%1/AlgoManager").arg(i),
                     QJsonObject {{QStringLiteral("Tracker"),
                                   QJsonObject {{QStringLiteral("schema"), parse(R"({"type":"object"})")},
                                                {QStringLiteral("config"), QJsonObject()}}}});
    }
    return table;
}

bool writeJson(const QString &path, const QJsonObject &object)
{
    // QSaveFile writes a temporary file and renames it on commit, so a reader sees the old content
    // or the new, never half of it. Even an empty object is written as a few bytes, so a count of
    // 0 means failure.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(object).toJson()) > 0 && file.commit();
}

// Written over the file's own content, as an editor saving in place does.
bool writeInPlace(const QString &path, const QByteArray &bytes)
{
    // Keeps the same file and empties it first, unlike writeJson(), which replaces it. The QFile
    // is closed on return, which flushes what it still buffers.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// QFuture::result() blocks until a result is there, so the count is asked first; a future without
// a result gives an empty map.
QVariantMap replyOf(const QFuture<QVariant> &future)
{
    return future.resultCount() > 0 ? future.result().toMap() : QVariantMap();
}

// Keeps the event loop running, which the socket and the timers need to end the call;
// QFuture::waitForFinished() would block the very thread they run on.
bool waitFinished(const QFuture<QVariant> &future)
{
    return QTest::qWaitFor([&future] { return future.isFinished(); }, waitMs);
}

// In order of arrival, so last() on the returned list is the latest call to that service.
QList<QJsonObject> requestsTo(const RosBridgePeerProcess &peer, const QString &service)
{
    QList<QJsonObject> found;
    for (const QJsonObject &request : peer.requests()) {
        if (request.value(QStringLiteral("service")).toString() == service)
            found.append(request);
    }
    return found;
}

// A catalogue on a stand-in of its own that serves MANAGERS, filtered by
// a filter file in a folder of the test's.
struct Bench
{
    // Members are destroyed from the last to the first: the spy, the catalogue, the peer, then the
    // folder. The catalogue is gone before its peer and its filter file are.
    QTemporaryDir dir;
    std::unique_ptr<RosBridgePeerProcess> peer = std::make_unique<RosBridgePeerProcess>(graphTable());
    std::unique_ptr<RosServiceCatalogue> catalogue = std::make_unique<RosServiceCatalogue>();
    // Attached before any scan can start, so its size counts the finished scans of the whole test,
    // while wait() looks for a new one.
    std::unique_ptr<QSignalSpy> ready = std::make_unique<QSignalSpy>(catalogue.get(),
                                                                     &RosServiceCatalogue::catalogueReady);

    QString filterPath() const { return dir.filePath(QStringLiteral("filterService.json")); }

    bool startPeer(const QJsonObject &served)
    {
        // The table has to be on disk and named before start(), so the peer serves it from the
        // beginning.
        const QString services = dir.filePath(QStringLiteral("services.json"));
        if (!writeJson(services, served))
            return false;
        peer->setServicesFile(services);
        if (!peer->start()) {
            qWarning().noquote() << peer->errorText();
            return false;
        }
        return true;
    }

    // Started and its first scan done.
    bool start(const QJsonObject &served, const QJsonObject &filter)
    {
        if (!startPeer(served) || !writeJson(filterPath(), filter))
            return false;
        // Filter before address: the first scan then already uses the lists and no second one
        // follows, which tests that count catalogueReady rely on.
        catalogue->setFilterFile(filterPath());
        catalogue->setRosUrl(RosBridgeClient::urlForBoard(peer->host()));
        return ready->wait(waitMs);
    }
};

} // namespace

// Slots ending in _data supply the rows for the test of the same name. Each test has its own
// catalogue or hub, and its own peer where it needs one.
class TestRosServiceCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void patterns_data();
    void patterns();
    void filterLists_data();
    void filterLists();
    void defaults_data();
    void defaults();
    void requests_data();
    void requests();

    void scanKeepsAtMostSixteenInFlight();
    void scanThatKeepsNothingEndsOnce_data();
    void scanThatKeepsNothingEndsOnce();
    void repliesOfAnAbandonedScanAreDropped();
    void callsSendOnlyWhatDiffersFromTheDefaults();
    void callTimesOutOnce();
    void callWhileDisconnectedHasEndedAlready();
    void callEndsWhenItsConnectionDrops();
    void filterFileRewrittenOnDiskRescans();
    void filterFileWrittenInPlaceStaysWatched();
    void filterFileDeletedClearsTheLists();

    void hubWithoutCatalogue();
    void hubGivesItsFilterFileToTheCatalogue();
    void hubBuildsOneCatalogueAnAddress();
};

// Each row is a service name, a pattern and whether they match. The rows pin down a shell-like
// glob in which wildcards stay within one segment of the name.
void TestRosServiceCatalogue::patterns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");

    // A star on its own takes any name, slashes included; as part of a longer pattern it stops at
    // a slash, as the rows with several segments show.
    QTest::newRow("star alone") << "/a/b/c"
                                << "*" << true;
    QTest::newRow("all") << "/a/b/c"
                         << "all" << true;
    QTest::newRow("ALL") << "/a/b/c"
                         << "ALL" << true;
    QTest::newRow("three segments") << "/camera0/AlgoManager/get_config"
                                    << "/*/AlgoManager/*" << true;
    // The first star would have to cover "ns/camera0", which contains a slash.
    QTest::newRow("four segments") << "/ns/camera0/AlgoManager/get_config"
                                   << "/*/AlgoManager/*" << false;
    QTest::newRow("other manager") << "/camera0/StabManager/get_config"
                                   << "/*/AlgoManager/*" << false;
    QTest::newRow("star stops at a backslash") << "/cam\\0/AlgoManager/x"
                                               << "/*/AlgoManager/*" << false;
    QTest::newRow("question mark") << "/camera1/x"
                                   << "/camera?/x" << true;
    // The question mark stands for exactly one character, and the only one in its place here is a
    // slash.
    QTest::newRow("question mark is no slash") << "/camera//x"
                                               << "/camera?/x" << false;
    QTest::newRow("bracket set") << "/camera2/x"
                                 << "/camera[0-3]/x" << true;
    QTest::newRow("bracket set, outside") << "/camera7/x"
                                          << "/camera[0-3]/x" << false;
    // "!" negates the set, as in shell globs: 7 lies outside 0-3 and so matches.
    QTest::newRow("negated set") << "/camera7/x"
                                 << "/camera[!0-3]/x" << true;
    // Without a closing bracket there is no set; the "[" stands for itself and the pattern remains
    // valid.
    QTest::newRow("unclosed bracket is literal") << "/camera[/x"
                                                 << "/camera[/x" << true;
    QTest::newRow("case-sensitive") << "/Camera0/x"
                                    << "/camera0/x" << false;
    // The pattern has to cover the whole name; matching its beginning is not enough.
    QTest::newRow("whole name") << "/camera0/x/y"
                                << "/camera0/x" << false;
    QTest::newRow("dot is literal") << "/camera0/xy"
                                    << "/camera0/x.y" << false;
    // Read as a regular expression, "/a+b" would match "/aab" but not this name, so the plus has
    // to be escaped.
    QTest::newRow("plus is literal") << "/a+b"
                                     << "/a+b" << true;
}

void TestRosServiceCatalogue::patterns()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    QCOMPARE(RosServiceFilter::matches(name, pattern), matches);
}

// Each row is a filter file with the include and exclude lists it must yield, already normalised
// and in order.
void TestRosServiceCatalogue::filterLists_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("include");
    QTest::addColumn<QStringList>("exclude");

    QTest::newRow("both lists") << QByteArray(R"({"include":["/a/*"],"exclude":["/a/b"]})") << QStringList {"/a/*"}
                                << QStringList {"/a/b"};
    // Both spellings turn into "*", the repeated entries go while the first of each keeps its
    // place, and the empty string is dropped: five entries leave two.
    QTest::newRow("all becomes a star") << QByteArray(R"({"exclude":["ALL","x","all","x",""]})") << QStringList()
                                        << QStringList {"*", "x"};
    // Numbers, null and objects read as empty strings and so fall away, while the string among
    // them survives.
    QTest::newRow("entries that are no strings count as empty")
        << QByteArray(R"({"include":[1,"/a",null,{}]})") << QStringList {"/a"} << QStringList();
    QTest::newRow("a list that is no array is empty")
        << QByteArray(R"({"include":"/a","exclude":{}})") << QStringList() << QStringList();
    QTest::newRow("a member holding all excludes its name")
        << QByteArray(R"({"/tracker/*":["all"],"/gimbal/*":["*"],"/x":["All"]})") << QStringList()
        << QStringList {"/gimbal/*", "/tracker/*", "/x"};
    // Such a member counts only when its value is an array with one accept-all word as its sole
    // entry. An extra name, a plain string, an empty array or a non-string makes it ignored.
    QTest::newRow("a member of another shape is ignored")
        << QByteArray(R"({"/tracker/*":["all","x"],"/a":"all","/b":[],"/c":["x"],"/d":[true]})") << QStringList()
        << QStringList();
}

void TestRosServiceCatalogue::filterLists()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, include);
    QFETCH(QStringList, exclude);
    const RosServiceFilter::Lists lists = RosServiceFilter::fromObject(parse(file));
    QCOMPARE(lists.include, include);
    QCOMPARE(lists.exclude, exclude);
}

// Each row is a list of typedefs and the object that has every field at its default. Where there
// are several typedefs, the first is the request itself and the others describe the types nested
// in it.
void TestRosServiceCatalogue::defaults_data()
{
    QTest::addColumn<QByteArray>("typedefs");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("none") << QByteArray("[]") << QByteArray("{}");
    // Without a type name the entry cannot serve as the root, so its fields are not used at all.
    QTest::newRow("no root type") << QByteArray(R"([{"fieldnames":["a"],"fieldtypes":["int32"]}])") << QByteArray("{}");
    // A length of -1 marks a single value. A char defaults to the number 0, not to a string.
    QTest::newRow("scalars") << QByteArray(R"([{"type":"p/R","fieldnames":["b","s","i","u","f","c"],
        "fieldtypes":["bool","string","int32","uint64","float64","char"],"fieldarraylen":[-1,-1,-1,-1,-1,-1]}])")
                             << QByteArray(R"({"b":false,"s":"","i":0,"u":0,"f":0.0,"c":0})");
    // Only a positive length makes an array: 3 gives three zeros, while 0 and -1 both give a
    // single value.
    QTest::newRow("fixed array, none, negative")
        << QByteArray(R"([{"type":"p/R","fieldnames":["a","b","c"],"fieldtypes":["int32","int32","int32"],
        "fieldarraylen":[3,0,-1]}])")
        << QByteArray(R"({"a":[0,0,0],"b":0,"c":0})");
    // A field beyond the end of fieldarraylen is taken as a single value, so a is an array of two
    // and b a plain 0.
    QTest::newRow("lengths missing or short")
        << QByteArray(R"([{"type":"p/R","fieldnames":["a","b"],"fieldtypes":["int8","int8"],"fieldarraylen":[2]}])")
        << QByteArray(R"({"a":[0,0],"b":0})");
    // The bare names get secs and nsecs, the builtin_interfaces types sec and nanosec. None of the
    // four needs a typedef of its own, and the list of lengths may be absent altogether.
    QTest::newRow("times") << QByteArray(R"([{"type":"p/R","fieldnames":["t","d","st","sd"],
        "fieldtypes":["time","duration","builtin_interfaces/Time","builtin_interfaces/Duration"]}])")
                           << QByteArray(R"({"t":{"secs":0,"nsecs":0},"d":{"secs":0,"nsecs":0},
        "st":{"sec":0,"nanosec":0},"sd":{"sec":0,"nanosec":0}})");
    // A nested type is filled in from its own typedef; one that is not in the list becomes an
    // empty object rather than an error.
    QTest::newRow("nested and missing types")
        << QByteArray(R"([{"type":"p/R","fieldnames":["n","m"],"fieldtypes":["p/N","p/Missing"]},
        {"type":"p/N","fieldnames":["x"],"fieldtypes":["float32"]}])")
        << QByteArray(R"({"n":{"x":0.0},"m":{}})");
    // Names and types are paired by index, so b, which has no type, is left out.
    QTest::newRow("names and types of unequal length")
        << QByteArray(R"([{"type":"p/R","fieldnames":["a","b"],"fieldtypes":["bool"]}])")
        << QByteArray(R"({"a":false})");
    // The inner p/R is cut to an empty object; following it again would recurse without end. The
    // fields after it are still filled in.
    QTest::newRow("a type that holds itself ends")
        << QByteArray(R"([{"type":"p/R","fieldnames":["self","v"],"fieldtypes":["p/R","int32"]}])")
        << QByteArray(R"({"self":{},"v":0})");
}

void TestRosServiceCatalogue::defaults()
{
    QFETCH(QByteArray, typedefs);
    QFETCH(QByteArray, expected);
    QCOMPARE(RosServiceCatalogue::makeDefaultObject(parseArray(typedefs)), parse(expected));
}

// Each row gives the typedefs, the arguments as a caller passes them, and the object that goes
// over the wire. What equals its default is dropped, and nothing the caller left out is added.
void TestRosServiceCatalogue::requests_data()
{
    QTest::addColumn<QByteArray>("typedefs");
    QTest::addColumn<QVariant>("arguments");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray registerType = R"([{"type":"a/RegisterConfig_Request","fieldnames":["algo_class","config_json"],
        "fieldtypes":["string","string"],"fieldarraylen":[-1,-1]}])";
    QTest::newRow("one member set") << registerType << QVariant(QVariantMap {{"algo_class", "Tracker"}})
                                    << QByteArray(R"({"algo_class":"Tracker"})");
    // The default of a string is "", so sending it would say nothing new.
    QTest::newRow("a member equal to its default goes")
        << registerType << QVariant(QVariantMap {{"algo_class", ""}}) << QByteArray("{}");
    // There is no default to compare "extra" with, so it stays. The config_json here is the
    // two-character string "{}", which differs from the default "".
    QTest::newRow("members the type lacks stay")
        << registerType << QVariant(QVariantMap {{"extra", 1}, {"config_json", "{}"}})
        << QByteArray(R"({"extra":1,"config_json":"{}"})");
    const QByteArray nested = R"([{"type":"p/R","fieldnames":["n"],"fieldtypes":["p/N"]},
        {"type":"p/N","fieldnames":["x","y"],"fieldtypes":["int32","int32"]}])";
    // The comparison goes into nested objects: x equals its default 0 and goes, y stays.
    QTest::newRow("nested difference") << nested << QVariant(parse(R"({"n":{"x":0,"y":2}})").toVariantMap())
                                       << QByteArray(R"({"n":{"y":2}})");
    // The argument lacks y, yet it still counts as equal: x is dropped, n is left empty and is
    // then dropped as well.
    QTest::newRow("nested object equal to its default goes")
        << nested << QVariant(parse(R"({"n":{"x":0}})").toVariantMap()) << QByteArray("{}");
    // "_classes" goes because "classes" stands beside it, and so does "_a" inside o. "_only" has
    // no twin without the underscore and is kept.
    QTest::newRow("an underscored twin goes")
        << QByteArray("[]")
        << QVariant(parse(R"({"classes":[1],"_classes":[2],"_only":3,"o":{"a":1,"_a":2}})").toVariantMap())
        << QByteArray(R"({"classes":[1],"_only":3,"o":{"a":1}})");
    QTest::newRow("a JSON object") << QByteArray("[]") << QVariant(parse(R"({"a":1})")) << QByteArray(R"({"a":1})");
    // Arguments that are neither a map nor a JSON object are wrapped in a member called data; the
    // list and the number below go the same way.
    QTest::newRow("a string goes as data")
        << QByteArray("[]") << QVariant(QStringLiteral("hello")) << QByteArray(R"({"data":"hello"})");
    QTest::newRow("a list goes as data") << QByteArray("[]") << QVariant(QVariantList {1, "x"})
                                         << QByteArray(R"({"data":[1,"x"]})");
    QTest::newRow("a number goes as data") << QByteArray("[]") << QVariant(7) << QByteArray(R"({"data":7})");
    QTest::newRow("an invalid variant is an empty object") << registerType << QVariant() << QByteArray("{}");
}

void TestRosServiceCatalogue::requests()
{
    QFETCH(QByteArray, typedefs);
    QFETCH(QVariant, arguments);
    QFETCH(QByteArray, expected);
    QCOMPARE(RosServiceRequest::prepare(parseArray(typedefs), arguments), parse(expected));
}

// The scan looks into at most 16 services at a time. Holding the last reply of each makes that
// limit visible: the first 16 stay open, and a seventeenth could only start if the limit were
// broken.
void TestRosServiceCatalogue::scanKeepsAtMostSixteenInFlight()
{
    Bench bench;
    // Forty manager services; rosapi's and the parameter services are left
    // out.
    QVERIFY(bench.startPeer(managers(10)));
    QVERIFY(writeJson(bench.filterPath(), parse(R"({"include":["/*/AlgoManager/*"]})")));
    // The last request of each introspection is held: they stay in flight.
    QVERIFY(bench.peer->hold(QStringLiteral("/rosapi/service_response_details")));
    // Both spies are attached before the address is set, so that the opening (0, 40) is counted.
    QSignalSpy progress(bench.catalogue.get(), &RosServiceCatalogue::progressChanged);
    QSignalSpy discovered(bench.catalogue.get(), &RosServiceCatalogue::serviceDiscovered);
    bench.catalogue->setFilterFile(bench.filterPath());
    bench.catalogue->setRosUrl(RosBridgeClient::urlForBoard(bench.peer->host()));

    QVERIFY(bench.peer->waitForEvents(QStringLiteral("held"), 16));
    // Whatever the catalogue sends after these sixteen comes before the
    // answer to a call made now.
    const QFuture<QVariant> probe = bench.catalogue->callService(QStringLiteral("/rosapi/nodes"), QVariant(), 0);
    QVERIFY(waitFinished(probe));
    // The probe must have been answered in earnest; one that had failed locally would prove
    // nothing about the requests before it.
    QVERIFY(replyOf(probe).value("ok").toBool());
    // Still 16 service_type requests, so no further service has been started, and progress has
    // only announced the total.
    QCOMPARE(requestsTo(*bench.peer, QStringLiteral("/rosapi/service_type")).size(), 16);
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.first(), QVariantList({0, 40}));

    QVERIFY(bench.peer->release());
    QVERIFY(bench.ready->wait(waitMs));
    // The opening emission plus one for each of the 40 services. Index 0 is the opening, so
    // emission i has to carry i, without gaps or repeats.
    QCOMPARE(progress.size(), 41);
    for (int i = 1; i <= 40; ++i)
        QCOMPARE(progress.at(i), QVariantList({i, 40}));
    QCOMPARE(discovered.size(), 40);
    const QStringList kept = bench.catalogue->servicesMatching(QStringLiteral("*"));
    QCOMPARE(kept.size(), 40);
    // The list must begin with the name that sorts first, whichever reply arrived first.
    QCOMPARE(kept.first(), QStringLiteral("/camera0/AlgoManager/get_config"));
    // 40 in total, so each kept service was asked for its type once and the services filtered out
    // were not.
    QCOMPARE(requestsTo(*bench.peer, QStringLiteral("/rosapi/service_type")).size(), 40);
    const auto info = discovered.first().at(1).value<RosServiceCatalogue::ServiceInfo>();
    QVERIFY(info.type.startsWith(QLatin1String("algo_manager_msgs/srv/")));
    // ListAvailablePlugins is exempt because its request may come without typedefs; the other
    // three services must have some.
    QVERIFY(!info.requestTypedefs.isEmpty() || info.type.endsWith(QLatin1String("ListAvailablePlugins")));
    QVERIFY(!info.responseTypedefs.isEmpty());
    // One readiness for the scan, also once the event loop has run on.
    const QFuture<QVariant> after = bench.catalogue->callService(QStringLiteral("/rosapi/nodes"), QVariant(), 0);
    QVERIFY(waitFinished(after));
    QCOMPARE(bench.ready->size(), 1);
}

// A scan can end empty in two ways. With all names filtered out the total is known and (0, 0) is
// reported; with the list refused there is no total, so no progress at all.
void TestRosServiceCatalogue::scanThatKeepsNothingEndsOnce_data()
{
    QTest::addColumn<bool>("listRefused");
    QTest::addColumn<QVariantList>("expectedProgress");

    QTest::newRow("every name filtered out") << false << QVariantList {QVariant(QVariantList {0, 0})};
    QTest::newRow("the list refused") << true << QVariantList();
}

void TestRosServiceCatalogue::scanThatKeepsNothingEndsOnce()
{
    QFETCH(bool, listRefused);
    QFETCH(QVariantList, expectedProgress);

    Bench bench;
    QVERIFY(bench.startPeer(managers(2)));
    if (listRefused)
        QVERIFY(bench.peer->refuse(QStringLiteral("/rosapi/services")));
    // When the list is refused the filter has nothing to work on, so an empty object will do.
    QVERIFY(writeJson(bench.filterPath(), parse(listRefused ? "{}" : R"({"exclude":["ALL"]})")));
    QSignalSpy progress(bench.catalogue.get(), &RosServiceCatalogue::progressChanged);
    bench.catalogue->setFilterFile(bench.filterPath());
    bench.catalogue->setRosUrl(RosBridgeClient::urlForBoard(bench.peer->host()));
    QVERIFY(bench.ready->wait(waitMs));
    const QFuture<QVariant> after = bench.catalogue->callService(QStringLiteral("/rosapi/nodes"), QVariant(), 0);
    // Gives a surplus catalogueReady the time to arrive before the emissions are counted.
    QVERIFY(waitFinished(after));
    QCOMPARE(bench.ready->size(), 1);
    QCOMPARE(progress.size(), expectedProgress.size());
    // An entry of the spy is itself a list of arguments, so it is wrapped in a QVariant to compare
    // with the expected list of lists.
    for (int i = 0; i < progress.size(); ++i)
        QCOMPARE(QVariant(progress.at(i)), expectedProgress.at(i));
    QVERIFY(bench.catalogue->servicesMatching(QStringLiteral("*")).isEmpty());
}

void TestRosServiceCatalogue::repliesOfAnAbandonedScanAreDropped()
{
    Bench bench;
    QVERIFY(bench.startPeer(managers(3)));
    QVERIFY(writeJson(bench.filterPath(), parse(R"({"include":["/camera*/AlgoManager/*"]})")));
    QVERIFY(bench.peer->hold(QStringLiteral("/rosapi/services")));
    bench.catalogue->setFilterFile(bench.filterPath());
    bench.catalogue->setRosUrl(RosBridgeClient::urlForBoard(bench.peer->host()));
    QVERIFY(bench.peer->waitForEvents(QStringLiteral("held"), 1));
    // A second scan starts while the first one's list is still on its way;
    // the first list then comes last.
    bench.catalogue->refresh();
    // Both lists have to be held before any is released, or the first scan could finish before it
    // is abandoned.
    QVERIFY(bench.peer->waitForEvents(QStringLiteral("held"), 2));
    QVERIFY(bench.peer->release(true));
    QVERIFY(bench.ready->wait(waitMs));
    const QFuture<QVariant> after = bench.catalogue->callService(QStringLiteral("/rosapi/nodes"), QVariant(), 0);
    QVERIFY(waitFinished(after));
    QCOMPARE(bench.ready->size(), 1);
    // 3 managers with 4 services each. Had the first scan's list been used as well, there would be
    // 24 type requests instead of 12 and perhaps a second catalogueReady.
    QCOMPARE(bench.catalogue->servicesMatching(QStringLiteral("*")).size(), 12);
    QCOMPARE(requestsTo(*bench.peer, QStringLiteral("/rosapi/service_type")).size(), 12);
}

void TestRosServiceCatalogue::callsSendOnlyWhatDiffersFromTheDefaults()
{
    Bench bench;
    // The scan comes first because callWithDefaults() takes the defaults from the typedefs it
    // records; the empty filter keeps all services.
    QVERIFY(bench.start(managers(1), parse("{}")));
    const QString registerConfig = QStringLiteral("/camera0/AlgoManager/register_config");
    QSignalSpy finished(bench.catalogue.get(), &RosServiceCatalogue::callFinished);

    QFuture<QVariant> call = bench.catalogue->callWithDefaults(registerConfig, QVariantMap {{"algo_class", "Tracker"}},
                                                               5000);
    QVERIFY(waitFinished(call));
    // config_json was not passed and is not filled in. The log keeps earlier calls, hence last().
    QCOMPARE(requestsTo(*bench.peer, registerConfig).last().value("args").toObject(),
             parse(R"({"algo_class":"Tracker"})"));
    QCOMPARE(replyOf(call).value("ok").toBool(), true);
    // Two levels of success: ok says that the service answered, while success inside values is the
    // service's own verdict, here false.
    QCOMPARE(replyOf(call).value("values").toMap().value("success").toBool(), false);
    QVERIFY(!replyOf(call).contains("error"));

    call = bench.catalogue->callWithDefaults(registerConfig, QVariantMap {{"algo_class", ""}}, 5000);
    QVERIFY(waitFinished(call));
    // An empty algo_class equals its default, so the call goes out with no arguments and the peer
    // reports it as failed.
    QCOMPARE(requestsTo(*bench.peer, registerConfig).last().value("args").toObject(), QJsonObject());
    QCOMPARE(replyOf(call).value("ok").toBool(), false);
    QCOMPARE(replyOf(call).value("error").toString(), QStringLiteral("service call failed"));
    // A failed call still has a values member, but it is empty.
    QCOMPARE(replyOf(call).value("values").toMap(), QVariantMap());

    // A service the catalogue has not recorded gets the arguments as they are.
    const QString unknown = QStringLiteral("/camera9/AlgoManager/register_config");
    call = bench.catalogue->callWithDefaults(unknown, QVariantMap {{"algo_class", ""}}, 5000);
    QVERIFY(waitFinished(call));
    // Without recorded typedefs there is no default to compare with, so the empty string is sent.
    QCOMPARE(requestsTo(*bench.peer, unknown).last().value("args").toObject(), parse(R"({"algo_class":""})"));
    // One callFinished for each of the three calls, the failed one included.
    QCOMPARE(finished.size(), 3);
    QCOMPARE(finished.last().at(0).toString(), unknown);
}

void TestRosServiceCatalogue::callTimesOutOnce()
{
    Bench bench;
    QVERIFY(bench.start(managers(1), parse("{}")));
    const QString service = QStringLiteral("/camera0/AlgoManager/get_config");
    QVERIFY(bench.peer->hold(service));
    QSignalSpy finished(bench.catalogue.get(), &RosServiceCatalogue::callFinished);
    // Two identical calls whose replies are both held: the first may wait 300 ms, the second has
    // 0, which means no time limit.
    const QFuture<QVariant> late = bench.catalogue->callService(service, QVariantMap {{"algo_class", "Tracker"}}, 300);
    const QFuture<QVariant> patient = bench.catalogue->callService(service, QVariantMap {{"algo_class", "Tracker"}}, 0);
    QVERIFY(waitFinished(late));
    QCOMPARE(replyOf(late), RosServiceCatalogue::failure(QStringLiteral("timeout")));
    // Only the first call has ended; its timeout must not touch the other call to the same
    // service.
    QCOMPARE(finished.size(), 1);
    QVERIFY(!patient.isFinished());

    // The answers come after all: the one that timed out keeps its reply.
    QVERIFY(bench.peer->release());
    QVERIFY(waitFinished(patient));
    QCOMPARE(replyOf(patient).value("ok").toBool(), true);
    QCOMPARE(replyOf(late), RosServiceCatalogue::failure(QStringLiteral("timeout")));
    // Two and not three: the late answer to the call that timed out is dropped and neither emits
    // callFinished again nor adds a second result to its future.
    QCOMPARE(finished.size(), 2);
    QCOMPARE(late.resultCount(), 1);
}

void TestRosServiceCatalogue::callWhileDisconnectedHasEndedAlready()
{
    RosServiceCatalogue catalogue;
    QSignalSpy finished(&catalogue, &RosServiceCatalogue::callFinished);
    const QFuture<QVariant> call = catalogue.callService(QStringLiteral("/x/y"), QVariant(), 1000);
    // Finished on return, before the event loop has run, so a caller that attaches a watcher
    // afterwards finds the result in place.
    QVERIFY(call.isFinished());
    // Failure is delivered as an ordinary result. A cancelled future would have none to read.
    QVERIFY(!call.isCanceled());
    QCOMPARE(replyOf(call), RosServiceCatalogue::failure(QStringLiteral("rosbridge not connected")));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).toString(), QStringLiteral("/x/y"));

    // A client that never connects answers the same.
    catalogue.setRosUrl(QUrl(QStringLiteral("ws://127.0.0.1:1")));
    const QFuture<QVariant> again = catalogue.callWithDefaults(QStringLiteral("/x/y"), QVariant(), 0);
    QVERIFY(again.isFinished());
    QCOMPARE(replyOf(again).value("error").toString(), QStringLiteral("rosbridge not connected"));
}

// The call has no time limit, so only the loss of the connection can end it.
void TestRosServiceCatalogue::callEndsWhenItsConnectionDrops()
{
    Bench bench;
    QVERIFY(bench.start(managers(1), parse("{}")));
    const QString service = QStringLiteral("/camera0/AlgoManager/get_config");
    QVERIFY(bench.peer->hold(service));
    QSignalSpy finished(bench.catalogue.get(), &RosServiceCatalogue::callFinished);
    QSignalSpy disconnected(bench.catalogue.get(), &RosServiceCatalogue::disconnected);
    const QFuture<QVariant> call = bench.catalogue->callService(service, QVariantMap {{"algo_class", "Tracker"}}, 0);
    // The request has to have reached the peer before the connection is dropped; otherwise this
    // would test a call that was never sent.
    QVERIFY(bench.peer->waitForEvents(QStringLiteral("held"), 1));
    QVERIFY(!call.isFinished());

    QVERIFY(bench.peer->drop());
    QVERIFY(waitFinished(call));
    QVERIFY(!call.isCanceled());
    QCOMPARE(replyOf(call), RosServiceCatalogue::failure(QStringLiteral("rosbridge not connected")));
    QCOMPARE(finished.size(), 1);
    QVERIFY(disconnected.size() >= 1);

    // The client comes back on its own, and scans again.
    QVERIFY(bench.ready->wait(waitMs));
    QCOMPARE(bench.catalogue->servicesMatching(QStringLiteral("/camera0/*/*")).size(), 4);
}

void TestRosServiceCatalogue::filterFileRewrittenOnDiskRescans()
{
    Bench bench;
    QVERIFY(bench.start(managers(2), parse(R"({"include":["/*/AlgoManager/*"]})")));
    QCOMPARE(bench.catalogue->servicesMatching(QStringLiteral("*")).size(), 8);
    QSignalSpy filters(bench.catalogue.get(), &RosServiceCatalogue::filtersChanged);

    // The same lists written again: nothing changes, no scan.
    QVERIFY(
        writeJson(bench.filterPath(), parse(R"({"include":["/*/AlgoManager/*","/*/AlgoManager/*",""],"exclude":[]})")));
    // Other lists: a new scan, with them.
    QVERIFY(writeJson(bench.filterPath(), parse(R"({"include":["/camera1/*/*"]})")));
    QVERIFY(bench.ready->wait(waitMs));
    // Two writes but one filtersChanged, for the lists that differ. The size of ready below
    // agrees: one scan from start() and one more.
    QCOMPARE(filters.size(), 1);
    QCOMPARE(bench.catalogue->servicesMatching(QStringLiteral("*")),
             QStringList({"/camera1/AlgoManager/get_config", "/camera1/AlgoManager/get_config_schema",
                          "/camera1/AlgoManager/list_available_plugins", "/camera1/AlgoManager/register_config"}));
    QCOMPARE(bench.ready->size(), 2);
}

void TestRosServiceCatalogue::filterFileWrittenInPlaceStaysWatched()
{
    LogCapture log;
    Bench bench;
    QVERIFY(bench.start(managers(2), parse(R"({"include":["/*/AlgoManager/*"]})")));
    QSignalSpy filters(bench.catalogue.get(), &RosServiceCatalogue::filtersChanged);

    // An editor writing in place is seen halfway: the file does not parse.
    QVERIFY(writeInPlace(bench.filterPath(), "{\"include\": [\"/camera0"));
    // Waiting for the warning makes sure that the half-written file has been read before the next
    // write replaces it.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("RosServiceCatalogue: invalid JSON in filter file")), waitMs);
    // A file that does not parse leaves the lists in force as they are; only a valid one can
    // change them.
    QCOMPARE(filters.size(), 0);
    // Its next write is still noticed.
    QVERIFY(writeInPlace(bench.filterPath(), R"({"include": ["/camera0/*/*"]})"));
    // The lists change first and the scan follows. It needs replies from the peer, so
    // catalogueReady is awaited separately.
    QVERIFY(filters.wait(waitMs));
    QVERIFY(bench.ready->wait(waitMs));
    QCOMPARE(bench.catalogue->servicesMatching(QStringLiteral("*")).size(), 4);
}

void TestRosServiceCatalogue::filterFileDeletedClearsTheLists()
{
    Bench bench;
    QVERIFY(bench.start(managers(1), parse(R"({"include":["/camera0/*/*"]})")));
    QCOMPARE(bench.catalogue->servicesMatching(QStringLiteral("*")).size(), 4);
    QSignalSpy filters(bench.catalogue.get(), &RosServiceCatalogue::filtersChanged);
    // Unlike a file that does not parse, a missing one counts as empty lists, so the filter is
    // lifted and a new scan runs.
    QVERIFY(QFile::remove(bench.filterPath()));
    QVERIFY(filters.wait(waitMs));
    QVERIFY(bench.ready->wait(waitMs));
    // Every service now: rosapi's, the parameter services and the manager's.
    QVERIFY(bench.catalogue->servicesMatching(QStringLiteral("*")).contains(QStringLiteral("/rosapi/services")));
    QVERIFY(bench.catalogue->servicesMatching(QStringLiteral("*")).size() > 20);
}

void TestRosServiceCatalogue::hubWithoutCatalogue()
{
    RosServiceHub hub;
    QSignalSpy finished(&hub, &RosServiceHub::callFinished);
    const QFuture<QVariant> call = hub.call(QStringLiteral("/camera0/AlgoManager/get_config"), QVariant(), 1000);
    // Without an address the hub has no catalogue, yet the caller still gets a finished future
    // with a result.
    QVERIFY(call.isFinished());
    QCOMPARE(replyOf(call), RosServiceCatalogue::failure(QStringLiteral("no catalogue")));
    // A failure carries an empty values map, so callers can read that member without first testing
    // for it.
    QCOMPARE(replyOf(call).value("values"), QVariant(QVariantMap()));
    // The call never reached a catalogue, so the hub reports nothing; a disconnected catalogue, by
    // contrast, does emit callFinished.
    QCOMPARE(finished.size(), 0);
    QVERIFY(hub.services(QStringLiteral("*")).isEmpty());
}

void TestRosServiceCatalogue::hubGivesItsFilterFileToTheCatalogue()
{
    Bench bench;
    QVERIFY(bench.startPeer(managers(3)));
    QVERIFY(writeJson(bench.filterPath(), parse(R"({"include":["/camera2/*/*"]})")));
    RosServiceHub hub;
    QSignalSpy ready(&hub, &RosServiceHub::ready);
    // The hub has no catalogue yet at this point; it has to remember the path and pass it on when
    // the address creates one.
    hub.setFilterFile(bench.filterPath());
    hub.setRosUrl(RosBridgeClient::urlForBoard(bench.peer->host()));
    // Setting the address only starts the scan, so the list is still empty right afterwards.
    QVERIFY(hub.services(QStringLiteral("*")).isEmpty());
    QVERIFY(ready.wait(waitMs));
    // Four of the twelve services served: the filter keeps /camera2 alone. A full name works as a
    // pattern too and matches only itself.
    QCOMPARE(hub.services(QStringLiteral("/*/AlgoManager/*")).size(), 4);
    QCOMPARE(hub.services(QStringLiteral("/camera2/AlgoManager/get_config")).size(), 1);

    // A new filter file reaches the catalogue, which scans again.
    const QString other = bench.dir.filePath(QStringLiteral("other.json"));
    QVERIFY(writeJson(other, parse(R"({"include":["/camera0/*/*"]})")));
    hub.setFilterFile(other);
    QVERIFY(ready.wait(waitMs));
    // /camera0 was filtered out before, so its presence shows that the second scan used the new
    // file.
    QCOMPARE(hub.services(QStringLiteral("*")).first(), QStringLiteral("/camera0/AlgoManager/get_config"));
}

void TestRosServiceCatalogue::hubBuildsOneCatalogueAnAddress()
{
    Bench bench;
    QVERIFY(bench.startPeer(managers(1)));
    RosServiceHub hub;
    QSignalSpy ready(&hub, &RosServiceHub::ready);
    const QUrl url = RosBridgeClient::urlForBoard(bench.peer->host());
    hub.setRosUrl(url);
    // The same address again must keep the catalogue; a second one would show as a second
    // connection to the peer.
    hub.setRosUrl(url);
    QVERIFY(ready.wait(waitMs));
    QCOMPARE(bench.peer->connections(), 1);

    // A call still waiting when the hub moves to another board ends, with
    // a failure rather than never.
    const QString service = QStringLiteral("/camera0/AlgoManager/get_config");
    QVERIFY(bench.peer->hold(service));
    QSignalSpy finished(&hub, &RosServiceHub::callFinished);
    const QFuture<QVariant> call = hub.call(service, QVariantMap {{"algo_class", "Tracker"}}, 0);
    // The call must be waiting at the peer before the hub moves on, so that it is the move that
    // ends it.
    QVERIFY(bench.peer->waitForEvents(QStringLiteral("held"), 1));
    hub.setRosUrl(QUrl(QStringLiteral("ws://127.0.0.1:1")));
    QVERIFY(waitFinished(call));
    QVERIFY(!call.isCanceled());
    // The abandoned call ends like one whose connection dropped: with a result, not a
    // cancellation.
    QCOMPARE(replyOf(call).value("error").toString(), QStringLiteral("rosbridge not connected"));
    // The hub does not pass on callFinished from a catalogue it has left; the future alone tells
    // the caller.
    QCOMPARE(finished.size(), 0);
}

// No widgets are used here, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestRosServiceCatalogue)
#include "tst_rosservicecatalogue.moc"
