/*
 * Checks how ROS parameter values turn into QVariants and back, and how a catalogue discovers
 * parameters, queues edits and writes them. The conversion tests run from tables and need no peer.
 * The rest point a RosParamCatalogue at a peer process and judge it by its signals, its
 * parameters() map and the requests the peer recorded. Setting the address starts a discovery and
 * catalogueReady ends it, so spies, filters and holds meant for the first discovery must be in
 * place before that. Each test builds its own peers and catalogues, so no edits or written values
 * pass from one test to the next.
 */
#include "rosbridgepeerprocess.h"

#include <device/ros/rosbridgeclient.h>
#include <device/ros/rosparamcatalogue.h>
#include <device/ros/rosparamvalue.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Bounds each single wait, not a whole test. A wait that succeeds ends early, so the full time is
// spent only on a failure.
constexpr int waitMs = 30000;

QString graphTable()
{
    return QStringLiteral(TEST_DATA_DIR "/rosgraph.json");
}

// Integer literals keep all 64 bits here, which the rows past 2^53 depend on. Text that is not a
// JSON object gives an empty object.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Equal values of the same types, lists element by element: a qlonglong
// that arrives as a double or an int is a fault here.
bool sameVariant(const QVariant &actual, const QVariant &expected)
{
    // QVariant's own comparison converts between number types, so an int 7 would equal a qlonglong
    // 7. Comparing the types first rules that out.
    if (actual.metaType() != expected.metaType())
        return false;
    // Lists go on to the loop below, because comparing them whole would bring the lenient number
    // comparison back for their elements.
    if (expected.metaType().id() != QMetaType::QVariantList)
        return actual == expected;
    const QVariantList a = actual.toList();
    const QVariantList e = expected.toList();
    // Equal sizes also keep the index within both lists in the loop.
    if (a.size() != e.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!sameVariant(a.at(i), e.at(i)))
            return false;
    }
    return true;
}

// Debug output names the type beside the value, so a failure message shows the difference when
// only the type is wrong.
QString describe(const QVariant &value)
{
    QString text;
    QDebug(&text) << value;
    return text;
}

// Matches the end of the service name: "/set_parameters" collects the writes to every node, while
// "/tracker/debug/list_parameters" picks out one node's service. The order of the peer's record is
// kept.
QList<QJsonObject> requestsFor(const RosBridgePeerProcess &peer, const QString &suffix)
{
    QList<QJsonObject> found;
    for (const QJsonObject &request : peer.requests()) {
        if (request.value(QStringLiteral("service")).toString().endsWith(suffix))
            found.append(request);
    }
    return found;
}

// A catalogue on a stand-in of its own, its first discovery done.
struct Bench
{
    // Members are destroyed in reverse order, so the catalogue goes before the peer it talks to.
    // Keep the peer declared first.
    RosBridgePeerProcess peer {graphTable()};
    RosParamCatalogue catalogue;

    // Returns true only once catalogueReady has arrived. A filter that hides every parameter would
    // make this time out, so such a test has to set up its own peer and catalogue.
    bool start()
    {
        if (!peer.start()) {
            qWarning().noquote() << peer.errorText();
            return false;
        }
        // The spy is connected before the address is set, since setting it begins the discovery
        // whose end is awaited.
        QSignalSpy ready(&catalogue, &RosParamCatalogue::catalogueReady);
        catalogue.setRosUrl(RosBridgeClient::urlForBoard(peer.host()));
        return ready.wait(waitMs);
    }
};

} // namespace

// QtTest runs a slot once for each row that the slot of the same name ending in _data has filled
// in; the _data slots are not run as tests themselves.
class TestRosParamCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromParameterValue_data();
    void fromParameterValue();
    void toParameterValue_data();
    void toParameterValue();
    void valuesTakeTheDeclaredType_data();
    void valuesTakeTheDeclaredType();
    void discoversEveryNodeThroughTheFilter();
    void queuedEditsAreWrittenNodeByNode();
    void aRefusedValueTakesBackTheEdit();
    void refreshDiscardsUnsavedEdits();
    void nothingKeptMeansNeverReady();
    void aDiscoveryStartedAgainEndsOnce();
    void addressChangedFromADiscoverySignal();
};

