/*
 * Runs a LinkerDeviceModel against device list files written by hand, beacons from a peer at the
 * far end of the lab network, and simulated payloads, then checks its rows, roles, signals and the
 * file it writes back. Tests share the data folder, the process-wide SsdpDeviceProvider, the peer
 * and the StyledMessageBox handler. So init() empties the folder, cleanup() stops the senders and
 * drains the discovery board, and tests that set a handler take it away again. Live tests follow
 * one path: send a beacon, wait for its row, select it, then look at the link and the saved
 * record.
 */
#include "discoverylab.h"
#include "discoverypeer.h"
#include "portholderprocess.h"
#include "udpflood.h"

#include <logcapture.h>
#include <payloadsimprocess.h>
#include <scratchdisk.h>

#include <device/devicelist/devicelistfile.h>
#include <device/devicelist/linkerdevicemodel.h>
#include <device/discovery/ssdpdeviceprovider.h>
#include <device/link/styledmessagebox.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// sendBeacon() and the flood both send to this group and port, so spoofed and real beacons reach
// discovery by the same way.
const QString beaconGroup = QStringLiteral("239.255.255.251");
constexpr int beaconPort = 15000;

// A payload's beacon: its control-station link listens on LINK_PORT.
QByteArray beacon(const QString &usn, const QString &id, quint16 linkPort)
{
    // The row key is the part of "usn" before "::": a beacon with "cam-1::urn:talvek:camera" gives
    // the row "cam-1". A USN without "::", such as "old-usn", is the key as it stands.
    const QJsonObject object {
        {"usn", usn},
        {"id", id},
        {"vendor", "Talvek"},
        {"version", "2.4.1"},
        {"model", "M7"},
        {"type", "day"},
        {"video",
         QJsonArray {QJsonObject {
             {"protocol", "rtsp"}, {"port", 8554}, {"address", "0.0.0.0"}, {"name", "day"}, {"video_path", "/video"}}}},
        {"ground_nodes", QJsonArray {QJsonObject {{"name", "controlStation_NetworkLayer"}, {"port", linkPort}}}},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A payload's answer to the station's SSDP search: it names the payload,
// but not its link port, which only its beacon tells.
QByteArray ssdpAnswer(const QByteArray &usn)
{
    // Each header line ends in CRLF and an empty line closes the message, as in HTTP. With
    // "early-1" the USN header reads "early-1::ssdp:digitalsecuritycamera", and the row is again
    // "early-1".
    return "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\nST: ssdp:digitalsecuritycamera\r\nUSN: " + usn
           + "::ssdp:digitalsecuritycamera\r\nSERVER: Linux/6.1 UPnP/1.0 TALVEK SOFT/1.4\r\nLOCATION: "
             "http://10.77.0.2:8080/desc.xml\r\n\r\n";
}

// A saved record of a payload that is not on the network.
QJsonObject savedEntry(const QString &name, const QJsonObject &kv = {}, const QJsonObject &more = {})
{
    // The address lies outside the 10.77.0.x network of the lab, so no beacon of these tests comes
    // from it. "usn" is only a copy of the name: the model finds a record by its key in "devices",
    // which the caller chooses.
    QJsonObject entry {{"srcAddress", "10.99.0.7"},
                       {"name", name},
                       {"usn", name},
                       {"deviceProp", QJsonObject {{"model", "M7"}, {"type", "day"}}}};
    // insert() replaces a value that is already there, so "more" can override the fields above as
    // well as add to them.
    for (auto it = more.begin(); it != more.end(); ++it)
        entry.insert(it.key(), it.value());
    // Without values the "kv" key is left out altogether, which is how a record with nothing
    // stored by the operator is tested.
    if (!kv.isEmpty())
        entry.insert("kv", kv);
    return entry;
}

QString filePath(const QString &context)
{
    return DeviceListFile::path(context);
}

// A failed QVERIFY in here marks the test as failed but returns only from this helper; the calling
// test goes on.
void writeFile(const QString &context, const QByteArray &bytes)
{
    QFile file(filePath(context));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// lastCount is free of the number of records, so a test can tell a count read from the file from
// one made by counting rows.
void writeDevices(const QString &context, const QJsonObject &devices, int lastCount)
{
    writeFile(context, QJsonDocument(QJsonObject {{"devices", devices}, {"lastCount", lastCount}}).toJson());
}

// A file that is absent, one that does not parse and one without "devices" all give the same empty
// object.
QJsonObject readDevices(const QString &context)
{
    QFile file(filePath(context));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("devices").toObject();
}

// The row is looked up by key at each call, so the helper stays right inside QTRY loops, where
// rows may be added or take another key between two tries.
QVariant roleOf(const LinkerDeviceModel &model, const QString &key, int role)
{
    return model.data(model.index(model.indexOfUsn(key)), role);
}

// The operator's answers to the link's busy-port question.
struct PortQuestions
{
    // Questions stay open until the test calls their entry here, so the test decides when the
    // operator replies. They are in the order asked: first() is the oldest, last() the newest.
    QList<StyledMessageBox::Answer> answers;
    PortQuestions()
    {
        // The handler captures this object, which must therefore stay where it is for as long as
        // the handler is set.
        StyledMessageBox::setHandler([this](const StyledMessageBox::Request &, const StyledMessageBox::Answer &answer) {
            answers.append(answer);
        });
    }
    // Without this, a box shown later would append to a list that no longer exists.
    ~PortQuestions() { StyledMessageBox::setHandler({}); }
};

} // namespace

// The device list against the process-wide discovery, the payload peer
// sending beacons at the far end of the veth pair and the payload simulator
// in the payload's namespace.
class tst_LinkerDeviceModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these four by name. init() and cleanup() run around each data row as well as
    // around each plain test, so every row starts from an empty data folder.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void loadingTheFile();
    // The _data suffix makes this the table for the test of the same name, which then runs once
    // for each row.
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void roles();
    void names();
    void contextFolder_data();
    void contextFolder();
    void contextChangeReplacesRows();
    void fullDiskKeepsTheFile();
    void spoofedSendersFillABoundedList();
    void discoveredSelectedAndRestored();
    void selectedBeforeItsBeaconLinksWhenItComes();
    void newUsnAtTheSameAddressKeepsTheRow();
    void failedBindDeselects();
    void deleteAnnouncesBeforeTheLinkGoes();

private:
    void sendBeacon(const QString &id, const QString &from, const QByteArray &data);
    bool waitForRow(const LinkerDeviceModel &model, const QString &key);

    // Made in initTestCase(), and null if that skips first; reset() in cleanupTestCase() accepts
    // both.
    std::unique_ptr<DiscoveryPeer> m_peer;
    // Ids of the senders that cleanup() still has to cancel. A test that cancels one itself takes
    // it out of this list.
    QStringList m_senders;
};

void tst_LinkerDeviceModel::initTestCase()
{
    // An empty text means the lab can be used. Otherwise QSKIP at this place skips every test of
    // the class, those that only touch files included.
    const QString why = DiscoveryLab::refusal();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    // QSignalSpy stores signal arguments as QVariants, so types such as QList<IComInterface *> are
    // registered before the first spy is made.
    registerComInterfaceMetaTypes();
    // One peer plays several payloads by sending from different addresses. Tests that need two
    // payloads at once, or one apart from the simulator's, pick from these three.
    for (const char *address : {"10.77.0.3/24", "10.77.0.4/24", "10.77.0.5/24"})
        QVERIFY(DiscoveryLab::payloadIp({"addr", "add", address, "dev", DiscoveryLab::payloadInterface()}));
    m_peer = std::make_unique<DiscoveryPeer>();
    QVERIFY(m_peer->start());
}

void tst_LinkerDeviceModel::init()
{
    // The result is not checked, since the folder need not exist yet.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

void tst_LinkerDeviceModel::cleanup()
{
    // Senders stop before the board is cleared, since one still running would put its payload
    // back.
    for (const QString &id : std::as_const(m_senders))
        m_peer->cancel(id);
    m_senders.clear();
    // Records of one test must not meet the next one's rows. A beacon sent
    // just before its sender was cancelled may still wait in the scanner's
    // socket on a busy machine, and would bring its payload back after the
    // board was cleared: the next test's payload, on the same address, would
    // then be taken for it renamed. So the board must stay empty while the
    // event loop takes what was left.
    SsdpDeviceProvider *provider = SsdpDeviceProvider::instance();
    // Removes what is on the board now, then runs the event loop for up to five seconds until the
    // board is empty. The entries are QPointers, which turn null when their device is destroyed,
    // hence the test before use.
    const auto clearBoard = [provider] {
        for (const QPointer<SsdpDevice> &device : provider->availableBoard()) {
            if (device)
                provider->removeDeviceByKey(device->usn(), device->srcAddress().toString(), false);
        }
        return QTest::qWaitFor([provider] { return provider->availableBoard().isEmpty(); }, 5000);
    };
    // Here a wait that times out is the good result: the board stayed empty for a whole second. If
    // a device does come back, the next round removes it. Each test thus pays at least one second,
    // and the worst case is five rounds of 5 + 1 seconds, about thirty.
    for (int round = 0; round < 5; ++round) {
        QVERIFY(clearBoard());
        if (!QTest::qWaitFor([provider] { return !provider->availableBoard().isEmpty(); }, 1000))
            return;
    }
    QFAIL("a payload of the test kept coming back to the board");
}

void tst_LinkerDeviceModel::cleanupTestCase()
{
    m_peer.reset();
}

// Sends a beacon from one of the payload side's addresses and notes its id for cleanup(). Using an
// id again does not list it twice.
void tst_LinkerDeviceModel::sendBeacon(const QString &id, const QString &from, const QByteArray &data)
{
    m_peer->send(id, beaconGroup, beaconPort, data, 300, from);
    if (!m_senders.contains(id))
        m_senders << id;
}

// Runs the event loop until the key has a row and returns as soon as it has. Row 0 is a valid
// answer and -1 means unknown, hence the >= 0.
bool tst_LinkerDeviceModel::waitForRow(const LinkerDeviceModel &model, const QString &key)
{
    return QTest::qWaitFor([&] { return model.indexOfUsn(key) >= 0; }, 15000);
}

void tst_LinkerDeviceModel::loadingTheFile()
{
    // The interface address equals the srcAddress of savedEntry(), which makes the record this
    // host itself. hostSameSubnet is true, so that the subnet cannot be what stops the selection.
    const QJsonObject self {{"hostSameSubnet", true}, {"interfaceAddress", "10.99.0.7"}};
    // The 7 differs from the three records written and from the two rows that remain, so
    // previousCount() can only match it by reading "lastCount".
    writeDevices("default",
                 {{"zulu", savedEntry("Zulu", {{"selected", true}, {"nameOverride", "Mine"}}, self)},
                  {"alpha", savedEntry("Alpha")},
                  {"", savedEntry("Nobody")}},
                 7);
    LinkerDeviceModel model("default");

    // Ascending keys, the empty one dropped.
    QCOMPARE(model.count(), 2);
    // The key comes back, in lower case, and not the record's "usn" field, which is "Alpha".
    QCOMPARE(model.usnForRow(0), QString("alpha"));
    QCOMPARE(model.usnForRow(1), QString("zulu"));
    QCOMPARE(model.previousCount(), 7);
    // Without "kv": nothing stored, the saved name shows.
    QCOMPARE(roleOf(model, "alpha", LinkerDeviceModel::NameRole).toString(), QString("Alpha"));
    QCOMPARE(model.isSelected("alpha"), false);
    // Selected last time, but this host's own address: not selected now.
    QCOMPARE(roleOf(model, "zulu", LinkerDeviceModel::NameRole).toString(), QString("Mine"));
    QCOMPARE(model.isSelected("zulu"), false);
    // Written unselected only at the next save.
    QCOMPARE(readDevices("default").value("zulu").toObject().value("kv").toObject().value("selected"),
             QJsonValue(true));
}

void tst_LinkerDeviceModel::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // This one is valid JSON, so parsing alone does not turn it down; its root is an array where
    // an object is needed.
    QTest::newRow("array root") << QByteArray("[{\"devices\": {}}]");
    QTest::newRow("cut short") << QByteArray("{\"devices\": {\"a\": {\"name\": \"A\"");
    // The length is given because the first byte is zero: without it the bytes would be taken as a
    // C string and end up empty.
    QTest::newRow("not text") << QByteArray("\x00\x01\xff\xfe", 4);
}

void tst_LinkerDeviceModel::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    writeFile("default", bytes);
    // Set up before the model, as the file is read, and the trouble with it reported, while the
    // model is constructed.
    LogCapture log;
    QList<StyledMessageBox::Request> told;
    StyledMessageBox::setHandler(
        [&told](const StyledMessageBox::Request &request, const StyledMessageBox::Answer &) { told << request; });
    {
        // The inner block destroys the model before the files are looked at, so what it writes up
        // to its end is on the disk by then.
        LinkerDeviceModel model("default");
        QCOMPARE(model.count(), 0);
        QCOMPARE(model.previousCount(), 0);
    }
    StyledMessageBox::setHandler({});
    // The next save wrote a good file; the operator's one is still there.
    QCOMPARE(readDevices("default"), QJsonObject());
    const QDir folder = QFileInfo(filePath("default")).dir();
    // The end of the copy's name is not fixed, hence the pattern. Exactly one match also shows
    // that the bad file was set aside once only.
    const QStringList copies = folder.entryList({"devices.json.unreadable-*"}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QFile copy(folder.filePath(copies.first()));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // Compared byte for byte, so the copy must be the operator's file itself and not something
    // written anew from what could be parsed.
    QCOMPARE(copy.readAll(), bytes);
    QVERIFY(log.contains(copies.first()));
    // Told once, with the place of the former list.
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().icon, QMessageBox::Warning);
    QVERIFY2(told.first().text.contains(folder.filePath(copies.first())), qPrintable(told.first().text));
}

