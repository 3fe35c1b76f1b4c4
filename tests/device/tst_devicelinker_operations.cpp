// What the host does with a device link once it exists: writes by names and
// by identifiers, reads, the description export, the public functions read
// from the action profiles, and the link's meta-object.

#include "linktestsupport.h"
#include <device/link/devicelinker.h>
#include <device/link/styledmessagebox.h>

#include <logcapture.h>
#include <payloadsimprocess.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The path is rebuilt on each call and nothing is created on disk. The product name goes into the
// file name, so "Zephral" gives configActionZephral.json. Tests compare this path with the link's
// own noCodeApp(), so the two must agree exactly.
QString profilePath(const QString &product = QStringLiteral("Ostrel"))
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/RodevoZedaruver/configAction%1.json").arg(product);
}

void writeProfile(const QByteArray &content)
{
    // QFile::open() creates a missing file but not a missing folder, so the folder has to be made
    // first.
    QDir().mkpath(QFileInfo(profilePath()).absolutePath());
    QFile file(profilePath());
    // A failing QVERIFY returns from this helper only; the failure is recorded, but the calling
    // test goes on. The file closes when the function ends, so a link created afterwards reads the
    // full content.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A link with the gimbal's protocol loaded and a transport that goes nowhere
// in particular: a UDP socket on a port of the system's choosing. Nobody
// answers its handshake.
void attachWithoutPeer(DeviceLinker &linker)
{
    // Host and port are both left empty here. Loading the protocol does not depend on a reply,
    // which is why names can be looked up right after this call. Tests also use the call to make
    // the link read the action profile.
    linker.comConnect(QStringLiteral("udp::"));
    QCOMPARE(linker.status(), IComInterface::waitingForEngagment);
}

// Keeps the order of the profile. An entry without a name gives an empty string instead of being
// skipped, so the list stays as long as the array.
QStringList functionNames(const QJsonArray &functions)
{
    QStringList names;
    for (const QJsonValue &function : functions)
        names.append(function.toObject().value(QStringLiteral("name")).toString());
    return names;
}

// Returns an empty string if the file cannot be opened, so a missing expectation shows up in the
// caller as a difference. TEST_DATA_DIR has to be a string literal, because it is joined to "/" at
// compile time.
QString readExpectation(const QString &name)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows of the test with the same name. Each test builds its own DeviceLinker; what outlives a
// test is the profile files on disk and the message box handler.
class tst_DeviceLinkerOperations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void setValueSendsCommandBlocs_data();
    void setValueSendsCommandBlocs();
    void valueReadsTheModel_data();
    void valueReadsTheModel();
    void protocolMessageByName();

    void exportMatchesExpectation();
    void exportShape();

    void publicFunctionsFromTheProfile_data();
    void publicFunctionsFromTheProfile();
    void publicFunctionsFollowTheLink();
    void shippedProfilesAreInstalled_data();
    void shippedProfilesAreInstalled();
    void profileFolderThatCannotBeMade();

    void typeAndMetaObject();
};

void tst_DeviceLinkerOperations::initTestCase()
{
    // Set once for the whole run, so a question from the link in any test counts as a failure.
    // QFAIL returns from the lambda alone, and the question is left without an answer.
    StyledMessageBox::setHandler([](const StyledMessageBox::Request &request, const StyledMessageBox::Answer &) {
        QFAIL(qPrintable(QStringLiteral("unexpected question: ") + request.text));
    });
}

void tst_DeviceLinkerOperations::init()
{
    // Runs before each test and before each data row, so a profile written by one row is not found
    // by the next. It removes the default product's file only; the result is ignored because the
    // file is often not there.
    QFile::remove(profilePath());
}