// The type number selects the one field that is read: 1 to 4 are bool, integer, double and string,
// 5 is bytes, and 6 to 9 are lists of the first four. A missing field gives that type's default,
// while a type that is absent, 0 or unknown gives an invalid QVariant.
void TestRosParamCatalogue::fromParameterValue_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("bool") << QByteArray(R"({"type":1,"bool_value":true})") << QVariant(true);
    QTest::newRow("bool missing") << QByteArray(R"({"type":1})") << QVariant(false);
    QTest::newRow("integer") << QByteArray(R"({"type":2,"integer_value":7})") << QVariant(qlonglong(7));
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: a detour through one would give
    // 9007199254740992.
    QTest::newRow("integer past 2^53 kept whole")
        << QByteArray(R"({"type":2,"integer_value":9007199254740993})") << QVariant(qlonglong(9007199254740993LL));
    // Fractions are cut towards zero, so -7.9 becomes -7 and not -8.
    QTest::newRow("integer, fraction") << QByteArray(R"({"type":2,"integer_value":-7.9})") << QVariant(qlonglong(-7));
    QTest::newRow("integer missing") << QByteArray(R"({"type":2})") << QVariant(qlonglong(0));
    QTest::newRow("double") << QByteArray(R"({"type":3,"double_value":0.25})") << QVariant(0.25);
    QTest::newRow("string") << QByteArray(R"({"type":4,"string_value":"cam"})") << QVariant(QStringLiteral("cam"));
    QTest::newRow("string missing") << QByteArray(R"({"type":4})") << QVariant(QString());
    // Bytes come out as int elements, unlike the qlonglong elements of an integer list; 200.7 is
    // cut to 200.
    QTest::newRow("bytes") << QByteArray(R"({"type":5,"byte_array_value":[1,200.7]})")
                           << QVariant(QVariantList {1, 200});
    QTest::newRow("bools") << QByteArray(R"({"type":6,"bool_array_value":[true,false]})")
                           << QVariant(QVariantList {true, false});
    QTest::newRow("integers") << QByteArray(R"({"type":7,"integer_array_value":[1,2.9]})")
                              << QVariant(QVariantList {qlonglong(1), qlonglong(2)});
    // A missing list is an empty list, not an invalid value, so the parameter still counts as a
    // list.
    QTest::newRow("integers missing") << QByteArray(R"({"type":7})") << QVariant(QVariantList());
    QTest::newRow("doubles") << QByteArray(R"({"type":8,"double_array_value":[0.5,2]})")
                             << QVariant(QVariantList {0.5, 2.0});
    QTest::newRow("strings") << QByteArray(R"({"type":9,"string_array_value":["a","b"]})")
                             << QVariant(QVariantList {QStringLiteral("a"), QStringLiteral("b")});
    // The type wins over the fields: with type 0 the bool that is present is ignored.
    QTest::newRow("not set") << QByteArray(R"({"type":0,"bool_value":true})") << QVariant();
    QTest::newRow("no type") << QByteArray(R"({"integer_value":3})") << QVariant();
    QTest::newRow("unknown type") << QByteArray(R"({"type":42})") << QVariant();
}

void TestRosParamCatalogue::fromParameterValue()
{
    QFETCH(QByteArray, json);
    QFETCH(QVariant, value);
    const QVariant converted = RosParamCatalogue::fromParameterValue(parse(json));
    // A plain comparison would accept an int where a qlonglong is due, so the strict one is used.
    QVERIFY2(sameVariant(converted, value), qPrintable(describe(converted)));
}

