// The rosbridge stand-in as roslib, the protocol's usual JavaScript client,
// meets it: every answer must be what a real rosbridge server gives, or the
// tests that rely on the stand-in prove nothing.

#include "rosbridgepeerprocess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Bounds the whole probe run, not one step of it; the wait ends as soon as the process does.
constexpr int waitMs = 60000;

// Text that is not a JSON object gives an empty object, which the loop over the probe's output
// uses to tell answers from other lines.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class TestRosBridgeRoslib : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void standInAnswersWhatRoslibAsks();
};

// Runs the probe script under Node.js against a peer process. The probe prints one JSON object per
// line, with the fields step, ok and value; the checks then look at these answers and at the
// requests the peer recorded.
void TestRosBridgeRoslib::standInAnswersWhatRoslibAsks()
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString modules = QStringLiteral(NODE_PEERS_DIR "/node_modules");
    if (node.isEmpty() || !QFile::exists(modules + QStringLiteral("/roslib/package.json")))
        QSKIP("Node.js or roslib is missing: scripts/install-deps.sh --test installs them");

    QTemporaryDir dir;
    QFile services(dir.filePath(QStringLiteral("services.json")));
    QVERIFY(services.open(QIODevice::WriteOnly));
    // The gain of 2.5 written here is what the "config" step must bring back. Closing the file
    // flushes it, so the content is on disk before the peer starts.
    services.write(R"({"/camera0/AlgoManager":{"Tracker":{"schema":{"type":"object"},"config":{"gain":2.5}}}})");
    services.close();
    RosBridgePeerProcess peer(QStringLiteral(TEST_DATA_DIR "/rosgraph.json"));
    peer.setServicesFile(services.fileName());
    QVERIFY2(peer.start(), qPrintable(peer.errorText()));

    QProcess probe;
    // The new environment replaces the inherited one entirely, so it starts as a copy of it.
    // NODE_PATH lets Node find roslib outside the script's own directories.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NODE_PATH"), modules);
    probe.setProcessEnvironment(environment);
    probe.start(node, {QStringLiteral(ROSLIB_PROBE), QStringLiteral("ws://%1:5010").arg(peer.host()),
                       QStringLiteral("/camera0/AlgoManager"), QStringLiteral("Tracker")});
    QVERIFY(probe.waitForStarted());
    // The wait keeps the event loop turning, which lets QProcess notice the exit and collect the
    // output.
    QVERIFY(QTest::qWaitFor([&probe] { return probe.state() == QProcess::NotRunning; }, waitMs));
    const QByteArray errors = probe.readAllStandardError();
    // The exit code means something only after a normal exit, so the status is tested first.
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, errors.constData());

    QHash<QString, QJsonObject> answers;
    // The piece after the last newline is empty, parses to an empty object and is skipped.
    for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
        const QJsonObject answer = parse(line);
        if (!answer.isEmpty())
            answers.insert(answer.value("step").toString(), answer);
    }
    // An unknown step reads as not ok, so a step the probe left out fails its check.
    const auto ok = [&answers](const char *step) { return answers.value(step).value("ok").toBool(); };
    const auto value = [&answers](const char *step) { return answers.value(step).value("value"); };

    QVERIFY(ok("nodes"));
    QVERIFY(value("nodes").toArray().contains(QStringLiteral("/camera/driver")));
    QVERIFY(ok("services"));
    const QJsonArray names = value("services").toArray();
    for (const char *name : {"/rosapi/services", "/rosapi/service_type", "/camera/driver/list_parameters",
                             "/camera0/AlgoManager/get_config", "/camera0/AlgoManager/register_config"})
        QVERIFY2(names.contains(QString::fromLatin1(name)), name);
    QVERIFY(ok("service_type"));
    QCOMPARE(value("service_type").toString(), QStringLiteral("algo_manager_msgs/srv/GetConfig"));
    QVERIFY(ok("request_details"));
    const QJsonObject request = value("request_details").toObject().value("typedefs").toArray().first().toObject();
    QCOMPARE(request.value("type").toString(), QStringLiteral("algo_manager_msgs/srv/GetConfig_Request"));
    QCOMPARE(request.value("fieldnames").toArray(), QJsonArray {"algo_class"});
    QCOMPARE(request.value("fieldtypes").toArray(), QJsonArray {"string"});
    QVERIFY(ok("response_details"));
    QCOMPARE(value("response_details").toObject().value("typedefs").toArray().first()["fieldnames"].toArray(),
             QJsonArray {"config_json"});
    // Names relative to the root namespace are resolved, as a real server
    // resolves them.
    QVERIFY(ok("relative_nodes"));
    // The "nodes" step gives the bare list, this one the whole answer with the list in a field.
    QCOMPARE(value("relative_nodes").toObject().value("nodes"), value("nodes"));
    QVERIFY(ok("classes"));
    QCOMPARE(value("classes").toObject().value("classes").toArray(), QJsonArray {"Tracker"});
    QVERIFY(ok("config"));
    // config_json is JSON inside a string, hence the second parse; comparing objects ignores
    // spacing.
    QCOMPARE(parse(value("config").toObject().value("config_json").toString().toUtf8()), parse(R"({"gain":2.5})"));
    // A service that does not exist fails with the server's message.
    QVERIFY(answers.contains("missing"));
    // A step without an answer would pass this line too, which is why its presence is checked
    // first.
    QVERIFY(!ok("missing"));
    QVERIFY(value("missing").toString().contains(QLatin1String("does not exist")));

    // roslib's own request ids come back with their answers; it names the
    // type of each service it calls.
    const QList<QJsonObject> requests = peer.requests();
    // One request for each of the nine steps, in order: index 5 is "relative_nodes", recorded
    // without its leading slash, as sent.
    QCOMPARE(requests.size(), 9);
    QCOMPARE(requests.first().value("id").toString(), QStringLiteral("call_service:/rosapi/nodes:1"));
    QCOMPARE(parse(requests.first().value("raw").toString().toUtf8()).value("type").toString(),
             QStringLiteral("rosapi/Nodes"));
    QCOMPARE(requests.at(5).value("service").toString(), QStringLiteral("rosapi/nodes"));
}

QTEST_GUILESS_MAIN(TestRosBridgeRoslib)
#include "tst_rosbridgeroslib.moc"