void tst_LinkerDeviceModel::roles()
{
    // "both" has all the usual fields. "typed" has no name, no model and no "kv", to show what the
    // roles give when parts are absent.
    writeDevices(
        "default",
        {{"both", savedEntry("Both", {{"officialVersion", "no"}, {"deviceVersion", "1.2"}})},
         {"typed", QJsonObject {{"srcAddress", "10.99.0.8"}, {"deviceProp", QJsonObject {{"type", "night"}}}}}},
        2);
    LinkerDeviceModel model("default");
    const QModelIndex both = model.index(model.indexOfUsn("both"));

    // Model and type are joined with a dash: "M7" and "day" give "M7-day". With the type alone
    // there is no dash, as "night" shows below.
    QCOMPARE(model.data(both, LinkerDeviceModel::ModelRole).toString(), QString("M7-day"));
    QCOMPARE(roleOf(model, "typed", LinkerDeviceModel::ModelRole).toString(), QString("night"));
    QCOMPARE(model.data(both, LinkerDeviceModel::ImageRole).toString(), QString(":/icones/ressources/Ombrixday.png"));
    QCOMPARE(model.data(both, Qt::SizeHintRole).toSize(), QSize(336, 112));
    QCOMPARE(model.data(both, Qt::DisplayRole).toString(), QString("Both"));
    QCOMPARE(model.data(both, LinkerDeviceModel::IpRole).toString(), QString("10.99.0.7"));
    QCOMPARE(model.data(both, LinkerDeviceModel::ConnectedRole).toBool(), false);
    QCOMPARE(model.data(both, LinkerDeviceModel::OfficialVersionRole).toBool(), false);
    // A record that says nothing of its version counts as official; the "no" in the other record
    // is what makes it false.
    QCOMPARE(roleOf(model, "typed", LinkerDeviceModel::OfficialVersionRole).toBool(), true);
    // A row has no link object before it is selected.
    QVERIFY(!model.data(both, LinkerDeviceModel::ConInterfaceRole).isValid());
    // No update service: nothing to say of updates.
    QCOMPARE(model.data(both, LinkerDeviceModel::LatestVersionRole).toString(), QString());
    QCOMPARE(model.data(both, LinkerDeviceModel::UpdateStatusRole).toInt(), 0);
    QCOMPARE(model.data(both, LinkerDeviceModel::UpdateDescriptionRole).toString(), QString());
    const QJsonObject json =
        QJsonDocument::fromJson(model.data(both, LinkerDeviceModel::JsonRole).toByteArray()).object();
    QCOMPARE(json.value("kv").toObject().value("deviceVersion").toString(), QString("1.2"));
    QCOMPARE(json.value("srcAddress").toString(), QString("10.99.0.7"));

    // count() is one past the last row, so this asks for a row that does not exist.
    QVERIFY(!model.data(model.index(model.count()), LinkerDeviceModel::NameRole).isValid());
    QVERIFY(!model.data(both, Qt::ToolTipRole).isValid());

    const QHash<int, QByteArray> names = model.roleNames();
    // Qt::UserRole is 256, so the model's own roles begin at 257. From 257 to 274 there are 18
    // numbers, as many as there are names. QML delegates use the names and the names() test uses
    // the numbers, so a role put in the middle would break both.
    QCOMPARE(names.size(), 18);
    QVERIFY(!names.contains(Qt::DisplayRole));
    QCOMPARE(names.value(257), QByteArray("usn"));
    QCOMPARE(names.value(267), QByteArray("ConInterface"));
    QCOMPARE(names.value(274), QByteArray("officialVersion"));

    // Unknown keys and rows out of range give neutral values and no failure. Row 0 does exist
    // further down; it has no link yet, so its interface is null too.
    QCOMPARE(model.isSelected("nobody"), false);
    QCOMPARE(model.getSourceAddress("nobody"), QString());
    QCOMPARE(model.indexOfUsn("nobody"), -1);
    QCOMPARE(model.usnForRow(-1), QString());
    QVERIFY(!model.interfaceForRow(-1));
    QVERIFY(!model.interfaceForRow(0));
    // The key of a row cannot be changed through setData().
    QCOMPARE(model.setData(both, 3, LinkerDeviceModel::UsnRole), false);
}