// No type is declared here, so the value's own type decides which field is written. For a
// QVariantList the first element decides for the whole list, and the other elements are converted
// to match.
void TestRosParamCatalogue::toParameterValue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("bool") << QVariant(true) << QByteArray(R"({"type":1,"bool_value":true})");
    QTest::newRow("int") << QVariant(int(5)) << QByteArray(R"({"type":2,"integer_value":5})");
    QTest::newRow("qlonglong past 2^53") << QVariant(qlonglong(9007199254740993LL))
                                         << QByteArray(R"({"type":2,"integer_value":9007199254740993})");
    QTest::newRow("double") << QVariant(0.75) << QByteArray(R"({"type":3,"double_value":0.75})");
    // 0.5 is exact in both float and double, so widening it leaves no rounding error to upset the
    // comparison.
    QTest::newRow("float stays a double") << QVariant(0.5f) << QByteArray(R"({"type":3,"double_value":0.5})");
    QTest::newRow("string") << QVariant(QStringLiteral("x")) << QByteArray(R"({"type":4,"string_value":"x"})");
    QTest::newRow("string list") << QVariant(QStringList {QStringLiteral("1"), QStringLiteral("b")})
                                 << QByteArray(R"({"type":9,"string_array_value":["1","b"]})");
    // The leading true makes this a bool list, so the 1 after it is sent as true.
    QTest::newRow("list: bool first") << QVariant(QVariantList {true, 1})
                                      << QByteArray(R"({"type":6,"bool_array_value":[true,true]})");
    QTest::newRow("list: integers") << QVariant(QVariantList {qlonglong(3), QStringLiteral("4")})
                                    << QByteArray(R"({"type":7,"integer_array_value":[3,4]})");
    // A QVariantList that starts with a text goes out as integers, and a text without digits
    // counts as 0. The QStringList in the "string list" row stays a list of strings even though
    // its first text is "1".
    QTest::newRow("list: words become zeros") << QVariant(QVariantList {QStringLiteral("a"), QStringLiteral("b")})
                                              << QByteArray(R"({"type":7,"integer_array_value":[0,0]})");
    QTest::newRow("list: double first") << QVariant(QVariantList {1.5, 2})
                                        << QByteArray(R"({"type":8,"double_array_value":[1.5,2]})");
    // With no first element to go by, an empty list is sent as a list of strings.
    QTest::newRow("list: empty") << QVariant(QVariantList()) << QByteArray(R"({"type":9,"string_array_value":[]})");
    // A map is no number, so the list falls back to strings: the map turns into an empty text and
    // the 2 into "2".
    QTest::newRow("list: map first") << QVariant(QVariantList {QVariantMap(), 2})
                                     << QByteArray(R"({"type":9,"string_array_value":["","2"]})");
    // A value with no ROS counterpart gives an empty object, without even a type field.
    QTest::newRow("map") << QVariant(QVariantMap {{QStringLiteral("a"), 1}}) << QByteArray("{}");
    QTest::newRow("invalid") << QVariant() << QByteArray("{}");
}