// In the non-empty frames the first byte counts the bytes after it, then come class id, bloc id
// and data. {"GENPAYLOAD", "MODE", "Mode", 2} gives 03 00 00 02: three bytes follow, class 0, bloc
// 0, value 2. For STATUS2 the length is 0x0f, that is two identifier bytes plus 13 data bytes.
void tst_DeviceLinkerOperations::setValueSendsCommandBlocs_data()
{
    QTest::addColumn<QVariantList>("write");
    QTest::addColumn<bool>("sends");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("warning");

    QTest::newRow("command bloc by names")
        << QVariantList {"GENPAYLOAD", "MODE", "Mode", 2} << true << "03000002" << QString();
    // A speed of -1 goes out as the single byte ff. Class 16 appears as 10, since the frames are
    // written in hexadecimal.
    QTest::newRow("names without regard to case")
        << QVariantList {"daycam", "dzoomvel", "speed", -1} << true << "031000ff" << QString();
    // The same status bloc behaves differently by overload: by names the write stays in the model
    // with a warning, by identifiers it is sent. The 145 in the warning is the 0x91 used in the
    // identifier row.
    QTest::newRow("status bloc by names is kept, not sent")
        << QVariantList {"GENPAYLOAD", "STATUS2", "GUIMBALMODE", 4} << false << QString()
        << QStringLiteral(
               "[DeviceLinker] Bloc GENPAYLOAD/STATUS2 est un Status (0,145) — en général on NE "
               "l’envoie pas.");
    QTest::newRow("unknown bloc by names") << QVariantList {"GENPAYLOAD", "NOPE", "Mode", 1} << false << QString()
                                           << QStringLiteral("[DeviceLinker] Bloc introuvable: GENPAYLOAD/NOPE");
    QTest::newRow("command bloc by identifiers") << QVariantList {16, 0, "Speed", 7} << true << "03100007" << QString();
    // STATUS2: state 0, mode 4, then eleven zero bytes.
    QTest::newRow("status bloc by identifiers is sent") << QVariantList {0, 0x91, "GUIMBALMODE", 4} << true
                                                        << "0f0091"
                                                           "0004"
                                                           "0000000000000000000000"
                                                        << QString();
    // Here sends is true with an empty text, so an empty entry is expected in the simulator's
    // list. That differs from the unknown bloc by names, where no entry is expected at all.
    QTest::newRow("unknown bloc by identifiers sends an empty frame")
        << QVariantList {0x7f, 0x7f, "Anything", 1} << true << "" << QString();
}

void tst_DeviceLinkerOperations::setValueSendsCommandBlocs()
{
    QFETCH(QVariantList, write);
    QFETCH(bool, sends);
    QFETCH(QString, sent);
    QFETCH(QString, warning);

    // Declared before the link, so the link is destroyed first while the simulator is still there.
    // The simulator also has to be listening before the link connects.
    PayloadSimProcess sim;
    const quint16 port = PayloadSimProcess::freeUdpPort();
    QVERIFY(sim.startUdp(port));
    DeviceLinker linker;
    QVERIFY(connectAndSettle(
        linker, sim, QStringLiteral("udp:%1:%2").arg(PayloadSimProcess::payloadAddress().toString()).arg(port)));

    // Started after the connection has settled, so warnings from connecting are not captured.
    LogCapture log;
    // The type of the first element picks the overload: a string literal in the QVariantList is
    // stored as a QString, a class number as an int.
    if (write.at(0).typeId() == QMetaType::QString)
        linker.setValue(write.at(0).toString(), write.at(1).toString(), write.at(2).toString(), write.at(3));
    else
        linker.setValue(write.at(0).toInt(), write.at(1).toInt(), write.at(2).toString(), write.at(3));
    // The next turn's write marks the end of what the first one sent.
    QCoreApplication::processEvents();
    // This marker makes it possible to prove that a row sends nothing without waiting a fixed
    // time: once it has arrived, whatever was sent before it should be in the list too. Its value
    // 9 is used by no row, so it cannot be mistaken for the write under test.
    linker.setValue(16, 0, QStringLiteral("Speed"), 9);
    QVERIFY(sim.waitFor([&] { return sim.receivedPayloads().contains(QStringLiteral("03100009")); }));

    // The whole list is compared, so an extra or repeated frame fails too. The MODE row expects
    // 03000002 then 03100009; the row with the unknown name expects 03100009 alone.
    QStringList expected;
    if (sends)
        expected.append(sent);
    expected.append(QStringLiteral("03100009"));
    QCOMPARE(sim.receivedPayloads(), expected);
    // Looks for the text among the captured warnings, so others may be present. A row with an
    // empty warning makes no check of the log.
    if (!warning.isEmpty())
        QVERIFY2(log.messages(QtWarningMsg).contains(warning), qPrintable(log.messages(QtWarningMsg).join('\n')));
}

