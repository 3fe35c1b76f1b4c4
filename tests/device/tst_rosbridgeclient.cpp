/*
 * Drives RosBridgeClient over a real connection to a peer that records the requests it gets and,
 * when told to, holds answers back, sends raw frames or cuts the link. A test that needs the
 * connection builds its own Bench, which starts the peer, points the client at it and waits until
 * both are joined. The test then issues calls, lets the event loop run until the callbacks or
 * signals arrive, and compares what they were given with what the peer recorded. Tests of pattern
 * matching, address checking and the filter file need no peer. No state is shared between tests,
 * so each can run alone.
 */
#include "logcapture.h"
#include "rosbridgepeerprocess.h"

#include <device/ros/rosbridgeclient.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Bounds the waits for what never comes; a busy machine goes on as soon as
// it has.
constexpr int waitMs = 30000;

// The path is fixed at build time: TEST_DATA_DIR has to be defined as a string literal for it to
// join with the file name. Peers are started with this table, and the tests spell out the nodes
// and values they expect back from it.
QString graphTable()
{
    return QStringLiteral(TEST_DATA_DIR "/rosgraph.json");
}

// Text that is not a JSON object gives an empty object, so a malformed frame fails the comparison
// that follows.
QJsonObject parse(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// What one service call's callback was given.
struct Answer
{
    // A count rather than a flag: it tells a request that got no answer (0) from one that failed
    // (1, with ok false), and shows a callback run twice.
    int calls = 0;
    QJsonObject values;
    bool ok = false;

    // The returned function keeps a pointer to this Answer, so the object must stay where it is
    // for as long as the client may still call back.
    RosBridgeClient::ServiceCallback callback()
    {
        return [this](const QJsonObject &v, bool o) {
            ++calls;
            values = v;
            ok = o;
        };
    }
};

// A client connected to a stand-in of its own.
struct Bench
{
    // Members are destroyed in reverse order, so the client goes before the peer it is connected
    // to.
    std::unique_ptr<RosBridgePeerProcess> peer = std::make_unique<RosBridgePeerProcess>(graphTable());
    std::unique_ptr<RosBridgeClient> client = std::make_unique<RosBridgeClient>();

    // Returns true only when the client has reported a connection and still has it. Tests that
    // need settings in place from the first connection, such as a filter file, make them on the
    // client before calling this.
    bool start()
    {
        if (!peer->start()) {
            // Callers see only a bool, so the peer's own reason is put in the test log here.
            qWarning().noquote() << peer->errorText();
            return false;
        }
        // The spy has to exist before the URL is set, since setting it is what starts the
        // connection.
        QSignalSpy connected(client.get(), &RosBridgeClient::connected);
        // urlForBoard() takes a host only and adds port 5010 itself, so peers running side by side
        // must differ in host.
        client->setRosUrl(RosBridgeClient::urlForBoard(peer->host()));
        return connected.wait(waitMs) && client->isConnected();
    }

    // Every frame the peer sent before this call's answer has been handled
    // by the time it comes: a round trip orders the checks after them.
    bool roundTrip()
    {
        // This is a request like any other: it takes the next id and is recorded by the peer.
        // Tests that count requests or check ids must include it.
        Answer answer;
        client->callService(QStringLiteral("/rosapi/nodes"), QJsonObject(), answer.callback());
        return QTest::qWaitFor([&answer] { return answer.calls > 0; }, waitMs) && answer.ok;
    }

    // Gives the id of a held request, counting from 0 in the order the peer reported them. With
    // fewer requests held the result is an empty string, so wait for the "held" events first.
    QString heldId(int index) const
    {
        const QList<QJsonObject> held = peer->events(QStringLiteral("held"));
        return index < held.size() ? held.at(index).value(QStringLiteral("id")).toString() : QString();
    }
};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestRosBridgeClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesPattern_data();
    void matchesPattern();
    void filterFile_data();
    void filterFile();
    void filterReadOnlyWhenItsPathChanges();
    void urlForBoard_data();
    void urlForBoard();
    void requestsAreNumberedCompactAndChained();
    void parameterOperations_data();
    void parameterOperations();
    void listNodesLeavesHiddenNodesOut();
    void answersOutOfOrderReachTheirOwnRequests();
    void requestWhileNotConnectedIsLostWithAWarning();
    void hostileFrames_data();
    void hostileFrames();
    void oversizedMessageDropsTheConnectionOnly();
    void reconnectDelaysDoubleUpToFiveSeconds();
    void rosUrlChanges();
    void unusableUrlKeepsTheOldTarget_data();
    void unusableUrlKeepsTheOldTarget();
    void closeStopsReconnecting();
};