// Here the target type is given, and a value that does not fit it is refused rather than bent:
// 12.0 passes as the integer 12, but 2.5 is refused, where fromParameterValue would cut it to 2.
void TestRosParamCatalogue::valuesTakeTheDeclaredType_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("json");

    // An empty expected text marks a row whose value must be refused; the test branches on it.
    const QByteArray refused;
    QTest::newRow("bool") << QVariant(false) << 1 << QByteArray(R"({"type":1,"bool_value":false})");
    // Spaces around the word and its capitals do not matter.
    QTest::newRow("bool from its word") << QVariant(QStringLiteral(" True ")) << 1
                                        << QByteArray(R"({"type":1,"bool_value":true})");
    QTest::newRow("bool from a number") << QVariant(1) << 1 << refused;
    QTest::newRow("integer from a double that is whole")
        << QVariant(12.0) << 2 << QByteArray(R"({"type":2,"integer_value":12})");
    QTest::newRow("integer from its digits")
        << QVariant(QStringLiteral("3")) << 2 << QByteArray(R"({"type":2,"integer_value":3})");
    // The text must be read as an integer directly; read as a double first, it would lose its last
    // digit.
    QTest::newRow("integer past 2^53 from its digits") << QVariant(QStringLiteral("9007199254740993")) << 2
                                                       << QByteArray(R"({"type":2,"integer_value":9007199254740993})");
    QTest::newRow("integer from a fraction") << QVariant(2.5) << 2 << refused;
    QTest::newRow("integer from a word") << QVariant(QStringLiteral("12x")) << 2 << refused;
    QTest::newRow("integer from a bool") << QVariant(true) << 2 << refused;
    QTest::newRow("integer from no value") << QVariant() << 2 << refused;
    QTest::newRow("double from an int") << QVariant(3) << 3 << QByteArray(R"({"type":3,"double_value":3})");
    QTest::newRow("double from its text")
        << QVariant(QStringLiteral("0.5")) << 3 << QByteArray(R"({"type":3,"double_value":0.5})");
    // Qt reads "nan" as a double, but JSON has no way to write that number, so it has to be
    // stopped here.
    QTest::newRow("double from nan") << QVariant(QStringLiteral("nan")) << 3 << refused;
    QTest::newRow("string from a number") << QVariant(5600) << 4 << QByteArray(R"({"type":4,"string_value":"5600"})");
    QTest::newRow("string from a list") << QVariant(QStringList {QStringLiteral("a")}) << 4 << refused;
    QTest::newRow("bytes") << QVariant(QStringList {QStringLiteral("1"), QStringLiteral("255")}) << 5
                           << QByteArray(R"({"type":5,"byte_array_value":[1,255]})");
    // A byte ends at 255, which the row above accepts; 256 is refused instead of wrapping round to
    // 0.
    QTest::newRow("bytes past 255") << QVariant(QStringList {QStringLiteral("256")}) << 5 << refused;
    QTest::newRow("bools from words") << QVariant(QStringList {QStringLiteral("true"), QStringLiteral("false")}) << 6
                                      << QByteArray(R"({"type":6,"bool_array_value":[true,false]})");
    QTest::newRow("integers from texts") << QVariant(QStringList {QStringLiteral("1"), QStringLiteral("4")}) << 7
                                         << QByteArray(R"({"type":7,"integer_array_value":[1,4]})");
    // One element that does not fit refuses the whole list, so no shortened or zero-filled list is
    // produced.
    QTest::newRow("integers with a word")
        << QVariant(QStringList {QStringLiteral("1"), QStringLiteral("b")}) << 7 << refused;
    QTest::newRow("doubles from numbers")
        << QVariant(QVariantList {1, 0.5}) << 8 << QByteArray(R"({"type":8,"double_array_value":[1,0.5]})");
    QTest::newRow("strings from numbers")
        << QVariant(QVariantList {1, 0.5}) << 9 << QByteArray(R"({"type":9,"string_array_value":["1","0.5"]})");
    QTest::newRow("empty list") << QVariant(QStringList()) << 7 << QByteArray(R"({"type":7,"integer_array_value":[]})");
    // A single value is not wrapped into a list of one.
    QTest::newRow("list from one text") << QVariant(QStringLiteral("1")) << 7 << refused;
    // Type 0 means that no type is declared. The value's own type is used then, and without a
    // value there is nothing to derive a type from, as the next row shows.
    QTest::newRow("undeclared: the value's own type")
        << QVariant(QStringLiteral("x")) << 0 << QByteArray(R"({"type":4,"string_value":"x"})");
    QTest::newRow("undeclared: no value") << QVariant() << 0 << refused;
}

void TestRosParamCatalogue::valuesTakeTheDeclaredType()
{
    QFETCH(QVariant, value);
    QFETCH(int, type);
    QFETCH(QByteArray, json);
    const std::optional<QJsonObject> converted = RosParamValue::toType(value, type);
    if (json.isEmpty()) {
        // The refused value, if there is one after all, is printed as JSON; the optional is read
        // only when it holds something.
        QVERIFY2(!converted, converted ? QJsonDocument(*converted).toJson().constData() : "");
        return;
    }
    // This must come before the comparison, because reading an empty optional is undefined.
    QVERIFY(converted);
    QCOMPARE(*converted, parse(json));
}