// The expected values belong to the frame fed in by valueReadsTheModel(): mode 3, and a bit field
// byte of 05, which has bits 0 and 2 set. Change the frame and these rows together.
void tst_DeviceLinkerOperations::valueReadsTheModel_data()
{
    QTest::addColumn<QStringList>("address");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("warning");

    QTest::newRow("item") << QStringList {"GENPAYLOAD", "STATUS2", "GUIMBALMODE"} << QVariant(3) << QString();
    QTest::newRow("named bit") << QStringList {"genpayload", "status2", "INNERCOM.dayCamCom"} << QVariant(true)
                               << QString();
    QTest::newRow("cleared bit") << QStringList {"GENPAYLOAD", "STATUS2", "INNERCOM.panBoardCom"} << QVariant(false)
                                 << QString();
    // An unknown item and an unknown bloc both read as an invalid QVariant; what tells them apart
    // is that the unknown bloc also has a warning to match.
    QTest::newRow("unknown item of a known bloc")
        << QStringList {"GENPAYLOAD", "STATUS2", "NOPE"} << QVariant() << QString();
    QTest::newRow("unknown bloc") << QStringList {"GENPAYLOAD", "NOPE", "Mode"} << QVariant()
                                  << "[setItemValue(name)] bloc not found: GENPAYLOAD/NOPE (Mode)";
    QTest::newRow("empty names") << QStringList {"", "", ""} << QVariant() << "[setItemValue(name)] bloc not found: /";
}

void tst_DeviceLinkerOperations::valueReadsTheModel()
{
    QFETCH(QStringList, address);
    QFETCH(QVariant, expected);
    QFETCH(QString, warning);

    // No simulator is needed: the protocol description is enough to decode a frame handed straight
    // to the slot.
    DeviceLinker linker;
    attachWithoutPeer(linker);
    // Received status, as the receive path stores it.
    linker.onProtocolMessage(
        QByteArray::fromHex("00"
                            "0f0091"
                            "0003"
                            "0500"
                            "000000000000000000"));

    LogCapture log;
    QCOMPARE(linker.value(address.at(0), address.at(1), address.at(2)), expected);
    // Stricter than the check in setValueSendsCommandBlocs(): the list must hold this one warning
    // and nothing else.
    if (!warning.isEmpty())
        QCOMPARE(log.messages(QtWarningMsg), QStringList {warning});
}

void tst_DeviceLinkerOperations::protocolMessageByName()
{
    // The slot is there for callers by name, whatever the status: here
    // without a transport.
    DeviceLinker linker;
    // Attaching loads the description that gives the blocs their names; disconnecting then drops
    // the transport but keeps that description, as the names found below show.
    attachWithoutPeer(linker);
    linker.comDisconnect();
    DataRecorder data(&linker);
    // After the leading 00 the message holds two blocs: 04 01 02 aabb is class 1, bloc 2 with two
    // data bytes, and 03 01 03 07 is class 1, bloc 3 with one. One call must therefore walk
    // through both.
    QVERIFY(QMetaObject::invokeMethod(&linker, "onProtocolMessage",
                                      Q_ARG(QByteArray, QByteArray::fromHex("00040102aabb03010307"))));
    // Each bloc is reported twice, first by identifiers and then by names, and the blocs keep
    // their order in the message.
    const QStringList both {"1:2", "PARAM/PARAMETERS3", "1:3", "PARAM/PARAMETERS4"};
    QCOMPARE(data.keys(), both);
    QCOMPARE(linker.status(), IComInterface::noCom);

    // Cleared so that the final check covers just the next two calls. The first message carries
    // the same bloc 1:2 as above but begins with 01 instead of 00, and the second is empty;
    // neither may report data.
    data.records.clear();
    linker.onProtocolMessage(QByteArray::fromHex("01040102aabb"));
    linker.onProtocolMessage(QByteArray());
    QVERIFY(data.records.isEmpty());
}