void tst_LinkerDeviceModel::names()
{
    writeDevices("default", {{"one", savedEntry("One")}}, 1);
    LinkerDeviceModel model("default");
    const QModelIndex row = model.index(0);
    // Made after loading, so only the changes below are counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(model.setData(row, "Front gimbal", LinkerDeviceModel::NameRole));
    QCOMPARE(changed.size(), 1);
    // Argument 2 of dataChanged is the list of changed roles. The comparison needs exactly these
    // two, in this order.
    QCOMPARE(changed.first().at(2).value<QList<int>>(), (QList<int> {258, 263}));
    QCOMPARE(readDevices("default").value("one").toObject().value("kv").toObject().value("nameOverride").toString(),
             QString("Front gimbal"));

    // The same name again: accepted, nothing changes.
    QFile::remove(filePath("default"));
    // The file was removed just before, so a needless save would bring it back and the exists()
    // check would show it.
    QVERIFY(model.setData(row, "Front gimbal", LinkerDeviceModel::NameRole));
    QCOMPARE(changed.size(), 1);
    QVERIFY(!QFile::exists(filePath("default")));

    // The path is stored under "imagePath", yet reading the role still gives the built-in picture.
    // The save also writes the whole file again after its removal above.
    QVERIFY(model.setData(row, "/pics/a.png", LinkerDeviceModel::ImageRole));
    QCOMPARE(model.data(row, LinkerDeviceModel::ImageRole).toString(), QString(":/icones/ressources/Ombrixday.png"));
    QCOMPARE(readDevices("default").value("one").toObject().value("kv").toObject().value("imagePath").toString(),
             QString("/pics/a.png"));
    // A QPoint does not convert to a string, so it is refused.
    QVERIFY(!model.setData(row, QVariant(QPoint(1, 2)), LinkerDeviceModel::ImageRole));
}