void TestRosParamCatalogue::toParameterValue()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, json);
    QCOMPARE(RosParamCatalogue::toParameterValue(value), parse(json));
}

void TestRosParamCatalogue::discoversEveryNodeThroughTheFilter()
{
    QTemporaryDir dir;
    QFile filter(dir.filePath(QStringLiteral("filter_config.json")));
    QVERIFY(filter.open(QIODevice::WriteOnly));
    // Keys are node patterns and values are patterns for the parameter names to hide. frame_id of
    // /camera/driver matches both of its patterns, and "all" hides /tracker/debug as a whole. Of
    // the 8 parameters found without a filter, 6 remain.
    filter.write(R"({"/camera/*": ["frame_*", "*_id"], "/tracker/debug": ["all"]})");
    filter.close();

    Bench bench;
    // Discovery signals are sent while bench.start() waits, so the spy has to be connected before
    // it.
    QSignalSpy discovered(&bench.catalogue, &RosParamCatalogue::parameterDiscovered);
    bench.catalogue.setFilterConfigFile(filter.fileName());
    QVERIFY(bench.start());

    struct Expected
    {
        QString fullName;
        QString type;
        QVariant value;
    };
    // Listed in the order of the full names, because the QMap sorts its keys and the loop compares
    // by index.
    const QList<Expected> expected {
        {QStringLiteral("/camera/driver/exposure"), QStringLiteral("double"), QVariant(0.5)},
        {QStringLiteral("/camera/driver/gain"), QStringLiteral("int"), QVariant(qlonglong(4))},
        {QStringLiteral("/gimbal/stabiliser/serial"), QStringLiteral("int"), QVariant(qlonglong(9007199254740993LL))},
        {QStringLiteral("/gimbal/stabiliser/zones"), QStringLiteral("list"),
         QVariant(QVariantList {qlonglong(1), qlonglong(2), qlonglong(3)})},
        {QStringLiteral("/rosapi/use_sim_time"), QStringLiteral("bool"), QVariant(false)},
        {QStringLiteral("/tracker/core/max_targets"), QStringLiteral("int"), QVariant(qlonglong(8))},
    };
    const QMap<QString, RosParamCatalogue::ParamInfo> &parameters = bench.catalogue.parameters();
    QCOMPARE(parameters.keys().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const Expected &e = expected.at(i);
        QCOMPARE(parameters.keys().at(i), e.fullName);
        const RosParamCatalogue::ParamInfo info = parameters.value(e.fullName);
        // A map key is the node and the parameter name joined by a slash, so the two parts must
        // rebuild it.
        QCOMPARE(info.node + QLatin1Char('/') + info.name, e.fullName);
        QCOMPARE(info.type, e.type);
        QVERIFY2(sameVariant(info.value, e.value), qPrintable(e.fullName + describe(info.value)));
    }
    // One signal for each parameter kept; a hidden one must not be announced either.
    QCOMPARE(discovered.size(), expected.size());
    const auto signalled = discovered.constFirst().at(1).value<RosParamCatalogue::ParamInfo>();
    QVERIFY(parameters.contains(signalled.node + QLatin1Char('/') + signalled.name));
    // The hidden node was never asked for anything.
    QVERIFY(requestsFor(bench.peer, QStringLiteral("/tracker/debug/list_parameters")).isEmpty());
}

// An edit stays in the queue until savePending, which sends one set_parameters request for each
// node with all of that node's edits in it. A second edit of the same parameter replaces the
// first.
void TestRosParamCatalogue::queuedEditsAreWrittenNodeByNode()
{
    Bench bench;
    QVERIFY(bench.start());
    QSignalSpy queued(&bench.catalogue, &RosParamCatalogue::parameterQueued);

    bench.catalogue.queueValue(QStringLiteral("/camera/driver/gain"), 9);
    bench.catalogue.queueValue(QStringLiteral("/camera/driver/gain"), 11);
    bench.catalogue.queueValue(QStringLiteral("/camera/driver/exposure"), 0.75);
    bench.catalogue.queueValue(QStringLiteral("/tracker/core/max_targets"), QStringLiteral("3"));
    bench.catalogue.queueValue(QStringLiteral("/ghost/param"), 1);
    // Five calls give four signals: replacing 9 by 11 signals again, while /ghost/param was not
    // discovered and is ignored.
    QCOMPARE(queued.size(), 4);
    QCOMPARE(queued.at(1).at(0).toString(), QStringLiteral("/camera/driver/gain"));
    QCOMPARE(queued.at(1).at(1), QVariant(11));

    bench.catalogue.savePending();
    // The requests reach the peer some time after savePending returns, so the test waits for one
    // from each of the two nodes.
    QVERIFY(bench.peer.waitFor([&] { return requestsFor(bench.peer, QStringLiteral("/set_parameters")).size() >= 2; },
                               waitMs));
    QHash<QString, QJsonArray> written;
    for (const QJsonObject &request : requestsFor(bench.peer, QStringLiteral("/set_parameters")))
        written.insert(request.value(QStringLiteral("service")).toString(),
                       request.value(QStringLiteral("args")).toObject().value(QStringLiteral("parameters")).toArray());
    QCOMPARE(written.size(), 2);
    const QJsonArray camera = written.value(QStringLiteral("/camera/driver/set_parameters"));
    // Three edits went to this node but two entries arrive, gain only with its last value. The
    // loop looks at names because the order within a request is not part of the check.
    QCOMPARE(camera.size(), 2);
    for (const QJsonValue &parameter : camera) {
        const QJsonObject object = parameter.toObject();
        const QString name = object.value(QStringLiteral("name")).toString();
        QVERIFY2(name == QLatin1String("gain") || name == QLatin1String("exposure"), qPrintable(name));
        QCOMPARE(object.value(QStringLiteral("value")).toObject(), name == QLatin1String("gain")
                                                                       ? parse(R"({"type":2,"integer_value":11})")
                                                                       : parse(R"({"type":3,"double_value":0.75})"));
    }
    // The text "3" for an integer goes as the integer 3, the parameter's type.
    QCOMPARE(written.value(QStringLiteral("/tracker/core/set_parameters")),
             QJsonArray {parse(R"({"name":"max_targets","value":{"type":2,"integer_value":3}})")});

    // The map keeps what was discovered until a new discovery reads the
    // written values back.
    QCOMPARE(bench.catalogue.parameters().value(QStringLiteral("/camera/driver/gain")).value, QVariant(qlonglong(4)));
    // Created after the first discovery, so it sees only the end of the one started by refresh().
    QSignalSpy ready(&bench.catalogue, &RosParamCatalogue::catalogueReady);
    bench.catalogue.refresh();
    QVERIFY(ready.wait(waitMs));
    QCOMPARE(bench.catalogue.parameters().value(QStringLiteral("/camera/driver/gain")).value, QVariant(qlonglong(11)));
}

// A value that does not fit the discovered type emits valueRefused instead of parameterQueued, and
// it also drops an earlier edit of the same parameter that was still waiting.
void TestRosParamCatalogue::aRefusedValueTakesBackTheEdit()
{
    Bench bench;
    QVERIFY(bench.start());
    QSignalSpy queued(&bench.catalogue, &RosParamCatalogue::parameterQueued);
    QSignalSpy refused(&bench.catalogue, &RosParamCatalogue::valueRefused);

    bench.catalogue.queueValue(QStringLiteral("/camera/driver/exposure"), 0.75);
    bench.catalogue.queueValue(QStringLiteral("/camera/driver/exposure"), QStringLiteral("bright"));
    bench.catalogue.queueValue(QStringLiteral("/tracker/core/max_targets"), 2.5);
    bench.catalogue.queueValue(QStringLiteral("/camera/driver/gain"), QVariant());
    bench.catalogue.queueValue(QStringLiteral("/camera/driver/frame_id"), QStringLiteral("nose"));
    // Queued are 0.75 and "nose"; refused are "bright", 2.5 for an integer and the invalid value.
    QCOMPARE(queued.size(), 2);
    QCOMPARE(refused.size(), 3);
    QCOMPARE(refused.at(0).at(0).toString(), QStringLiteral("/camera/driver/exposure"));
    QCOMPARE(refused.at(0).at(1), QVariant(QStringLiteral("bright")));
    // The signal carries the name, the value as it was given and the number of the declared type.
    QCOMPARE(refused.at(0).at(2).toInt(), 3); // double

    // Neither the refused values nor the one the operator replaced are
    // written, and no empty value goes out for them.
    bench.catalogue.savePending();
    QVERIFY(bench.peer.waitFor([&] { return !requestsFor(bench.peer, QStringLiteral("/set_parameters")).isEmpty(); },
                               waitMs));
    const QList<QJsonObject> written = requestsFor(bench.peer, QStringLiteral("/set_parameters"));
    // Only frame_id is left in the queue, so a single request to a single node goes out.
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.first().value(QStringLiteral("args")).toObject().value(QStringLiteral("parameters")).toArray(),
             QJsonArray {parse(R"({"name":"frame_id","value":{"type":4,"string_value":"nose"}})")});
}

void TestRosParamCatalogue::refreshDiscardsUnsavedEdits()
{
    // Without an address there is no discovery, and without discovered parameters an edit has
    // nothing to attach to, so all three calls must pass without effect.
    RosParamCatalogue idle;
    QSignalSpy idleQueued(&idle, &RosParamCatalogue::parameterQueued);
    idle.refresh();
    idle.queueValue(QStringLiteral("/camera/driver/gain"), 1);
    idle.savePending();
    QVERIFY(idle.parameters().isEmpty());
    QCOMPARE(idleQueued.size(), 0);

    Bench bench;
    QVERIFY(bench.start());
    bench.catalogue.queueValue(QStringLiteral("/camera/driver/gain"), 9);
    QSignalSpy ready(&bench.catalogue, &RosParamCatalogue::catalogueReady);
    bench.catalogue.refresh();
    // The edit is queued before this second discovery. Waiting for its end means that savePending
    // runs with the parameters known again, so only the discarded edit explains why nothing is
    // written.
    QVERIFY(ready.wait(waitMs));
    bench.catalogue.savePending();

    // Requests reach the peer in the order they were sent: once the next
    // discovery's node list is in, a write would have been seen before it.
    const qsizetype nodeLists = requestsFor(bench.peer, QStringLiteral("/rosapi/nodes")).size();
    bench.catalogue.refresh();
    QVERIFY(bench.peer.waitFor(
        [&] { return requestsFor(bench.peer, QStringLiteral("/rosapi/nodes")).size() > nodeLists; }, waitMs));
    QVERIFY(requestsFor(bench.peer, QStringLiteral("/set_parameters")).isEmpty());
}

void TestRosParamCatalogue::nothingKeptMeansNeverReady()
{
    QTemporaryDir dir;
    QFile filter(dir.filePath(QStringLiteral("filter_config.json")));
    QVERIFY(filter.open(QIODevice::WriteOnly));
    // The name pattern "*" hides every parameter of every node. Unlike "all", it does not keep the
    // nodes from being asked for their lists, which the wait for five list requests relies on.
    filter.write(R"({"*": ["*", "unused"]})");
    filter.close();

    RosBridgePeerProcess peer(graphTable());
    QVERIFY2(peer.start(), qPrintable(peer.errorText()));
    // Bench is no use here: its start() waits for the very signal that must not come.
    RosParamCatalogue catalogue;
    QSignalSpy ready(&catalogue, &RosParamCatalogue::catalogueReady);
    catalogue.setFilterConfigFile(filter.fileName());
    catalogue.setRosUrl(RosBridgeClient::urlForBoard(peer.host()));
    QVERIFY(peer.waitFor([&] { return requestsFor(peer, QStringLiteral("/list_parameters")).size() >= 5; }, waitMs));

    // That a signal stays away can only be shown by waiting. The time starts after the list
    // requests are in, so a slow start does not use it up.
    QVERIFY(!ready.wait(1500));
    QVERIFY(catalogue.parameters().isEmpty());
    // With no names left after filtering, no node is asked for values.
    QVERIFY(requestsFor(peer, QStringLiteral("/get_parameters")).isEmpty());
}

void TestRosParamCatalogue::aDiscoveryStartedAgainEndsOnce()
{
    RosBridgePeerProcess peer(graphTable());
    QVERIFY2(peer.start(), qPrintable(peer.errorText()));
    // The peer keeps back its answers to this service until release(). The hold must be set before
    // the address is, or the first discovery could slip past it.
    QVERIFY(peer.hold(QStringLiteral("/camera/driver/describe_parameters")));
    RosParamCatalogue catalogue;
    QSignalSpy ready(&catalogue, &RosParamCatalogue::catalogueReady);
    catalogue.setRosUrl(RosBridgeClient::urlForBoard(peer.host()));
    // The first discovery must be waiting on its held answer before the second begins; otherwise
    // there would be no late answer to test.
    QVERIFY(peer.waitForEvents(QStringLiteral("held"), 1));

    // The first discovery's last answer comes after the second one began:
    // it must not end the second one's count.
    catalogue.refresh();
    // Two held requests mean that both discoveries now lack the same answer, so neither can have
    // ended yet.
    QVERIFY(peer.waitForEvents(QStringLiteral("held"), 2));
    QCOMPARE(ready.size(), 0);
    QVERIFY(peer.release());
    // Checks the spy's count, because the signal may arrive before this line and ready.wait()
    // would count only a later one.
    QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty(), waitMs);
    QCOMPARE(catalogue.parameters().size(), 8);
    // Gives a wrong second catalogueReady time to show up before the final count.
    QVERIFY(!ready.wait(1500));
    QCOMPARE(ready.size(), 1);
}

// The slot below replaces the address while the catalogue is still handling an answer from the old
// board. The catalogue has to survive that, drop the old discovery and finish the new one.
void TestRosParamCatalogue::addressChangedFromADiscoverySignal()
{
    Bench bench;
    QVERIFY(bench.start());
    RosBridgePeerProcess other(graphTable());
    QVERIFY2(other.start(), qPrintable(other.errorText()));

    // The owner moves to another board from inside the old client's answer.
    const QUrl otherUrl = RosBridgeClient::urlForBoard(other.host());
    // Connected after the first discovery, so it acts only from refresh() on. It also runs for the
    // parameters of the new board, setting the same address again; if that started a discovery
    // each time, catalogueReady would not come.
    connect(&bench.catalogue, &RosParamCatalogue::parameterDiscovered, this,
            [&] { bench.catalogue.setRosUrl(otherUrl); });
    QSignalSpy ready(&bench.catalogue, &RosParamCatalogue::catalogueReady);
    bench.catalogue.refresh();
    QVERIFY(ready.wait(waitMs));
    QCOMPARE(bench.catalogue.rosUrl(), otherUrl);
    // Both peers serve the same graph, so the count of 8 cannot tell them apart. The address and
    // this request show that the second one was read.
    QVERIFY(!requestsFor(other, QStringLiteral("/describe_parameters")).isEmpty());
    QCOMPARE(bench.catalogue.parameters().size(), 8);
}

// Runs on a QCoreApplication, so the test needs no display. The class is defined in a .cpp file,
// which is why the moc output is included below.
QTEST_GUILESS_MAIN(TestRosParamCatalogue)
#include "tst_rosparamcatalogue.moc"