// The rows fix the matching rule: "*" and "all" match anything, a star at the start or end of a
// pattern is a wildcard, and the rest is compared with case. "*max" therefore takes "gain_max" but
// not "max_gain".
void TestRosBridgeClient::matchesPattern_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");

    QTest::newRow("star") << "anything"
                          << "*" << true;
    QTest::newRow("all") << "anything"
                         << "all" << true;
    // Only the lower-case word is special. "All" is an ordinary pattern that matches just the name
    // "All", as the next row shows.
    QTest::newRow("all is case-sensitive") << "anything"
                                           << "All" << false;
    QTest::newRow("All as a plain name") << "All"
                                         << "All" << true;
    // With a star at each end and nothing between, the text to look for is empty, and that is
    // found in any name, even an empty one.
    QTest::newRow("two stars") << "anything"
                               << "**" << true;
    QTest::newRow("two stars, empty name") << ""
                                           << "**" << true;
    QTest::newRow("suffix") << "gain_max"
                            << "*max" << true;
    QTest::newRow("suffix elsewhere") << "max_gain"
                                      << "*max" << false;
    QTest::newRow("prefix") << "gain_max"
                            << "gain*" << true;
    QTest::newRow("prefix longer than name") << "gai"
                                             << "gain*" << false;
    QTest::newRow("inner text") << "a_exp_b"
                                << "*exp*" << true;
    QTest::newRow("inner text absent") << "a_ex_b"
                                       << "*exp*" << false;
    // A star between other characters is no wildcard: "a*b" refuses "ab" and accepts only the name
    // "a*b" itself.
    QTest::newRow("inner star is literal") << "ab"
                                           << "a*b" << false;
    QTest::newRow("inner star matches itself") << "a*b"
                                               << "a*b" << true;
    QTest::newRow("exact, other case") << "Gain"
                                       << "gain" << false;
    // An empty pattern matches the empty name and nothing else. The filter file relies on this,
    // because an element that is not a string is read as an empty pattern.
    QTest::newRow("empty pattern") << "gain"
                                   << "" << false;
    QTest::newRow("empty pattern, empty name") << ""
                                               << "" << true;
}

void TestRosBridgeClient::matchesPattern()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    QCOMPARE(RosBridgeClient::matchesPattern(name, pattern), matches);
}