void tst_DeviceLinkerOperations::exportMatchesExpectation()
{
    // The onboard computer's description, loaded at construction, checked
    // item by item against its protocol file when the expectation was made.
    DeviceLinker linker;
    const QString actual = linker.getAllDeviceInfoAsJson();
    const QString expected = readExpectation(QStringLiteral("deviceinfo_kandrel.json"));
    // The texts are compared character by character, so a change in key order or indentation fails
    // as much as a changed value. On a difference the actual export goes to the temporary folder,
    // where it can be compared with the expectation.
    if (actual != expected) {
        const QString path = QDir::temp().filePath(QStringLiteral("deviceinfo_kandrel.json"));
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(actual.toUtf8());
        QFAIL(qPrintable(QStringLiteral("the export differs from the expectation; it is written to %1").arg(path)));
    }
}

void tst_DeviceLinkerOperations::exportShape()
{
    DeviceLinker linker;
    attachWithoutPeer(linker);
    const QString text = linker.getAllDeviceInfoAsJson();
    const QJsonObject root = QJsonDocument::fromJson(text.toUtf8()).object();

    // Members in sorted key order: class 16 before class 2.
    QVERIFY(text.indexOf(QLatin1String("\"device_16\"")) < text.indexOf(QLatin1String("\"device_2\"")));
    QCOMPARE(root.value(QStringLiteral("device_16")).toObject().value(QStringLiteral("id")).toInt(), 16);
    QCOMPARE(root.value(QStringLiteral("device_25")).toObject().value(QStringLiteral("id")).toInt(), 0x19);

    // A command and a status bloc of one name: the higher id is exported.
    const QJsonObject param = root.value(QStringLiteral("device_1")).toObject();
    // Blocs are keyed by name within a device, so two of the same name cannot both appear. The
    // expected 0x80 is the status bloc's id.
    QCOMPARE(param.value(QStringLiteral("PARAMETERS1")).toObject().value(QStringLiteral("id")).toInt(), 0x80);

    const QJsonObject status2 =
        root.value(QStringLiteral("device_0")).toObject().value(QStringLiteral("STATUS2")).toObject();
    QCOMPARE(status2.value(QStringLiteral("blocDescription")).toString(), QStringLiteral("Gimbal health"));
    const QJsonArray items = status2.value(QStringLiteral("propertyNames")).toArray();
    const QJsonObject state = items.at(0).toObject();
    QCOMPARE(state.value(QStringLiteral("name")).toString(), QStringLiteral("GUIMBALSTATE"));
    // Offsets count from the length byte of the frame: length, class and bloc take 0 to 2, so the
    // first data byte is at 3. GUIMBALMODE follows at 4 and the bit field at 5, which matches the
    // frame used in valueReadsTheModel().
    QCOMPARE(state.value(QStringLiteral("offset")).toInt(), 3);
    // A missing member would also read as an empty array here; the key list at the end of this
    // test proves that the member is present.
    QCOMPARE(state.value(QStringLiteral("bitsSingle")).toArray(), QJsonArray());
    QCOMPARE(state.value(QStringLiteral("bitsRange")).toArray(), QJsonArray());
    const QJsonObject innerCom = items.at(2).toObject();
    QCOMPARE(innerCom.value(QStringLiteral("isBitField")).toBool(), true);
    QCOMPARE(innerCom.value(QStringLiteral("offset")).toInt(), 5);
    const QJsonObject firstBit = innerCom.value(QStringLiteral("bitsSingle")).toArray().at(0).toObject();
    // The bit's name is not exported.
    QCOMPARE(firstBit, (QJsonObject {{"num", 0}, {"description", "tiltBoardCom"}}));
    // QJsonObject returns its keys sorted, so this list must stay alphabetical. A member added to
    // the export has to be added here as well.
    QCOMPARE(state.keys(), (QStringList {"bitsRange", "bitsSingle", "description", "isBitField", "isDynamicArray",
                                         "isString", "maxValue", "minValue", "name", "offset", "offsetIsNPlus",
                                         "offsetNValue", "scaling", "type", "unit"}));
}