void tst_LinkerDeviceModel::contextFolder_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("folder");
    // The table shows the rule: both kinds of slash and control characters become "_", and so does
    // a leading dot, while spaces, accents and dashes stay. The result is one folder name that
    // cannot lead out of the data folder.
    QTest::newRow("default") << "default"
                             << "default";
    QTest::newRow("pseudo") << "Jean-Édouard 2"
                            << "Jean-Édouard 2";
    QTest::newRow("parent") << ".."
                            << "_.";
    // Traced: the first dot gives "_", the second stays, the slash gives "_", the next two dots
    // stay as they do not lead, and the second slash gives "_". That makes "_._.._etc".
    QTest::newRow("climb") << "../../etc"
                           << "_._.._etc";
    QTest::newRow("absolute") << "/etc"
                              << "_etc";
    QTest::newRow("backslash") << "..\\x"
                               << "_._x";
    QTest::newRow("hidden") << ".cache"
                            << "_cache";
    QTest::newRow("control") << "a\nb\tc"
                             << "a_b_c";
}

void tst_LinkerDeviceModel::contextFolder()
{
    QFETCH(QString, context);
    QFETCH(QString, folder);
    QCOMPARE(DeviceListFile::contextFolder(context), folder);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The expected path is built from the folder column, so the file must lie directly below the
    // data folder whatever the context holds.
    QCOMPARE(DeviceListFile::path(context), data + "/" + folder + "/TalvekCom/devices.json");
}