// Two separate questions are asked of each file: whether the node is left out of listings
// (hidden), and whether one parameter of it is left out (excluded). Either can be true without the
// other.
void TestRosBridgeClient::filterFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("param");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("excluded");

    const QByteArray prefixAll = R"({"/tracker/*": ["all"]})";
    QTest::newRow("prefix, all: hidden") << prefixAll << "/tracker/core"
                                         << "max_targets" << true << true;
    QTest::newRow("prefix, all: other node") << prefixAll << "/camera/driver"
                                             << "gain" << false << false;
    // Hiding takes a list of one element. With "gain" beside it, "all" no longer hides the node,
    // but it still matches each parameter, so max_targets is excluded.
    QTest::newRow("all and another: listed, all left out")
        << QByteArray(R"({"/tracker/*": ["all", "gain"]})") << "/tracker/core"
        << "max_targets" << false << true;
    // A key with no patterns, or with a value that is not an array as in the next row, has no
    // effect on the node.
    QTest::newRow("empty array") << QByteArray(R"({"/tracker/*": []})") << "/tracker/core"
                                 << "max_targets" << false << false;
    QTest::newRow("string instead of array") << QByteArray(R"({"/tracker/*": "all"})") << "/tracker/core"
                                             << "max_targets" << false << false;
    // The sole element need not be "all" to hide the node. "all", "dummy" and "d*" do so here, and
    // each of them matches the text "dummy"; the empty pattern made from a lone 5 does not, and
    // hides nothing. The parameter gain is still judged by its own name, so it is not excluded.
    QTest::newRow("single dummy hides") << QByteArray(R"({"/camera/driver": ["dummy"]})") << "/camera/driver"
                                        << "gain" << true << false;
    QTest::newRow("single d* hides") << QByteArray(R"({"/camera/driver": ["d*"]})") << "/camera/driver"
                                     << "gain" << true << false;
    QTest::newRow("ALL only matches ALL")
        << QByteArray(R"({"/camera/driver": ["ALL", "exposure"]})") << "/camera/driver"
        << "all" << false << false;
    QTest::newRow("ALL as a name") << QByteArray(R"({"/camera/driver": ["ALL", "exposure"]})") << "/camera/driver"
                                   << "ALL" << false << true;
    QTest::newRow("two stars") << QByteArray(R"({"/camera/driver": ["**", "x"]})") << "/camera/driver"
                               << "gain" << false << true;
    // The number 5 turns into an empty pattern, which matches the empty parameter name asked for
    // here. The array has two elements, so the node itself stays visible.
    QTest::newRow("non-string element is the empty pattern")
        << QByteArray(R"({"/camera/driver": [5, "gain"]})") << "/camera/driver"
        << "" << false << true;
    QTest::newRow("non-string element, a name") << QByteArray(R"({"/camera/driver": [5]})") << "/camera/driver"
                                                << "exposure" << false << false;
    // The rules must sit in an object at the top level. An array around a valid object, or text
    // cut short as in the next row, gives no rules at all.
    QTest::newRow("not an object") << QByteArray(R"([{"/camera/driver": ["all"]}])") << "/camera/driver"
                                   << "gain" << false << false;
    QTest::newRow("not JSON") << QByteArray("{\"/camera/driver\": [\"all\"") << "/camera/driver"
                              << "gain" << false << false;
}

void TestRosBridgeClient::filterFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, node);
    QFETCH(QString, param);
    QFETCH(bool, hidden);
    QFETCH(bool, excluded);

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("filter_config.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    // Closing writes out what QFile still buffers. The client opens the file by name, and without
    // this it could read an empty one.
    file.close();

    RosBridgeClient client;
    QSignalSpy changed(&client, &RosBridgeClient::filterConfigFileChanged);
    client.setFilterConfigFile(file.fileName());
    // The signal follows the path, not the content: it comes once even in the rows whose file
    // holds nothing usable.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(client.isNodeHidden(node), hidden);
    QCOMPARE(client.isParamExcluded(node, param), excluded);
}

// Checks when the file is read by deleting it. A client that read it again would lose the rule, so
// a node that stays hidden proves that the old rules were kept.
void TestRosBridgeClient::filterReadOnlyWhenItsPathChanges()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.json"));
    const QString second = dir.filePath(QStringLiteral("second.json"));
    for (const QString &path : {first, second}) {
        // The file object lives for one pass of the loop, and its destructor closes the file, so
        // both are complete on disk before the client reads them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"/tracker/*": ["all"]})");
    }

    RosBridgeClient client;
    client.setFilterConfigFile(first);
    QVERIFY(client.isNodeHidden(QStringLiteral("/tracker/core")));

    QFile::remove(first);
    // Created after the first path was set, so the final count of 2 covers just the missing file
    // and the second one.
    QSignalSpy changed(&client, &RosBridgeClient::filterConfigFileChanged);
    client.setFilterConfigFile(first);
    QCOMPARE(changed.size(), 0);
    QVERIFY(client.isNodeHidden(QStringLiteral("/tracker/core")));

    // A missing file empties the filter; another path reads again.
    client.setFilterConfigFile(dir.filePath(QStringLiteral("missing.json")));
    QVERIFY(!client.isNodeHidden(QStringLiteral("/tracker/core")));
    client.setFilterConfigFile(second);
    QVERIFY(client.isNodeHidden(QStringLiteral("/tracker/core")));
    QCOMPARE(changed.size(), 2);
}

// An empty expected URL means that the address must be refused. Only a bare host is accepted;
// anything that would bring its own port, path, user, query or scheme is turned down, not trimmed
// to fit.
void TestRosBridgeClient::urlForBoard_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url");

    QTest::newRow("IPv4") << "192.168.144.20"
                          << "ws://192.168.144.20:5010";
    // Blanks at the ends are removed. A blank inside, as in the last row, makes the address
    // unusable.
    QTest::newRow("IPv4, blanks around") << " 10.0.0.7 "
                                         << "ws://10.0.0.7:5010";
    // An IPv6 address needs brackets, or its colons could not be told from the one before the
    // port.
    QTest::newRow("IPv6") << "fd00::12"
                          << "ws://[fd00::12]:5010";
    QTest::newRow("host name") << "payload-1.local"
                               << "ws://payload-1.local:5010";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("port") << "10.0.0.7:80"
                          << "";
    QTest::newRow("path") << "10.0.0.7/evil"
                          << "";
    QTest::newRow("user info") << "me@10.0.0.7"
                               << "";
    QTest::newRow("query") << "10.0.0.7?x=1"
                           << "";
    QTest::newRow("scheme") << "http://10.0.0.7"
                            << "";
    QTest::newRow("blank inside") << "10.0.0.7 evil"
                                  << "";
}

void TestRosBridgeClient::urlForBoard()
{
    QFETCH(QString, address);
    QFETCH(QString, url);
    const QUrl built = RosBridgeClient::urlForBoard(address);
    // A refused address comes back as an invalid QUrl. Its text is not compared, as validity is
    // the whole answer in that case.
    QCOMPARE(built.isValid(), !url.isEmpty());
    if (!url.isEmpty())
        QCOMPARE(built.toString(), url);
}

void TestRosBridgeClient::requestsAreNumberedCompactAndChained()
{
    Bench bench;
    QVERIFY(bench.start());

    // The second request is sent from inside the first one's callback.
    QList<QString> nodes;
    QList<QString> names;
    bool namesOk = false;
    // Both callbacks write to locals of this test by reference, so it has to wait for the inner
    // one before going on. Sending from inside a callback also shows that the client accepts a new
    // request while it is still handing out an answer.
    bench.client->listNodes([&](const QList<QString> &n, bool) {
        nodes = n;
        bench.client->listNodeParameters(QStringLiteral("/tracker/core"), [&](const QList<QString> &p, bool ok) {
            names = p;
            namesOk = ok;
        });
    });
    QTRY_VERIFY_WITH_TIMEOUT(namesOk, waitMs);
    QCOMPARE(names, QList<QString> {QStringLiteral("max_targets")});

    const QList<QJsonObject> requests = bench.peer->requests();
    QCOMPARE(requests.size(), 2);
    // "raw" holds the frame as text. Nothing this request carries contains a blank, so a blank or
    // line break in it could only come from indented JSON.
    const QString first = requests.at(0).value(QStringLiteral("raw")).toString();
    QVERIFY2(!first.contains(QLatin1Char(' ')) && !first.contains(QLatin1Char('\n')), qPrintable(first));
    // Objects are compared regardless of key order. The id must be the string "1"; a number 1
    // would not be equal.
    QCOMPARE(parse(first), QJsonObject({{QStringLiteral("op"), QStringLiteral("call_service")},
                                        {QStringLiteral("id"), QStringLiteral("1")},
                                        {QStringLiteral("service"), QStringLiteral("/rosapi/nodes")},
                                        {QStringLiteral("args"), QJsonObject()}}));
    QCOMPARE(requests.at(1).value(QStringLiteral("id")).toString(), QStringLiteral("2"));
    QCOMPARE(requests.at(1).value(QStringLiteral("service")).toString(),
             QStringLiteral("/tracker/core/list_parameters"));

    // Ids go on across a reconnection.
    QSignalSpy connected(bench.client.get(), &RosBridgeClient::connected);
    QVERIFY(bench.peer->drop());
    QTRY_VERIFY_WITH_TIMEOUT(!connected.isEmpty(), waitMs);
    QVERIFY(bench.roundTrip());
    // Request 1 listed the nodes and 2 the parameters, so the round trip after the reconnection
    // must be 3. Had the count started over, it would be 1.
    QCOMPARE(bench.peer->requests().last().value(QStringLiteral("id")).toString(), QStringLiteral("3"));
}

// The input column depends on the operation: parameter names for get and describe, whole parameter
// objects for set, and nothing for list. The args column is what the peer must have received,
// result what the callback must be given.
void TestRosBridgeClient::parameterOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QJsonArray>("input");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QJsonObject>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QJsonArray>("result");

    const QJsonArray names {QStringLiteral("gain"), QStringLiteral("exposure")};
    // In a ROS 2 parameter value, type says which field counts: 2 goes with integer_value and 3
    // with double_value. The result row lists gain before exposure, the order in which they were
    // asked for.
    const QJsonObject gainValue {{QStringLiteral("type"), 2}, {QStringLiteral("integer_value"), 4}};
    const QJsonObject exposureValue {{QStringLiteral("type"), 3}, {QStringLiteral("double_value"), 0.5}};

    QTest::newRow("list") << "list"
                          << "/camera/driver" << QJsonArray() << "/camera/driver/list_parameters" << QJsonObject()
                          << true
                          << QJsonArray {QStringLiteral("exposure"), QStringLiteral("frame_id"),
                                         QStringLiteral("gain")};
    // A node that does not exist still leads to a callback, with ok false and an empty array, so a
    // caller is not left waiting.
    QTest::newRow("list, no such node") << "list"
                                        << "/ghost" << QJsonArray() << "/ghost/list_parameters" << QJsonObject()
                                        << false << QJsonArray();
    QTest::newRow("get") << "get"
                         << "/camera/driver" << names << "/camera/driver/get_parameters"
                         << QJsonObject {{QStringLiteral("names"), names}} << true
                         << QJsonArray {gainValue, exposureValue};
    QTest::newRow("get, no such node") << "get"
                                       << "/ghost" << names << "/ghost/get_parameters"
                                       << QJsonObject {{QStringLiteral("names"), names}} << false << QJsonArray();
    const QJsonObject gainDescriptor {{QStringLiteral("name"), QStringLiteral("gain")},
                                      {QStringLiteral("type"), 2},
                                      {QStringLiteral("description"), QString()},
                                      {QStringLiteral("additional_constraints"), QString()},
                                      {QStringLiteral("read_only"), false},
                                      {QStringLiteral("dynamic_typing"), false}};
    QTest::newRow("describe") << "describe"
                              << "/camera/driver" << QJsonArray {QStringLiteral("gain")}
                              << "/camera/driver/describe_parameters"
                              << QJsonObject {{QStringLiteral("names"), QJsonArray {QStringLiteral("gain")}}} << true
                              << QJsonArray {gainDescriptor};
    const QJsonArray parameters {QJsonObject {
        {QStringLiteral("name"), QStringLiteral("gain")},
        {QStringLiteral("value"), QJsonObject {{QStringLiteral("type"), 2}, {QStringLiteral("integer_value"), 9}}}}};
    // ok tells whether the service call worked. Whether a parameter was accepted is told by its
    // own entry in the result, here one entry for one parameter.
    QTest::newRow("set") << "set"
                         << "/camera/driver" << parameters << "/camera/driver/set_parameters"
                         << QJsonObject {{QStringLiteral("parameters"), parameters}} << true
                         << QJsonArray {QJsonObject {{QStringLiteral("successful"), true},
                                                     {QStringLiteral("reason"), QString()}}};
}

void TestRosBridgeClient::parameterOperations()
{
    QFETCH(QString, operation);
    QFETCH(QString, node);
    QFETCH(QJsonArray, input);
    QFETCH(QString, service);
    QFETCH(QJsonObject, args);
    QFETCH(bool, ok);
    QFETCH(QJsonArray, result);

    Bench bench;
    QVERIFY(bench.start());

    int calls = 0;
    // Both results start with values that no row expects, so a callback that leaves one of them
    // alone cannot pass by chance.
    bool gotOk = !ok;
    QJsonArray got {QStringLiteral("untouched")};
    const auto arrayCallback = [&](const QJsonArray &items, bool o) {
        ++calls;
        got = items;
        gotOk = o;
    };
    // Only get and describe use these names. For set the elements are objects, which turn into
    // empty strings here and are ignored; that branch passes the input itself.
    QList<QString> names;
    for (const QJsonValue &name : input)
        names.append(name.toString());
    // Listing hands over a list of strings while the other operations hand over JSON arrays, so
    // the names are converted to share one check.
    if (operation == QLatin1String("list")) {
        bench.client->listNodeParameters(
            node, [&](const QList<QString> &n, bool o) { arrayCallback(QJsonArray::fromStringList(n), o); });
    } else if (operation == QLatin1String("get")) {
        bench.client->getNodeParameters(node, names, arrayCallback);
    } else if (operation == QLatin1String("describe")) {
        bench.client->describeNodeParameters(node, names, arrayCallback);
    } else {
        bench.client->setNodeParameters(node, input, arrayCallback);
    }
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, waitMs);
    QCOMPARE(gotOk, ok);
    QCOMPARE(got, result);

    // Each row sends a single request over its own connection, so the last one recorded is the one
    // under test.
    const QJsonObject request = bench.peer->requests().constLast();
    QCOMPARE(request.value(QStringLiteral("service")).toString(), service);
    QCOMPARE(request.value(QStringLiteral("args")).toObject(), args);
}

void TestRosBridgeClient::listNodesLeavesHiddenNodesOut()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("filter_config.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"/tracker/*": ["all"], "/camera/*": ["all", "gain"]})");
    file.close();

    Bench bench;
    bench.client->setFilterConfigFile(file.fileName());
    QVERIFY(bench.start());
    QList<QString> nodes;
    bool ok = false;
    bench.client->listNodes([&](const QList<QString> &n, bool o) {
        nodes = n;
        ok = o;
    });
    QTRY_VERIFY_WITH_TIMEOUT(ok, waitMs);
    QCOMPARE(nodes, (QList<QString> {QStringLiteral("/camera/driver"), QStringLiteral("/rosapi"),
                                     QStringLiteral("/gimbal/stabiliser")}));
}

// Two requests are pending at once and are answered in the opposite order. Each callback must get
// its own node's value, which works only if answers are matched by id and not by arrival.
void TestRosBridgeClient::answersOutOfOrderReachTheirOwnRequests()
{
    Bench bench;
    QVERIFY(bench.start());
    QVERIFY(bench.peer->hold(QStringLiteral("/camera/driver/get_parameters")));
    QVERIFY(bench.peer->hold(QStringLiteral("/tracker/core/get_parameters")));

    QStringList order;
    QJsonArray camera;
    QJsonArray tracker;
    bench.client->getNodeParameters(QStringLiteral("/camera/driver"), {QStringLiteral("frame_id")},
                                    [&](const QJsonArray &values, bool ok) {
                                        // Inside a lambda QVERIFY leaves only the lambda. A failed
                                        // answer is therefore not added to order, and the wait for
                                        // two entries below runs out.
                                        QVERIFY(ok);
                                        order << QStringLiteral("camera");
                                        camera = values;
                                    });
    bench.client->getNodeParameters(QStringLiteral("/tracker/core"), {QStringLiteral("max_targets")},
                                    [&](const QJsonArray &values, bool ok) {
                                        QVERIFY(ok);
                                        order << QStringLiteral("tracker");
                                        tracker = values;
                                    });
    // Both requests must have reached the peer before the release, or there would be no order to
    // reverse.
    QVERIFY(bench.peer->waitForEvents(QStringLiteral("held"), 2));
    // With true the peer answers the latest held request first: camera was asked first, so tracker
    // must arrive first.
    QVERIFY(bench.peer->release(true));
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, waitMs);
    QCOMPARE(order, (QStringList {QStringLiteral("tracker"), QStringLiteral("camera")}));
    QCOMPARE(camera.at(0).toObject().value(QStringLiteral("string_value")).toString(), QStringLiteral("gimbal_camera"));
    QCOMPARE(tracker.at(0).toObject().value(QStringLiteral("integer_value")).toInt(), 8);
}

void TestRosBridgeClient::requestWhileNotConnectedIsLostWithAWarning()
{
    // The capture has to be in place before the call, because the warning is logged during it.
    LogCapture log;
    Bench bench;
    Answer lost;
    bench.client->callService(QStringLiteral("/rosapi/nodes"), QJsonObject(), lost.callback());
    // The text goes on with the state, which is left out of the check, so only the fixed beginning
    // has to match.
    QVERIFY(log.contains(QStringLiteral("[RosBridge] not connected, state=")));

    QVERIFY(bench.start());
    QVERIFY(bench.roundTrip());
    // The lost request kept its number; it never reached the server.
    QCOMPARE(bench.peer->requests().size(), 1);
    QCOMPARE(bench.peer->requests().constFirst().value(QStringLiteral("id")).toString(), QStringLiteral("2"));
    // The request is dropped, not queued for the next connection, and its callback is not run even
    // to report a failure. Callers have to check the connection themselves.
    QCOMPARE(lost.calls, 0);
}

// In a frame, %1 is replaced by the id of the held request, so that the frame can pose as its
// answer. The frame text is repeated as often as the second column says. The values column counts
// only in rows where the frame is accepted as the answer.
void TestRosBridgeClient::hostileFrames_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("repeat");
    // Whether the frame answers the held request; otherwise the real
    // answer, sent next, must.
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QJsonObject>("values");

    const QJsonObject hostile {{QStringLiteral("tag"), QStringLiteral("hostile")}};
    QTest::newRow("not JSON") << "{{{ not json" << 1 << false << true << QJsonObject();
    QTest::newRow("array") << R"([{"op":"service_response","id":"%1","result":true}])" << 1 << false << true
                           << QJsonObject();
    QTest::newRow("string") << R"("service_response")" << 1 << false << true << QJsonObject();
    QTest::newRow("publish") << R"({"op":"publish","id":"%1","topic":"/x","msg":{}})" << 1 << false << true
                             << QJsonObject();
    QTest::newRow("status") << R"({"op":"status","id":"%1","level":"error","msg":"x"})" << 1 << false << true
                            << QJsonObject();
    QTest::newRow("unknown id") << R"({"op":"service_response","id":"999999","values":{},"result":true})" << 1 << false
                                << true << QJsonObject();
    // Without quotes around %1 the id becomes a number. The client's ids are strings, so a numeric
    // id must not match, even with the same digits.
    QTest::newRow("numeric id") << R"({"op":"service_response","id":%1,"values":{"tag":"hostile"},"result":true})" << 1
                                << false << true << QJsonObject();
    // A run of 200,000 opening brackets, nested far deeper than Qt's JSON parser accepts. The
    // client has to drop it and stay connected.
    QTest::newRow("deep nesting") << "[" << 200000 << false << true << QJsonObject();
    // 8 characters times 524,288 make 4,194,304 bytes. A message of this size must still be
    // received and ignored without losing the connection.
    QTest::newRow("4 MiB of garbage") << "garbage!" << 512 * 1024 << false << true << QJsonObject();
    // An answer with the right id settles the request even when it is incomplete. A missing
    // result, or one that is not a boolean as in the next row, counts as failure, while the values
    // are passed on.
    QTest::newRow("no result") << R"({"op":"service_response","id":"%1","values":{"tag":"hostile"}})" << 1 << true
                               << false << hostile;
    QTest::newRow("result as text")
        << R"({"op":"service_response","id":"%1","values":{"tag":"hostile"},"result":"true"})" << 1 << true << false
        << hostile;
    // Values that are not an object are handed over as an empty object, and ok still follows
    // result.
    QTest::newRow("values as text") << R"({"op":"service_response","id":"%1","values":"boom","result":true})" << 1
                                    << true << true << QJsonObject();
}

void TestRosBridgeClient::hostileFrames()
{
    QFETCH(QString, frame);
    QFETCH(int, repeat);
    QFETCH(bool, answers);
    QFETCH(bool, ok);
    QFETCH(QJsonObject, values);

    Bench bench;
    QVERIFY(bench.start());
    const QString service = QStringLiteral("/camera/driver/list_parameters");
    QVERIFY(bench.peer->hold(service));
    Answer answer;
    // The call goes through callService() and not listNodeParameters(), so the test sees the
    // values and ok just as the client took them from the frame.
    bench.client->callService(service, QJsonObject(), answer.callback());
    QVERIFY(bench.peer->waitForEvents(QStringLiteral("held"), 1));

    // QString::arg() warns when there is no placeholder to fill, so it is applied only to the
    // frames that have one.
    QVERIFY(bench.peer->send(frame.contains(QLatin1String("%1")) ? frame.arg(bench.heldId(0)) : frame, repeat));
    // The real answer follows the frame in each row. If the frame has already settled the request,
    // this second answer carries an id that is no longer pending and must not run the callback
    // again.
    QVERIFY(bench.peer->release());
    // Only list_parameters is held, so this call is answered at once, and its answer comes after
    // both frames.
    QVERIFY(bench.roundTrip());

    QVERIFY(bench.client->isConnected());
    QCOMPARE(answer.calls, 1);
    QCOMPARE(answer.ok, ok);
    // When the frame had to be ignored, the answer must be the genuine one, known by the names
    // inside its result object.
    if (answers)
        QCOMPARE(answer.values, values);
    else
        QVERIFY(answer.values.value(QStringLiteral("result")).toObject().contains(QStringLiteral("names")));
}

// A message of 40 MiB is over what the client takes, while the 4 MiB one in hostileFrames() is
// not. The cost is the connection alone: the client comes back by itself and works as before.
void TestRosBridgeClient::oversizedMessageDropsTheConnectionOnly()
{
    Bench bench;
    QVERIFY(bench.start());
    // Both spies are created after the first connection, so they count only what the large message
    // causes.
    QSignalSpy closed(bench.client.get(), &RosBridgeClient::closed);
    QSignalSpy connected(bench.client.get(), &RosBridgeClient::connected);
    QVERIFY(bench.peer->send(QStringLiteral("x"), 40 * 1024 * 1024));
    QTRY_VERIFY_WITH_TIMEOUT(!closed.isEmpty(), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(connected.size() == 1, waitMs);
    QVERIFY(bench.roundTrip());
}

void TestRosBridgeClient::reconnectDelaysDoubleUpToFiveSeconds()
{
    Bench bench;
    QVERIFY(bench.start());

    // Attempts against an absent server each end in a refusal: the time
    // between refusals is the delay the client waited.
    QElapsedTimer clock;
    clock.start();
    QList<qint64> lost;
    QList<qint64> refused;
    QList<qint64> back;
    connect(bench.client.get(), &RosBridgeClient::closed, this, [&] { lost << clock.elapsed(); });
    connect(bench.client.get(), &RosBridgeClient::errorOccurred, this, [&](const QString &reason) {
        // Other errors, such as one that reports the loss itself, would add entries that are not
        // attempts and shift the gaps measured below.
        if (reason.contains(QLatin1String("refused"), Qt::CaseInsensitive))
            refused << clock.elapsed();
    });
    connect(bench.client.get(), &RosBridgeClient::connected, this, [&] { back << clock.elapsed(); });

    QVERIFY(bench.peer->stopListening());
    const QList<int> delays {500, 1000, 2000, 4000, 5000, 5000};
    // The delays add up to 17.5 seconds, so this wait gets twice the usual limit.
    QTRY_VERIFY_WITH_TIMEOUT(refused.size() >= delays.size(), waitMs * 2);
    QVERIFY(!lost.isEmpty());
    // The first delay runs from the loss of the connection, each later one from the refusal before
    // it.
    qint64 previous = lost.first();
    for (int i = 0; i < delays.size(); ++i) {
        const qint64 waited = refused.at(i) - previous;
        const int delay = delays.at(i);
        // The window is wide enough for a busy machine and still tells the doubling steps apart:
        // 500 allows 495 to 899 ms, 1000 allows 995 to 1499 and 2000 starts at 1995. A delay of
        // 5000 may take up to 7499, so growth to 8000 would fail.
        QVERIFY2(waited >= delay - 5 && waited < delay + qMax(400, delay / 2),
                 qPrintable(QStringLiteral("attempt %1 came after %2 ms, not %3").arg(i + 1).arg(waited).arg(delay)));
        previous = refused.at(i);
    }

    QVERIFY(bench.peer->startListening());
    QTRY_VERIFY_WITH_TIMEOUT(!back.isEmpty(), waitMs);
    QVERIFY(bench.roundTrip());

    // Once connected, the next loss starts over at the shortest delay.
    lost.clear();
    back.clear();
    QVERIFY(bench.peer->drop());
    QTRY_VERIFY_WITH_TIMEOUT(!back.isEmpty(), waitMs);
    QVERIFY(!lost.isEmpty());
    const qint64 waited = back.first() - lost.first();
    // The time includes connecting, so it may exceed 500 ms. It must stay under 1000, the next
    // step, which would mean that the count of failed attempts was kept.
    QVERIFY2(waited >= 495 && waited < 1000, qPrintable(QStringLiteral("reconnected after %1 ms").arg(waited)));
}

void TestRosBridgeClient::rosUrlChanges()
{
    Bench bench;
    QVERIFY(bench.start());
    QSignalSpy urlChanged(bench.client.get(), &RosBridgeClient::rosUrlChanged);
    QSignalSpy closed(bench.client.get(), &RosBridgeClient::closed);

    // Setting the URL already in use must do nothing: no signal and no reconnection. The round
    // trip gives a wrongly started close time to show before it is checked.
    bench.client->setRosUrl(RosBridgeClient::urlForBoard(bench.peer->host()));
    QCOMPARE(urlChanged.size(), 0);
    QVERIFY(bench.roundTrip());
    QCOMPARE(closed.size(), 0);

    // Another board: the client leaves the first server for the second.
    RosBridgePeerProcess other(graphTable());
    QVERIFY2(other.start(), qPrintable(other.errorText()));
    QSignalSpy connected(bench.client.get(), &RosBridgeClient::connected);
    bench.client->setRosUrl(RosBridgeClient::urlForBoard(other.host()));
    // No wait is needed here: the change signal has to come from within setRosUrl(), before the
    // new connection is made.
    QCOMPARE(urlChanged.size(), 1);
    QVERIFY(connected.wait(waitMs));
    QVERIFY(bench.roundTrip());
    // The second peer has seen just the round trip, which shows that requests now go there. The
    // first must in turn notice that the client has left it.
    QCOMPARE(other.requests().size(), 1);
    QVERIFY(bench.peer->waitForEvents(QStringLiteral("disconnection"), 1));
}

void TestRosBridgeClient::unusableUrlKeepsTheOldTarget_data()
{
    QTest::addColumn<QUrl>("url");

    QTest::newRow("empty") << QUrl();
    QTest::newRow("invalid") << QUrl(QStringLiteral("ws://[bad"));
    QTest::newRow("no host") << QUrl(QStringLiteral("ws:///path"));
    QTest::newRow("relative") << QUrl(QStringLiteral("10.0.0.7"));
    QTest::newRow("other scheme") << QUrl(QStringLiteral("file:///etc/passwd"));
}

void TestRosBridgeClient::unusableUrlKeepsTheOldTarget()
{
    QFETCH(QUrl, url);

    Bench bench;
    QVERIFY(bench.start());
    QSignalSpy connected(bench.client.get(), &RosBridgeClient::connected);
    QSignalSpy closed(bench.client.get(), &RosBridgeClient::closed);
    bench.client->setRosUrl(url);
    // The refusal must not disturb the running connection, which is checked first. The drop below
    // then shows that the address used for reconnecting is still the old one.
    QVERIFY(bench.roundTrip());
    QCOMPARE(closed.size(), 0);

    QVERIFY(bench.peer->drop());
    QTRY_VERIFY_WITH_TIMEOUT(!connected.isEmpty(), waitMs);
    // One connection from start() and one after the drop, both at the same peer.
    QVERIFY(bench.peer->waitForEvents(QStringLiteral("connection"), 2));
    QVERIFY(bench.roundTrip());
}

void TestRosBridgeClient::closeStopsReconnecting()
{
    Bench bench;
    QVERIFY(bench.start());
    // Holding the answer keeps a request open at the moment of closing, so that its fate can be
    // checked at the end.
    QVERIFY(bench.peer->hold(QStringLiteral("/rosapi/nodes")));
    Answer pending;
    bench.client->callService(QStringLiteral("/rosapi/nodes"), QJsonObject(), pending.callback());
    QVERIFY(bench.peer->waitForEvents(QStringLiteral("held"), 1));

    QSignalSpy closed(bench.client.get(), &RosBridgeClient::closed);
    QSignalSpy connected(bench.client.get(), &RosBridgeClient::connected);
    bench.client->close();
    // The signal may come during close() itself. wait() only notices later ones, so the count is
    // looked at first.
    QVERIFY(closed.size() == 1 || closed.wait(waitMs));
    QVERIFY(!bench.client->isConnected());
    QVERIFY(bench.peer->release());

    // Well past the first reconnect delay, nothing has come back.
    QVERIFY(!connected.wait(2000));
    QCOMPARE(bench.peer->connections(), 1);
    // Closing drops the open request without running its callback, and the answer released
    // afterwards must not reach it either.
    QCOMPARE(pending.calls, 0);
}

// The tests need an event loop for sockets and timers but no display, so a main function without
// the GUI is enough. The include after it is required because the class with Q_OBJECT is declared
// in a source file.
QTEST_GUILESS_MAIN(TestRosBridgeClient)
#include "tst_rosbridgeclient.moc"