// The functions column is the number of entries the link should publish. An entry without "tasks"
// still counts, whereas "ref" must be an array: a single object gives 0.
void tst_DeviceLinkerOperations::publicFunctionsFromTheProfile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("functions");

    // The operator's own file, whatever it holds, is the one read.
    QTest::newRow("ref array") << QByteArray(R"({"ref": [{"name": "Stow"}, {"name": "Zoom", "tasks": []}]})") << 2;
    QTest::newRow("ref as an object") << QByteArray(R"({"ref": {"name": "Stow"}})") << 0;
    QTest::newRow("not JSON") << QByteArray("{ref") << 0;
    QTest::newRow("an array document") << QByteArray(R"([{"ref": []}])") << 0;
    QTest::newRow("empty file") << QByteArray() << 0;
}

void tst_DeviceLinkerOperations::publicFunctionsFromTheProfile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, functions);

    // Written before the link connects, since connecting is when the profile is read. The spy and
    // the log capture are also in place by then, so they see the signal and the messages.
    writeProfile(content);
    DeviceLinker linker;
    QSignalSpy changed(&linker, &IComInterface::fonctionsChanged);
    LogCapture log;
    attachWithoutPeer(linker);

    QCOMPARE(linker.fonctions().size(), functions);
    // With 0 functions the list was empty before and stays empty, so no change is signalled.
    QCOMPARE(changed.size(), functions > 0 ? 1 : 0);
    if (functions > 0) {
        QCOMPARE(changed.first().first().toJsonArray(), linker.fonctions());
        QCOMPARE(linker.fonctions().at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Stow"));
        // The hyphen in "[no‑code]" is a non-breaking one, not the ASCII character. Keep it when
        // editing: with a plain hyphen this check would fail, and the negative check below would
        // pass without testing anything.
        QVERIFY(log.contains(QStringLiteral("[no‑code] m_publicFunctions updated, count = %1").arg(functions)));
    }
    QVERIFY(!log.contains(QStringLiteral("[no‑code] open failed:")));
    // Connecting must leave an existing file as it is, byte for byte, even when it is empty or
    // cannot be parsed.
    QFile file(profilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

// The names are listed in profile order, which the test compares. The variant is the simulator's
// argument, while the product is the spelling used in the property and in the file name.
void tst_DeviceLinkerOperations::shippedProfilesAreInstalled_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("ostrel") << "ostrel"
                            << "Ostrel"
                            << QStringList {"GimbalStow",   "GimbalPilot",  "GimbalPointAt", "GimbalRates",
                                            "GimbalFlip",   "DayZoomSpeed", "DayZoomRatio",  "IrZoomRatio",
                                            "StatusStream", "MainCamera",   "FollowTarget",  "ObjectDetection",
                                            "TrackRegion"};
    QTest::newRow("zephral") << "zephral"
                             << "Zephral"
                             << QStringList {"GimbalStow",   "GimbalPilot",  "GimbalPointAt", "GimbalRates",
                                             "GimbalFlip",   "DayZoomSpeed", "DayZoomRatio",  "IrZoomSpeed",
                                             "LaserPointer", "VideoSource",  "FollowTarget",  "ObjectDetection",
                                             "TrackRegion"};
}

void tst_DeviceLinkerOperations::shippedProfilesAreInstalled()
{
    QFETCH(QString, variant);
    QFETCH(QString, product);
    QFETCH(QStringList, names);
    // init() clears only the default product's file, so the row's own file is removed here. Its
    // existence after connecting then shows that the link installed it.
    QFile::remove(profilePath(product));

    PayloadSimProcess sim;
    const quint16 port = PayloadSimProcess::freeUdpPort();
    QVERIFY(sim.startUdp(port, {QStringLiteral("--variant"), variant}));
    DeviceLinker linker;
    QVERIFY(connectAndSettle(
        linker, sim, QStringLiteral("udp:%1:%2").arg(PayloadSimProcess::payloadAddress().toString()).arg(port)));
    QCOMPARE(linker.property("deviceProduct").toString(), product);
    QVERIFY(QFileInfo::exists(profilePath(product)));
    QCOMPARE(linker.noCodeApp(), QStringList {profilePath(product)});
    QCOMPARE(functionNames(linker.fonctions()), names);

    // Every function writes items the product's description has: run
    // through the link, each one's writes are sent and none is refused.
    LogCapture log;
    // The tasks address their items by names, so this goes through the overload that warns about
    // an unknown bloc or a status bloc. The value 1 stands in for whatever a caller would pass, as
    // only the addressing is tested.
    for (const QJsonValue &function : linker.fonctions()) {
        const QJsonArray tasks = function.toObject().value(QStringLiteral("tasks")).toArray();
        for (const QJsonValue &task : tasks) {
            const QJsonObject write = task.toObject();
            linker.setValue(write.value(QStringLiteral("deviceId")).toString(),
                            write.value(QStringLiteral("packetId")).toString(),
                            write.value(QStringLiteral("stringKey")).toString(), 1);
        }
    }
    QVERIFY2(log.messages(QtWarningMsg).isEmpty(), qPrintable(log.messages(QtWarningMsg).join('\n')));
    // An empty warning list alone would not show that anything was sent, so the simulator must
    // also have seen a message and reported no parse error.
    QVERIFY(sim.waitForEvents(QStringLiteral("message"), 1));
    QVERIFY(sim.events(QStringLiteral("parseError")).isEmpty());
}

void tst_DeviceLinkerOperations::profileFolderThatCannotBeMade()
{
    // A file where the profiles' folder should be: no copy, no functions,
    // and the link works all the same.
    const QString folder = QFileInfo(profilePath()).absolutePath();
    // The folder may hold profiles from earlier tests, and a file cannot take its name while it
    // exists. A folder that is already absent counts as success.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DeviceLinker linker;
    LogCapture log;
    attachWithoutPeer(linker);
    QVERIFY(linker.fonctions().isEmpty());
    QVERIFY(log.contains(QStringLiteral("[no‑code] cannot create")));
    // Frees the name again, so that a later link can create the folder.
    QVERIFY(QFile::remove(folder));
}

// The signal count follows changes of the list, not calls: 1 after the first attach, still 1 after
// attaching again, 2 after disconnecting, still 2 after a second disconnect, and 3 once the
// profile is read again.
void tst_DeviceLinkerOperations::publicFunctionsFollowTheLink()
{
    writeProfile(R"({"ref": [{"name": "Stow"}]})");
    DeviceLinker linker;
    QSignalSpy changed(&linker, &IComInterface::fonctionsChanged);
    attachWithoutPeer(linker);
    QCOMPARE(changed.size(), 1);

    // The same file again: nothing new to tell.
    attachWithoutPeer(linker);
    QCOMPARE(changed.size(), 1);

    linker.comDisconnect();
    QCOMPARE(changed.size(), 2);
    // The signal carries the new list, so on disconnecting its argument is an empty array.
    QCOMPARE(changed.last().first().toJsonArray(), QJsonArray());
    QVERIFY(linker.fonctions().isEmpty());
    // The profile paths stay.
    QCOMPARE(linker.noCodeApp(), QStringList {profilePath()});
    linker.comDisconnect();
    QCOMPARE(changed.size(), 2);

    attachWithoutPeer(linker);
    QCOMPARE(changed.size(), 3);
    QCOMPARE(linker.fonctions().size(), 1);
}

void tst_DeviceLinkerOperations::typeAndMetaObject()
{
    DeviceLinker linker;
    QCOMPARE(linker.deviceType(), IComInterface::videoprocessing);
    QCOMPARE(linker.reserved(), nullptr);
    QCOMPARE(linker.status(), IComInterface::noCom);
    QVERIFY(linker.noCodeApp().isEmpty());
    QVERIFY(linker.fonctions().isEmpty());

    const QMetaObject *meta = linker.metaObject();
    // Methods before this offset are inherited, so the list below holds only what DeviceLinker
    // itself declares.
    const int offset = meta->methodOffset();
    QStringList methods;
    for (int i = offset; i < meta->methodCount(); ++i)
        methods.append(QString::fromLatin1(meta->method(i).methodSignature()));
    // moc lists signals first, then slots, then invokable methods, each in order of declaration,
    // and writes signatures without const references. Reordering or adding such a method in the
    // class changes this list.
    QCOMPARE(methods,
             (QStringList {"connectedChanged()", "deviceProductChanged()", "userDeclinedPortRelease()",
                           "udpBindStateChanged(bool,QString)", "onProtocolMessage(QByteArray)", "linkWithGimbal()",
                           "setValue(int,int,QString,QVariant)", "setValue(QString,QString,QString,QVariant)"}));

    // Written through the property system: a changed value only, then its
    // signal.
    QSignalSpy connectedChanged(&linker, &DeviceLinker::connectedChanged);
    QSignalSpy productChanged(&linker, &DeviceLinker::deviceProductChanged);
    // The property starts out false, so this write succeeds without a signal; the write of true
    // gives the one counted below. Likewise the second "Zephral" adds nothing to the first.
    QVERIFY(linker.setProperty("connected", false));
    QVERIFY(linker.setProperty("connected", true));
    QVERIFY(linker.setProperty("deviceProduct", QStringLiteral("Zephral")));
    QVERIFY(linker.setProperty("deviceProduct", QStringLiteral("Zephral")));
    QCOMPARE(connectedChanged.size(), 1);
    QCOMPARE(productChanged.size(), 1);
    QCOMPARE(linker.property("connected").toBool(), true);

    const QMetaEnum gsMode = QMetaEnum::fromType<DeviceLinker::GSMODE>();
    QCOMPARE(gsMode.keyCount(), 6);
    QCOMPARE(gsMode.keyToValue("PATHTRACK"), 5);
    const QMetaEnum gMode = QMetaEnum::fromType<DeviceLinker::GMode>();
    QCOMPARE(gMode.keyCount(), 7);
    // Two names share one value, so the seven keys stand for at most six different values. Looking
    // up a name from that value can return just one of the two.
    QCOMPARE(gMode.keyToValue("GM_TSD_VIDTRACK"), gMode.keyToValue("GM_PATHTRACK"));

    // The engine writes by names through the meta-object, queued.
    attachWithoutPeer(linker);
    QVERIFY(QMetaObject::invokeMethod(&linker, "setValue", Qt::QueuedConnection, Q_ARG(QString, "GENPAYLOAD"),
                                      Q_ARG(QString, "MODE"), Q_ARG(QString, "Mode"), Q_ARG(QVariant, 3)));
    // A queued call runs only when the event loop turns, which QTRY_COMPARE takes care of while it
    // waits. The value can be read back although no peer has answered, because the write is kept
    // in the model.
    QTRY_COMPARE(linker.value(QStringLiteral("GENPAYLOAD"), QStringLiteral("MODE"), QStringLiteral("Mode")),
                 QVariant(3));
    // Without a connection type, a call within the object's own thread runs at once, so a plain
    // QCOMPARE is enough. Class 0, bloc 0 is the same GENPAYLOAD/MODE as above, so the new value 4
    // replaces the 3.
    QVERIFY(QMetaObject::invokeMethod(&linker, "setValue", Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(QString, "Mode"),
                                      Q_ARG(QVariant, 4)));
    QCOMPARE(linker.value(QStringLiteral("GENPAYLOAD"), QStringLiteral("MODE"), QStringLiteral("Mode")), QVariant(4));
}

// Supplies main(), which creates the application object and runs the class. The .moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_DeviceLinkerOperations)
#include "tst_devicelinker_operations.moc"