void tst_LinkerDeviceModel::contextChangeReplacesRows()
{
    writeDevices("alice", {{"a1", savedEntry("A1")}}, 1);
    writeDevices("bob", {{"b1", savedEntry("B1")}, {"b2", savedEntry("B2")}}, 2);
    LinkerDeviceModel model("alice");
    QCOMPARE(model.count(), 1);
    QSignalSpy previous(&model, &LinkerDeviceModel::previousCountChanged);
    QSignalSpy announced(&model, &LinkerDeviceModel::selectedInterfacesChanged);
    // Set by its property name, as a QML binding would do it.
    model.setProperty("context", "bob");
    QCOMPARE(model.count(), 2);
    QCOMPARE(model.previousCount(), 2);
    QVERIFY(!previous.isEmpty());
    // One announcement for the whole change, although one row goes and two come.
    QCOMPARE(announced.size(), 1);
    QCOMPARE(model.usnForRow(0), QString("b1"));
}

void tst_LinkerDeviceModel::fullDiskKeepsTheFile()
{
    ScratchDisk disk(256 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    // On Linux QStandardPaths takes the data folder from this variable at each call, so it is set
    // before the first path is asked for.
    qputenv("XDG_DATA_HOME", disk.path().toLocal8Bit());
    // Locals are destroyed in reverse order: the model goes first, while the variable still points
    // to the scratch disk, then the variable is restored, then the disk goes.
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", home); });

    writeDevices("default", {{"one", savedEntry("One")}}, 1);
    LinkerDeviceModel model("default");
    // A save that works, so that there is a good file to compare with once the disk is full.
    model.setData(model.index(0), "Before", LinkerDeviceModel::NameRole);
    QFile file(filePath("default"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QVERIFY(disk.fill());
    LogCapture log;
    QList<StyledMessageBox::Request> told;
    StyledMessageBox::setHandler(
        [&told](const StyledMessageBox::Request &request, const StyledMessageBox::Answer &) { told.append(request); });
    const auto noBoxes = qScopeGuard([] { StyledMessageBox::setHandler({}); });
    // The long name makes the new file larger than the old one. setData() still returns true: it
    // tells that the row took the value, not that the file was saved.
    QVERIFY(model.setData(model.index(0), QString(4096, QChar('x')), LinkerDeviceModel::NameRole));
    QVERIFY(log.contains("[LinkerDeviceModel] save: commit fail"));
    QVERIFY(log.contains("The disk is full"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old bytes must survive a failed save; truncating the file and writing over it would have
    // lost them.
    QCOMPARE(file.readAll(), before);
    file.close();
    // The rows in memory keep the change.
    QCOMPARE(model.data(model.index(0), LinkerDeviceModel::NameRole).toString(), QString(4096, QChar('x')));

    // The operator is told once that the list's changes are not kept, and
    // the log says it once, however many saves fail after.
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().icon, QMessageBox::Warning);
    QVERIFY2(told.first().text.contains("The disk is full"), qPrintable(told.first().text));
    QVERIFY(told.first().text.contains(QString::fromUtf8("équipements supprimés")));
    // Each name differs from the one before, by its letter and then by its length. A repeated name
    // would change nothing and cause no save, as the names() test shows. With the first rename and
    // the deletion, seven saves fail for one message.
    for (int n = 0; n < 5; ++n)
        QVERIFY(model.setData(model.index(0), QString(4096 + n, QChar('y')), LinkerDeviceModel::NameRole));
    QVERIFY(model.deleteDevice("one"));
    QCOMPARE(told.size(), 1);
    QCOMPARE(log.count("[LinkerDeviceModel] save: commit fail"), 1);
    // The deleted device is still in the file: it comes back at the next
    // start, as the operator was told.
    QVERIFY(readDevices("default").contains("one"));
}

// Senders that spoof a new device in every beacon, from forty addresses of
// the network: discovery adds a bounded number of cards, the file keeps no
// more, and a real payload heard once the flood is over still gets its card.
void tst_LinkerDeviceModel::spoofedSendersFillABoundedList()
{
    QStringList sources;
    for (int n = 100; n < 140; ++n) {
        const QString address = QStringLiteral("10.77.0.%1").arg(n);
        QVERIFY(DiscoveryLab::payloadIp({"addr", "add", address + "/24", "dev", DiscoveryLab::payloadInterface()}));
        sources << address;
    }
    // Takes the addresses off the interface even when a check below returns early, so that later
    // tests find the network as it was.
    const auto removeSources = qScopeGuard([&sources] {
        for (const QString &address : std::as_const(sources))
            DiscoveryLab::payloadIp({"addr", "del", address + "/24", "dev", DiscoveryLab::payloadInterface()});
    });

    LinkerDeviceModel model("default");
    UdpFlood flood;
    QVERIFY(flood.start({"--from", sources.join(','), "--to", QStringLiteral("%1:%2").arg(beaconGroup).arg(beaconPort),
                         "--seconds", "4", "--per-second", "100", "--beacon-bytes", "300", "--spoof"}));
    // More spoofed devices than the list keeps, however slow a busy machine
    // makes the flood.
    const qint64 sent = flood.waitUntilDone(30000);
    // If fewer had been sent, the limit would not have been put to the test.
    QCOMPARE_GT(sent, qint64(DeviceListFile::maxDiscoveredRows));
    QTRY_COMPARE(model.rowCount(), DeviceListFile::maxDiscoveredRows);
    // QTRY_COMPARE passes the moment the count reaches the limit, even if it is still rising. The
    // extra half second shows that it stops there.
    QTest::qWait(500);
    QCOMPARE(model.rowCount(), DeviceListFile::maxDiscoveredRows);
    QCOMPARE(readDevices("default").size(), DeviceListFile::maxDiscoveredRows);

    // The spoofed devices fall silent: a real payload takes the place of
    // the oldest.
    sendBeacon("real", DiscoveryLab::payloadAddress(),
               beacon("real-1::urn:talvek:camera", "Real", PayloadSimProcess::freeUdpPort()));
    // Longer than waitForRow() allows, since a place only comes free after the spoofed devices
    // have been silent for a while.
    QVERIFY(QTest::qWaitFor([&] { return model.indexOfUsn("real-1") >= 0; }, 30000));
    QCOMPARE(model.rowCount(), DeviceListFile::maxDiscoveredRows);
    QVERIFY(readDevices("default").contains("real-1"));
}

void tst_LinkerDeviceModel::discoveredSelectedAndRestored()
{
    // Link and payload use the same port number. They do not collide, since the simulator has its
    // own network namespace.
    const quint16 port = PayloadSimProcess::freeUdpPort();
    sendBeacon("cam", DiscoveryLab::payloadAddress(), beacon("cam-1::urn:talvek:camera", "Cam One", port));
    // It streams its status, as a payload does.
    PayloadSimProcess sim;
    sim.setNetworkNamespace(DiscoveryLab::payloadNamespace());
    QVERIFY2(sim.start({"--address", DiscoveryLab::payloadAddress(), "--port", QString::number(port), "--peer",
                        QStringLiteral("%1:%2").arg(DiscoveryLab::hostAddress()).arg(port), "--stream",
                        "GENPAYLOAD/STATUS2:100"}),
             qPrintable(sim.errorText()));

    // Held by pointer, because the test destroys the model later and makes a new one to play the
    // next start.
    auto model = std::make_unique<LinkerDeviceModel>("default");
    QVERIFY(waitForRow(*model, "cam-1"));
    QCOMPARE(roleOf(*model, "cam-1", LinkerDeviceModel::NameRole).toString(), QString("Cam One"));
    QCOMPARE(roleOf(*model, "cam-1", LinkerDeviceModel::VideoInterfacesRole).toStringList(),
             QStringList {QStringLiteral("day|rtsp://%1:8554/video").arg(DiscoveryLab::payloadAddress())});
    QCOMPARE(roleOf(*model, "cam-1", LinkerDeviceModel::DeviceVersionRole).toString(), QString("2.4.1"));
    // This role tells that discovery hears the payload. It is true here although nothing is
    // selected and there is no link yet.
    QTRY_VERIFY(roleOf(*model, "cam-1", LinkerDeviceModel::ConnectedRole).toBool());
    // Once discovery has checked the subnet, the saved record lets the next
    // start select the payload again.
    QTRY_VERIFY(QJsonDocument::fromJson(roleOf(*model, "cam-1", LinkerDeviceModel::JsonRole).toByteArray())
                    .object()
                    .value("hostSameSubnet")
                    .toBool());

    QSignalSpy announced(model.get(), &LinkerDeviceModel::selectedInterfacesChanged);
    model->setSelected("cam-1", true);
    QVERIFY(model->isSelected("cam-1"));
    auto *linker = qobject_cast<DeviceLinker *>(model->interfaceForRow(0));
    QVERIFY(linker);
    QTRY_COMPARE_WITH_TIMEOUT(linker->status(), IComInterface::connected, 10000);
    // The payload received requests, so the link also sends and does not merely hear the status
    // stream.
    QVERIFY(!sim.events("request").isEmpty());
    // The first argument holds the selected links, the second a JSON array that describes them.
    const QList<QVariant> last = announced.last();
    QCOMPARE(last.at(0).value<QList<IComInterface *>>(), QList<IComInterface *> {linker});
    const QJsonObject info = last.at(1).toJsonArray().first().toObject();
    QCOMPARE(info.value("srcAddress").toString(), DiscoveryLab::payloadAddress());
    QCOMPARE(info.value("usn").toString(), QString("cam-1"));
    QCOMPARE(readDevices("default").value("cam-1").toObject().value("kv").toObject().value("selected"),
             QJsonValue(true));

    // Discovery losing the payload for a moment and hearing it again (its
    // answers late on a busy network), past the spacing of connection
    // attempts, leaves the link that is up and hears the payload as it is.
    // Forty status frames of the payload's later: four seconds at least.
    const qsizetype streamed = sim.events("sent").size();
    QVERIFY(sim.waitFor([&] { return sim.events("sent").size() >= streamed + 40; }));
    SsdpDevice *device = SsdpDeviceProvider::instance()->availableBoard().value(0);
    QVERIFY(device);
    // Made only now, so that the earlier change to connected is not counted.
    QSignalSpy statuses(linker, &IComInterface::statusChanged);
    device->setConnected(false);
    device->setConnected(true);
    QVERIFY(statuses.isEmpty());
    QCOMPARE(linker->status(), IComInterface::connected);

    // The next start: the payload boots after the program and its link.
    model.reset();
    // Only the link's end is killed. The peer goes on sending the beacon, so discovery still sees
    // the payload while nothing answers on its port.
    sim.kill();
    QElapsedTimer clock;
    clock.start();
    model = std::make_unique<LinkerDeviceModel>("default");
    QCOMPARE(model->usnForRow(0), QString("cam-1"));
    QVERIFY(model->isSelected("cam-1"));
    // The selection is restored from the file at once, but the link is made later. The clock below
    // checks that at least 900 ms pass before it exists.
    QVERIFY(!model->interfaceForRow(0));
    QTRY_VERIFY_WITH_TIMEOUT(model->interfaceForRow(0), 5000);
    QVERIFY(clock.elapsed() >= 900);
    // The former pointer died with the first model, so it is fetched again.
    linker = qobject_cast<DeviceLinker *>(model->interfaceForRow(0));
    QVERIFY(linker->status() != IComInterface::connected);

    PayloadSimProcess late;
    late.setNetworkNamespace(DiscoveryLab::payloadNamespace());
    // Started without --stream, so the link has to connect without a status stream. The same
    // linker must get there, with no new selection.
    QVERIFY(late.start({"--address", DiscoveryLab::payloadAddress(), "--port", QString::number(port), "--peer",
                        QStringLiteral("%1:%2").arg(DiscoveryLab::hostAddress()).arg(port)}));
    QTRY_COMPARE_WITH_TIMEOUT(linker->status(), IComInterface::connected, 15000);
    QTRY_VERIFY(!late.events("request").isEmpty());
}

// The payload's SSDP answer lists its card before its beacon tells the link's
// port, and the operator clicks in between; the link starts once the beacon
// comes. Before the payload's first poll and after it, its card never shows
// it on another subnet.
void tst_LinkerDeviceModel::selectedBeforeItsBeaconLinksWhenItComes()
{
    const quint16 port = PayloadSimProcess::freeUdpPort();
    PayloadSimProcess sim;
    sim.setNetworkNamespace(DiscoveryLab::payloadNamespace());
    QVERIFY2(sim.start({"--address", DiscoveryLab::payloadAddress(), "--port", QString::number(port), "--peer",
                        QStringLiteral("%1:%2").arg(DiscoveryLab::hostAddress()).arg(port)}),
             qPrintable(sim.errorText()));
    m_peer->respond(ssdpAnswer("early-1"));
    // An empty answer ends the replies. cleanup() cancels only beacon senders, so without this the
    // payload would still answer in the tests that follow.
    auto silence = qScopeGuard([&] { m_peer->respond(QByteArray()); });

    LinkerDeviceModel model("default");
    const auto sameSubnet = [&] {
        return QJsonDocument::fromJson(roleOf(model, "early-1", LinkerDeviceModel::JsonRole).toByteArray())
            .object()
            .value("hostSameSubnet")
            .toBool();
    };
    QVERIFY(waitForRow(model, "early-1"));
    QVERIFY(sameSubnet());
    // Accepted even though no port is known. The link object exists from here on and stays at
    // noCom.
    QVERIFY(model.setData(model.index(model.indexOfUsn("early-1")), true, LinkerDeviceModel::SelectedRole));
    auto *linker = qobject_cast<DeviceLinker *>(model.interfaceForRow(model.indexOfUsn("early-1")));
    QVERIFY(linker);
    // The device's own presence poll has run meanwhile (a second trigger of
    // the link, still without a port) and its subnet still holds.
    SsdpDevice *device = SsdpDeviceProvider::instance()->availableBoard().value(0);
    QVERIFY(device);
    // Spies on the device's own timer, so the test waits for a real poll and not for a guessed
    // time.
    QSignalSpy polled(device->findChild<QTimer *>(), &QTimer::timeout);
    QVERIFY(polled.wait(5000));
    QVERIFY(sameSubnet());
    QCOMPARE(linker->status(), IComInterface::noCom);
    QVERIFY(sim.events("request").isEmpty());

    // The part before "::" is the same as in the SSDP answer, so the beacon completes the row
    // already there and gives it the port. The link made earlier must then connect.
    sendBeacon("early", DiscoveryLab::payloadAddress(), beacon("early-1::urn:talvek:camera", "Early", port));
    QTRY_COMPARE_WITH_TIMEOUT(linker->status(), IComInterface::connected, 10000);
    QTRY_VERIFY(!sim.events("request").isEmpty());
    QVERIFY(model.isSelected("early-1"));
}

void tst_LinkerDeviceModel::newUsnAtTheSameAddressKeepsTheRow()
{
    const QString address = "10.77.0.3";
    // A saved row that stays throughout, so that the payload's row is row 1 and a wrong match
    // would show in the count or the index.
    writeDevices("default", {{"first", savedEntry("First")}}, 1);
    LinkerDeviceModel model("default");
    sendBeacon("old", address, beacon("old-usn", "Old", 47001));
    QVERIFY(waitForRow(model, "old-usn"));
    QCOMPARE(model.indexOfUsn("old-usn"), 1);
    QVERIFY(model.setData(model.index(1), "Mast camera", LinkerDeviceModel::NameRole));
    QTRY_VERIFY(roleOf(model, "old-usn", LinkerDeviceModel::ConnectedRole).toBool());
    model.setSelected("old-usn", true);
    QVERIFY(model.isSelected("old-usn"));

    // The payload reinstalled: silent for a while, back with a new USN.
    QVERIFY(m_peer->cancel("old"));
    // Already cancelled above, so cleanup() must not do it again.
    m_senders.removeAll("old");
    // The new USN is sent only once discovery has dropped the old device, so the row has to be
    // matched through its address in the list and not through a live device.
    QTRY_VERIFY_WITH_TIMEOUT(SsdpDeviceProvider::instance()->availableBoard().isEmpty(), 15000);
    sendBeacon("new", address, beacon("new-usn", "New", 47001));
    QVERIFY(waitForRow(model, "new-usn"));
    QCOMPARE(model.count(), 2);
    QCOMPARE(model.indexOfUsn("new-usn"), 1);
    QCOMPARE(model.indexOfUsn("old-usn"), -1);
    // The name given by the operator, and the selection below, move over to the new key; the "New"
    // of the beacon does not replace it.
    QCOMPARE(roleOf(model, "new-usn", LinkerDeviceModel::NameRole).toString(), QString("Mast camera"));
    QVERIFY(model.isSelected("new-usn"));
    // Waits, since the save may come after the row. The old key must then be gone, or the next
    // start would list the payload twice.
    QTRY_VERIFY(readDevices("default").contains("new-usn"));
    QVERIFY(!readDevices("default").contains("old-usn"));
}

void tst_LinkerDeviceModel::failedBindDeselects()
{
    const quint16 port = PayloadSimProcess::freeUdpPort();
    PortHolderProcess holder;
    // Another process takes the port first, so the link cannot bind to it.
    QVERIFY(holder.start(port));
    PortQuestions questions;
    LinkerDeviceModel model("default");
    sendBeacon("busy", "10.77.0.4", beacon("busy-1", "Busy", port));
    QVERIFY(waitForRow(model, "busy-1"));
    QTRY_VERIFY(roleOf(model, "busy-1", LinkerDeviceModel::ConnectedRole).toBool());

    model.setSelected("busy-1", true);
    QTRY_COMPARE(questions.answers.size(), 1);
    // Calls the stored answer as a click on No would. The checks that follow do not wait, so the
    // row is deselected within this call.
    questions.answers.first()(QMessageBox::No);
    QVERIFY(!model.isSelected("busy-1"));
    QCOMPARE(roleOf(model, "busy-1", LinkerDeviceModel::UdpBindOkRole).toBool(), false);
    QVERIFY(!roleOf(model, "busy-1", LinkerDeviceModel::UdpBindErrorRole).toString().isEmpty());
    // Saved as unselected too, so the next start does not ask for the busy port again.
    QCOMPARE(readDevices("default").value("busy-1").toObject().value("kv").toObject().value("selected"),
             QJsonValue(false));

    // Selecting again waits for the port; once it is freed the row is
    // selected by itself.
    QVERIFY(!model.setData(model.index(model.indexOfUsn("busy-1")), true, LinkerDeviceModel::SelectedRole));
    QVERIFY(!model.isSelected("busy-1"));
    QTRY_COMPARE(questions.answers.size(), 2);
    questions.answers.last()(QMessageBox::Yes);
    QTRY_VERIFY_WITH_TIMEOUT(model.isSelected("busy-1"), 10000);
    QCOMPARE(roleOf(model, "busy-1", LinkerDeviceModel::UdpBindOkRole).toBool(), true);
}

void tst_LinkerDeviceModel::deleteAnnouncesBeforeTheLinkGoes()
{
    LinkerDeviceModel model("default");
    // Different addresses and ports, so the two payloads are neither taken for one renamed nor in
    // each other's way when they link.
    sendBeacon("a", "10.77.0.4", beacon("dev-a", "A", 47011));
    sendBeacon("b", "10.77.0.5", beacon("dev-b", "B", 47012));
    QVERIFY(waitForRow(model, "dev-a"));
    QVERIFY(waitForRow(model, "dev-b"));
    QTRY_VERIFY(roleOf(model, "dev-a", LinkerDeviceModel::ConnectedRole).toBool());
    QTRY_VERIFY(roleOf(model, "dev-b", LinkerDeviceModel::ConnectedRole).toBool());

    // One selection at a time: the first link is disconnected but kept.
    model.setSelected("dev-a", true);
    // A QPointer turns null when its object is destroyed, which lets the test tell a link that was
    // kept from one that is gone.
    QPointer<QObject> first = model.interfaceForRow(model.indexOfUsn("dev-a"));
    QVERIFY(first);
    model.setSelected("dev-b", true);
    QVERIFY(!model.isSelected("dev-a"));
    QCOMPARE(model.interfaceForRow(model.indexOfUsn("dev-a")), first.data());
    QPointer<QObject> second = model.interfaceForRow(model.indexOfUsn("dev-b"));

    QSignalSpy announced(&model, &LinkerDeviceModel::selectedInterfacesChanged);
    QList<bool> aliveAtAnnouncement;
    connect(&model, &LinkerDeviceModel::selectedInterfacesChanged, this,
            [&] { aliveAtAnnouncement << !second.isNull(); });
    // An unknown key is refused and announces nothing, so the two announcements counted below come
    // from the real deletion.
    QVERIFY(!model.deleteDevice("nobody"));
    QCOMPARE(announced.size(), 0);
    QVERIFY(model.deleteDevice("dev-b"));
    // The first announcement still carries one link, the second an empty list. The signal hands
    // out plain pointers, so receivers must be able to drop theirs before the link is destroyed.
    QCOMPARE(announced.size(), 2);
    QCOMPARE(announced.at(0).at(0).value<QList<IComInterface *>>().size(), 1);
    QVERIFY(announced.at(1).at(0).value<QList<IComInterface *>>().isEmpty());
    QVERIFY(announced.at(1).at(1).toJsonArray().isEmpty());
    // One entry for each announcement: the link still existed at both.
    QCOMPARE(aliveAtAnnouncement, (QList<bool> {true, true}));
    // No event loop has run since the deletion, so the link was destroyed before deleteDevice()
    // returned.
    QVERIFY(second.isNull());
    QCOMPARE(model.indexOfUsn("dev-b"), -1);
    QVERIFY(!readDevices("default").contains("dev-b"));
}

// Makes the application object and runs the tests. The class is declared in a .cpp file with
// Q_OBJECT, so its moc output has to be included below.
QTEST_MAIN(tst_LinkerDeviceModel)
#include "tst_linkerdevicemodel.moc"
