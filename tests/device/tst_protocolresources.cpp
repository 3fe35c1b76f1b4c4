/*
 * Checks the three protocol descriptions built into the resources against tables written out here,
 * reading them with AppTalvekProtocol. kContent names the blocs expected in each class; classes()
 * compares their number and blocs() looks each one up by name, so a missing, a renamed and an
 * extra bloc all show. Further cases pin the layout of chosen blocs, the warnings given while
 * reading, and what two descriptions loaded into one model make of each other. The last case
 * encodes and decodes each bloc of a file. Every test function builds models of its own, so none
 * depends on the order in which they run.
 */
#include "logcapture.h"
#include <device/protocol/apptalvekprotocol.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>

namespace {

// The leading colon makes these Qt resource paths, so the files have to be compiled into the test.
// kContent copies the strings and must stay below them: objects of one source file are initialised
// in the order they are defined.
const QString kKandrel = QStringLiteral(":/protocols/Ressources/protocols/KandrelV2.json");
const QString kZephral = QStringLiteral(":/protocols/Ressources/protocols/ZephralXL8V2.json");
const QString kOstrel = QStringLiteral(":/protocols/Ressources/protocols/OstrelV2.json");

// Every class of the shipped descriptions with its blocs, "name=id" apart by ";".
struct ClassContent
{
    QString file;
    const char *className;
    int code;
    const char *commands;
    const char *status;
};

// The same class name can stand in two files with another code: IRCAM is 5 in ZephralXL8V2 and 32
// in OstrelV2, while GENPAYLOAD is 0 in both. In PARAM, commands and statuses share names,
// PARAMETERS1 being 0x00 and 0x80, so a name alone does not settle the bloc. A class added to a
// description needs a row here and a new count in descriptionHeaders_data().
const ClassContent kContent[] = {
    {kKandrel, "Ferrolt", 25,
     "FollowMe=0x00;AddTracker=0x01;Stabilization=0x02;SetDetection=0x03;MainCamId=0x04;ModeFollowMe=0x05;"
     "RenderRollStab=0x06;setTime=0x10;SetRecord=0x20;Snapshot=0x21;ConfigureIp=0x30;SetStreamingParams=0x31;"
     "SetStreamingEncoder=0x32;SetStreamingIntervals=0x33;SetStreamingEndpoint=0x34",
     "CameraMode=0x80;RecordingMode=0x81;NetworkStatus=0x82;RollStabStatus=0x83;DiskStatus=0x84;"
     "StreamingParamsCam0=0x90;StreamingParamsCam1=0x91"},
    {kZephral, "GENPAYLOAD", 0,
     "MODE=0x00;VELOCITY=0x01;POSITION=0x02;GEOTRACKING=0x03;PATHTRACKINGPOINT=0x04;NUC=0x05;VELOFFSET=0x06;"
     "ALIM=0x07;FLIP=0x08;PID tuning=0x09;LASER=0x10;DZOOMVEL=0x15;DZOOMPOS=0x16;AUTOFOCUS=0x17;MANUALFOCUS=0x18;"
     "ICR=0x19;DCamFeatures=0x1A;VIDEOSWITCH=0x26;NAVCTRL=0x27;IR POLARITY=0x30;IZOOMVEL=0x31;NAVINFO1=0x36;"
     "NAVINFO2=0x37;GPSVEL=0x38;GPSPOS=0x39;GPSTIME=0x3A;GROUNDMSL=0x3B;HEADING=0x3C;MAGDATA=0x3F",
     "STATUS=0x80;QUATERNION=0x81;TEMPERATURE=0x82;EULERUAV=0x83;LLHUAV=0x84;LLHTARGET=0x85;LLHTARGETREF=0x86;"
     "UTCDATE=0x87;UTCTIME=0x88;ALIGNMENT=0x89;IMUEO=0x8A;IMUBASE=0x8B;InfoPathTracking=0x8C;SOFTMAIN=0x91;PN=0x94;"
     "SN=0x95;MODELCAMDAY=0x96;MODELCAMIR=0x97;MODELLASER=0x98;IRCORESTATUS=0x99;ACK=0x9A;GIMBALCONFIG=0x9B;"
     "logMotor=0xB0"},
    {kZephral, "LRF", 4, "TRIGLRF=0x00", "LRFRESULT=0x80"},
    {kZephral, "IRCAM", 5, "NUC=0x00;AUTOFOCUS=0x01;IRSETTINGS=0x10;FocusIrLENS=0x11", "IRSETTINGSRET=0x90"},
    {kOstrel, "GENPAYLOAD", 0,
     "MODE=0x00;VELOCITY=0x01;POSITION=0x02;GEOTRACKING=0x03;PATHTRACKINGPOINT=0x04;NUC=0x05;POWER=0x06;FLIP=0x07;"
     "ZOOM ENSLAVED=0x08;SECU TEMP=0x09;PITCHOBSERVER=0x0A;AUTO OUTPUT=0x3F",
     "GIMBAL_CONFIG=0x80;PART NUMBER=0x81;SERIAL NUMBER=0x82;SOFTMAIN=0x83;SOFT PAN=0x84;SOFT TILT=0x85;"
     "STATUS1=0x90;STATUS2=0x91;STATUS3=0x92;LOS_INFO=0x95;MISALIGNMENT_LRF_PTR=0xA0;LIFE_CYCLE=0xB0;"
     "LIFE_TEMPERATURE_EO=0xB1;LIFE_TEMPERATURE_PAN=0xB2;LIFE_SHOCK=0xB3;GeoTrackingRef=0xC0"},
    {kOstrel, "PARAM", 1,
     "PARAMETERS1=0x00;PARAMETERS2=0x01;PARAMETERS3=0x02;PARAMETERS4=0x03;PARAMETERS5=0x04;PARAMETERS6=0x05;"
     "PARAMETERS7=0x06;PARAMETERS8=0x07;PARAMETERS9=0x08;PARAMETERS10=0x09;PARAMETERS11=0x0A;PARAMETERS12=0x0B;"
     "PARAMETERS13=0x0C;COPY_BIAS=0x3E;PARAMETERS_SAVE=0x3F",
     "PARAMETERS1=0x80;PARAMETERS2=0x81;PARAMETERS3=0x82;PARAMETERS4=0x83;PARAMETERS5=0x84;PARAMETERS6=0x85;"
     "PARAMETERS7=0x86;PARAMETERS8=0x87;PARAMETERS9=0x88;PARAMETERS10=0x89;PARAMETERS11=0x8A;PARAMETERS12=0x8B;"
     "PARAMETERS13=0x8C"},
    {kOstrel, "Navigation", 2,
     "EULERINFO=0x00;LLHINFO=0x01;GPSTIME=0x02;EPOCHINFO=0x03;VELINFO=0x04;HEADINGINFO=0x05;GPSINFO=0x06;H0=0x07;"
     "NAVCTRL=0x10;BIASFILTER=0x20",
     "EPOCHRET=0x80;TIMERET=0x81;QUATERNION=0x82;LLHGIMBAL=0x83;RPYGIMBAL=0x84;LLHTARGETHO=0x85;LLHTARGETLRF=0x86;"
     "RPYLOS=0x87;STATUS1=0x90;STATUSBIAS=0xA0"},
    {kOstrel, "DAYCAM", 16, "DZOOMVEL=0x00;DZOOMPOS=0x01;DFOCUS=0x02;DFOCUSONCE=0x03;ICR=0x04;WDN=0x05", "STATUS=0x80"},
    {kOstrel, "IRCAM", 32, "IZOOMVEL=0x00;IZOOMPOS=0x01;IPOLARITY=0x02;AUTOFOCUS=0x03;IFOCUSVEL=0x04", "ISTATUS=0x80"},
    {kOstrel, "KUDRA", 33, "KUDRA=0x00", "KUDRA_RET=0x80"},
    {kOstrel, "VESTRAL", 49, "MEASUREMENT=0x00;RANGE=0x01;POINTER=0x02",
     "LRFRESULT=0x80;LRFSTATUS=0x81;LRFRESULT2=0x82"},
    {kOstrel, "MORDAN", 50, "MEASUREMENT=0x00;RANGE=0x01;LPCM=0x02;BIT=0x03;POINTER=0x04",
     "LRFRESULT1=0x80;LRFRESULT2=0x81;LRFSTATUS=0x90"},
    {kOstrel, "POINTER", 80, "POINTERCTRL=0x00", "POINTERSTATUS=0x80"},
    {kOstrel, "BRELDAN", 97, "PULSECODE=0x00;FIRE=0x01", "PULSECODERET=0x80;INFO=0x81;STATUS=0x82"},
};

// Keeps the order written. A semicolon at the end would add a pair with an empty name and id 0,
// and so a wrong count in classes().
QList<QPair<QString, int>> blocList(const char *text)
{
    QList<QPair<QString, int>> list;
    for (const QString &entry : QString::fromLatin1(text).split(QLatin1Char(';'))) {
        // The last equals sign parts name and id, so a name may hold spaces, as in PID tuning, or
        // an equals sign itself.
        const qsizetype eq = entry.lastIndexOf(QLatin1Char('='));
        list.append({entry.left(eq), entry.mid(eq + 1).toInt(nullptr, 16)});
    }
    return list;
}

// name|type|scaling|unit|offset, and for a bit field its bits and ranges.
QString describe(const ItemDescription &item)
{
    // Fifteen significant digits show a scaling such as 0.00478992716729368 in full, while a whole
    // one prints as plain 1; with fewer digits a slightly changed factor would look the same.
    QString text = QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(item.name, item.type)
                       .arg(item.scaling, 0, 'g', 15)
                       .arg(item.unit)
                       .arg(item.offset);
    if (item.isBitField) {
        // Single bits are told by their number and the first and last name only; a range gives its
        // first and last bit, as in propZoomSource 1-2.
        if (!item.bitsSingle.isEmpty()) {
            text += QStringLiteral("|%1 bits %2..%3")
                        .arg(item.bitsSingle.size())
                        .arg(item.bitsSingle.first().name, item.bitsSingle.last().name);
        }
        for (const BitRangeDescription &range : item.bitsRange)
            text += QStringLiteral("|%1 %2-%3").arg(range.name).arg(range.first).arg(range.last);
    }
    return text;
}

struct RawRange
{
    double low;
    double high;
};

RawRange rawRange(const QString &type)
{
    if (type == QLatin1String("UInt8"))
        return {0, 255};
    if (type == QLatin1String("Int8"))
        return {-128, 127};
    if (type == QLatin1String("UInt16"))
        return {0, 65535};
    if (type == QLatin1String("Int16"))
        return {-32768, 32767};
    if (type == QLatin1String("UInt32"))
        return {0, 4294967295.0};
    if (type == QLatin1String("Int32"))
        return {-2147483648.0, 2147483647.0};
    // A double cannot hold the top of 64 bits exactly and would round it up to 2^64, so the 64-bit
    // limits are set a little inside the real ones.
    if (type == QLatin1String("UInt64"))
        return {0, 1.8e19};
    if (type == QLatin1String("Int64"))
        return {-9.2e18, 9.2e18};
    // Float32 and any name not listed above end here, with roughly the reach of a 32-bit float.
    return {-3.4e38, 3.4e38};
}

} // namespace

class tst_ProtocolResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void descriptionHeaders_data();
    void descriptionHeaders();
    void classes_data();
    void classes();
    void blocs_data();
    void blocs();
    void tellingBlocs_data();
    void tellingBlocs();
    void mergedClassCodes_data();
    void mergedClassCodes();
    void layoutWarnings_data();
    void layoutWarnings();
    void sharedClassKeepsLastRead();
    void handshakeAnswerSizes();
    void everyBlocRoundTrips_data();
    void everyBlocRoundTrips();
};

void tst_ProtocolResources::descriptionHeaders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("classCount");

    // The class counts equal the rows kContent has for each file: 1, 3 and 10. As classes() checks
    // each of those rows, a class added to a description cannot go unnoticed.
    QTest::newRow("KandrelV2") << kKandrel << "Ferrolt"
                               << "1.0" << 1;
    QTest::newRow("ZephralXL8V2") << kZephral << "ZEPHRALXL"
                                  << "9.0" << 3;
    QTest::newRow("OstrelV2") << kOstrel << "OSTREL"
                              << "1.6" << 10;
}

void tst_ProtocolResources::descriptionHeaders()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(int, classCount);

    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    // The JSON is read here without the model, so name, version and class count are compared with
    // the file itself. A missing key on the way gives an empty object, which fails the comparisons
    // instead of crashing.
    const QJsonObject protocol = QJsonDocument::fromJson(file.readAll()).object().value("protocol").toObject();
    QCOMPARE(protocol.value("name").toString(), name);
    QCOMPARE(protocol.value("version").toString(), version);
    QCOMPARE(protocol.value("classes").toObject().size(), classCount);

    LogCapture log;
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(path));
}

void tst_ProtocolResources::classes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("commands");
    QTest::addColumn<int>("status");

    for (const ClassContent &content : kContent) {
        // The int casts matter: Qt Test aborts when a value's type differs from its column's, and
        // size() is a qsizetype. For LRF the row reads code 4, one command, one status.
        QTest::addRow("%s %s", qPrintable(QFileInfo(content.file).baseName()), content.className)
            << content.file << QString::fromLatin1(content.className) << content.code
            << int(blocList(content.commands).size()) << int(blocList(content.status).size());
    }
}

void tst_ProtocolResources::classes()
{
    QFETCH(QString, path);
    QFETCH(QString, className);
    QFETCH(int, code);
    QFETCH(int, commands);
    QFETCH(int, status);

    LogCapture log;
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(path));
    QCOMPARE(model.className(uchar(code)), className);
    int gotCommands = 0;
    int gotStatus = 0;
    // The model holds the blocs of all classes in the file, so the others are passed over. A bloc
    // that kContent does not name raises a count here, whereas blocs() would never ask for it. The
    // conditional yields the counter itself, so one increment serves both.
    const auto blocs = model.blocs();
    for (const BlocDescription &bloc : blocs) {
        if (bloc.classCode != code)
            continue;
        // Commands below 0x80, statuses from 0x80 on, in every shipped description.
        ++(bloc.id < 0x80 ? gotCommands : gotStatus);
    }
    QCOMPARE(gotCommands, commands);
    QCOMPARE(gotStatus, status);
}

void tst_ProtocolResources::blocs_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("blocName");
    QTest::addColumn<int>("id");

    for (const ClassContent &content : kContent) {
        const QString base = QFileInfo(content.file).baseName();
        for (const auto &[kind, list] :
             {std::pair {"Commands", content.commands}, std::pair {"Status", content.status}}) {
            for (const auto &[name, id] : blocList(list)) {
                QTest::addRow("%s %s %s", qPrintable(base), content.className, qPrintable(name))
                    << content.file << QString::fromLatin1(content.className) << QString::fromLatin1(kind) << name
                    << id;
            }
        }
    }
}

void tst_ProtocolResources::blocs()
{
    QFETCH(QString, path);
    QFETCH(QString, className);
    QFETCH(QString, kind);
    QFETCH(QString, blocName);
    QFETCH(int, id);

    LogCapture log;
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(path));
    uchar gotCode = 0;
    uchar gotId = 0;
    // The kind is needed where a class uses one name twice, as PARAM does for its commands and
    // statuses. Code and id come back through the pointers and are then turned into names again,
    // which has to lead to the same bloc.
    const BlocDescription *bloc = model.findBloc(className, blocName, kind, &gotCode, &gotId);
    QVERIFY(bloc);
    QCOMPARE(bloc->name, blocName);
    QCOMPARE(int(gotId), id);
    QCOMPARE(model.className(gotCode), className);
    QCOMPARE(model.blocName(gotCode, gotId), blocName);
}

void tst_ProtocolResources::tellingBlocs_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<uint>("fixedSize");
    QTest::addColumn<uint>("minSize");

    // Offsets count from the length byte at 0, with the class at 1 and the id at 2, so data begins
    // at 3. The sizes leave the length byte out: VELOCITY is class, id, three 16-bit items and one
    // byte of flags, 2 + 6 + 1 = 9.
    QTest::newRow("OstrelV2 VELOCITY")
        << kOstrel << 0 << 0x01
        << QStringList {"Azi|Int16|0.00478992716729368|°/s|3", "Ele|Int16|0.00478992716729368|°/s|5",
                        "Timeout Az|UInt16|0.01|s|7",
                        "Flag|BitField8|1||9|1 bits propZoom..propZoom|propZoomSource 1-2"}
        << 9u << 0u;
    QTest::newRow("OstrelV2 AUTO OUTPUT")
        << kOstrel << 0 << 0x3F << QStringList {"REQCLASS|UInt8|1||3", "REQID|UInt8|1||4", "REQ|UInt16|0.001|s|5"} << 6u
        << 0u;
    QTest::newRow("OstrelV2 STATUS2") << kOstrel << 0 << 0x91
                                      << QStringList {"GUIMBALSTATE|UInt8|1||3",
                                                      "GUIMBALMODE|UInt8|1||4",
                                                      "INNERCOM|BitField16|1||5|6 bits tiltBoardCom..navCom",
                                                      "STATUS1|BitField32|1||7|17 bits panMotorIssue..enslavedZoomAuto",
                                                      "TEMPTIMER|UInt16|1|s|11",
                                                      "DEVICECOM|BitField8|1||13|5 bits dayCamPresent..navPresent",
                                                      "TEMPPAN|Int8|1|°C|14",
                                                      "TEMPTILT|Int8|1|°C|15"}
                                      << 15u << 0u;
    QTest::newRow("KandrelV2 CameraMode")
        << kKandrel << 25 << 0x80
        << QStringList {"ActivatedMode|BitField8|1||3|4 bits FollowMeEnabled..HasTracker|FollowMeMode 4-5",
                        "MainCamId|UInt8|1||4",
                        "FollowCamId|UInt8|1||5",
                        "DetectionCamId|UInt8|1||6",
                        "StabCamId|UInt8|1||7",
                        "DetectionCamMask|BitField8|1||8|8 bits Camera0..Camera7",
                        "StabCameraEnabled|BitField8|1||9|8 bits Camera0..Camera7",
                        "NumTrackers|UInt8|1||10"}
        << 10u << 0u;
    // The string makes the bloc variable: fixedSize is 0 and minSize counts the rest, 2 for class
    // and id, 1 for CamId and 16 for four floats, together 19. The string starts at offset 20,
    // because offsets count the length byte too.
    QTest::newRow("KandrelV2 AddTracker")
        << kKandrel << 25 << 0x01
        << QStringList {"CamId|UInt8|1||3",         "TrackingPosX|Float32|1|px|4", "TrackingPosY|Float32|1|px|8",
                        "roiWidth|Float32|1|px|12", "roiHeight|Float32|1|px|16",   "AlgoName|String|1||20"}
        << 0u << 19u;
    QTest::newRow("ZephralXL8V2 LRFRESULT")
        << kZephral << 4 << 0x80 << QStringList {"captureStamp|UInt8|1||3", "distance|UInt32|0.01|m|4"} << 7u << 0u;
    QTest::newRow("ZephralXL8V2 NUC") << kZephral << 0 << 0x05 << QStringList {} << 2u << 0u;
}

void tst_ProtocolResources::tellingBlocs()
{
    QFETCH(QString, path);
    QFETCH(int, code);
    QFETCH(int, id);
    QFETCH(QStringList, items);
    QFETCH(uint, fixedSize);
    QFETCH(uint, minSize);

    LogCapture log;
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(path));
    const BlocDescription *bloc = model.blocByCode(uchar(code), uchar(id));
    QVERIFY(bloc);
    QStringList got;
    for (const ItemDescription &item : bloc->items)
        got << describe(item);
    QCOMPARE(got, items);
    QCOMPARE(bloc->fixedSize, fixedSize);
    QCOMPARE(bloc->minSize, minSize);
    QCOMPARE(bloc->variableSize, minSize != 0);
}

void tst_ProtocolResources::mergedClassCodes_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QList<int>>("codes");

    QTest::newRow("KandrelV2 + OstrelV2")
        << QStringList {kKandrel, kOstrel} << QList<int> {0, 1, 2, 16, 25, 32, 33, 49, 50, 80, 97};
    QTest::newRow("KandrelV2 + ZephralXL8V2") << QStringList {kKandrel, kZephral} << QList<int> {0, 4, 5, 25};
}

void tst_ProtocolResources::mergedClassCodes()
{
    QFETCH(QStringList, paths);
    QFETCH(QList<int>, codes);

    LogCapture log;
    AppTalvekProtocol model;
    for (const QString &path : paths)
        QVERIFY(model.parseProtocolFile(path));
    QList<int> got;
    const auto keys = model.blocs().keys();
    // The high byte of a key is the class code: 0x1980 gives 0x19, which is 25. The comparison
    // below also needs the keys to come in ascending order.
    for (quint16 key : keys) {
        if (!got.contains(key >> 8))
            got << (key >> 8);
    }
    QCOMPARE(got, codes);
    // A name starting with device_ stands for a class that no description gave, so it must appear
    // for exactly the codes not listed. The counter is an int because a uchar would wrap from 255
    // to 0 and never end the loop.
    for (int code = 0; code < 256; ++code)
        QCOMPARE(model.className(uchar(code)).startsWith(QLatin1String("device_")), !codes.contains(code));
}

void tst_ProtocolResources::layoutWarnings_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("warned");

    // Item and bloc of every warning, in reading order (blocs by name).
    QTest::newRow("KandrelV2") << kKandrel
                               << QStringList {"Netmask/ConfigureIp",           "Gateway/ConfigureIp",
                                               "Port/SetStreamingEndpoint",     "Bitrate/SetStreamingParams",
                                               "Framerate/SetStreamingParams",  "Netmask/NetworkStatus",
                                               "Gateway/NetworkStatus",         "Bitrate/StreamingParamsCam0",
                                               "Framerate/StreamingParamsCam0", "Bitrate/StreamingParamsCam1",
                                               "Framerate/StreamingParamsCam1"};
    QTest::newRow("ZephralXL8V2") << kZephral << QStringList {};
    QTest::newRow("OstrelV2") << kOstrel << QStringList {};
}

void tst_ProtocolResources::layoutWarnings()
{
    QFETCH(QString, path);
    QFETCH(QStringList, warned);

    LogCapture log;
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(path));
    QStringList expected;
    for (const QString &entry : warned) {
        const QStringList parts = entry.split(QLatin1Char('/'));
        // The text has to match the model's own letter by letter. It says that a field stands
        // behind a variable one and that variable fields belong last.
        expected << QStringLiteral(
                        "[autoLayoutBloc] champ après un champ variable: %1 dans bloc %2 - placer les "
                        "champs variables en dernier.")
                        .arg(parts.at(0), parts.at(1));
    }
    // Whole lists are compared, so a further warning, a missing one or another order fails, and
    // the files with an empty list must give no warning.
    QCOMPARE(log.messages(QtWarningMsg), expected);

    if (path == kKandrel) {
        // Laid out as if the text were absent: the port overlaps the host name.
        const BlocDescription *endpoint = model.blocByCode(25, 0x34);
        QVERIFY(endpoint);
        QCOMPARE(endpoint->items.at(1).offset, 4u);
        QCOMPARE(endpoint->items.at(2).offset, 4u);
        QCOMPARE(endpoint->items.at(2).offsetNValue, 0);
        // Of these 5 bytes, 2 are class and id, 1 is the item at offset 3 and 2 are left for the
        // port; the text counts as 0.
        QCOMPARE(endpoint->minSize, 5u);
    }
}

// Both files fill class 0, GENPAYLOAD, but with different ids: FLIP is 0x08 in ZephralXL8V2 and
// 0x07 in OstrelV2, where 0x08 is ZOOM ENSLAVED. The file read last wins, by id and by name, so
// the order of loading decides which command a FLIP becomes.
void tst_ProtocolResources::sharedClassKeepsLastRead()
{
    LogCapture log;
    AppTalvekProtocol zephralLast;
    QVERIFY(zephralLast.parseProtocolFile(kOstrel));
    QVERIFY(zephralLast.parseProtocolFile(kZephral));
    QCOMPARE(zephralLast.blocByCode(0, 0x08)->name, QStringLiteral("FLIP"));
    QCOMPARE(zephralLast.blocByCode(0, 0x07)->name, QStringLiteral("ALIM"));
    QCOMPARE(zephralLast.findBloc(QStringLiteral("GENPAYLOAD"), QStringLiteral("FLIP"), QString())->id, uchar(0x08));

    AppTalvekProtocol ostrelLast;
    QVERIFY(ostrelLast.parseProtocolFile(kZephral));
    QVERIFY(ostrelLast.parseProtocolFile(kOstrel));
    QCOMPARE(ostrelLast.blocByCode(0, 0x08)->name, QStringLiteral("ZOOM ENSLAVED"));
    QCOMPARE(ostrelLast.blocByCode(0, 0x07)->name, QStringLiteral("FLIP"));
    QCOMPARE(ostrelLast.findBloc(QStringLiteral("GENPAYLOAD"), QStringLiteral("FLIP"), QString())->id, uchar(0x07));
}

void tst_ProtocolResources::handshakeAnswerSizes()
{
    // While it looks for its payload, the link asks for bloc 0x80 of class 0
    // and takes an answer of exactly 18 bytes (header, LEN 0x10, class, 0x80,
    // 14 data bytes) for the Zephral family: the two descriptions must agree.
    LogCapture log;
    AppTalvekProtocol zephral;
    QVERIFY(zephral.parseProtocolFile(kZephral));
    // fixedSize leaves out the header and the length byte, hence 16 for an answer of 18 bytes.
    QCOMPARE(zephral.blocByCode(0, 0x80)->fixedSize, 16u);
    AppTalvekProtocol ostrel;
    QVERIFY(ostrel.parseProtocolFile(kOstrel));
    // In OstrelV2 bloc 0x80 is GIMBAL_CONFIG; at the same size its answer would be taken for one
    // of the other family.
    QVERIFY(ostrel.blocByCode(0, 0x80)->fixedSize != 16u);
}

void tst_ProtocolResources::everyBlocRoundTrips_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("KandrelV2") << kKandrel;
    QTest::newRow("ZephralXL8V2") << kZephral;
    QTest::newRow("OstrelV2") << kOstrel;
}

// Every bloc of a shipped description encodes within its length byte and
// decodes back; every declared range fits the item's wire type at its scaling.
void tst_ProtocolResources::everyBlocRoundTrips()
{
    QFETCH(QString, path);

    LogCapture log;
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(path));
    const auto blocs = model.blocs();
    QVERIFY(!blocs.isEmpty());

    for (const bool atMax : {true, false}) {
        for (const BlocDescription &bloc : blocs) {
            const QString where = QStringLiteral("%1/%2").arg(model.className(bloc.classCode), bloc.name);
            QVariantMap values;
            int stringBytes = 0;
            for (const ItemDescription &item : bloc.items) {
                QVERIFY2(!item.name.isEmpty() && !item.name.contains(QLatin1Char('.')), qPrintable(where));
                if (item.isString) {
                    // The length is counted in UTF-8 bytes, not characters, because the size check
                    // below adds it to minSize.
                    values.insert(item.name, QStringLiteral("name-%1").arg(item.name));
                    stringBytes += int(values.value(item.name).toString().toUtf8().size());
                } else if (item.isBitField) {
                    values.insert(item.name, QVariant::fromValue<quint32>(atMax ? 0xA5A5A5A5u : 0x5Au));
                } else {
                    QVERIFY2(AppTalvekProtocol::typeSize(item.type) > 0, qPrintable(where + " " + item.name));
                    QVERIFY2(item.scaling > 0, qPrintable(where + " " + item.name));
                    // One limit inside 1e9 is enough to count as a declared range, and then both
                    // limits are checked. Without one the wide limits are not tried, as they would
                    // not fit a small wire type.
                    const bool ranged = item.minValue > -1e9 || item.maxValue < 1e9;
                    if (ranged) {
                        QVERIFY2(item.minValue < item.maxValue, qPrintable(where + " " + item.name));
                        const RawRange raw = rawRange(item.type);
                        // For VELOCITY's Azi, an Int16 in steps of about 0.00479, a limit of 156.9
                        // would be raw 32756 and fit, while 157 would be raw 32777 and overflow.
                        QVERIFY2(item.minValue / item.scaling >= raw.low && item.maxValue / item.scaling <= raw.high,
                                 qPrintable(where + " " + item.name));
                        values.insert(item.name, atMax ? item.maxValue : item.minValue);
                    } else {
                        // Half steps show the truncation: 5.5 steps of 0.01 are 0.055, sent as raw
                        // 5 and read back as 0.05. Such small positive numbers fit every integer
                        // type.
                        values.insert(item.name, (atMax ? 5.5 : 2.5) * item.scaling);
                    }
                }
            }

            const QByteArray encoded = model.encodeBloc(bloc.classCode, bloc.id, values);
            QVERIFY2(!encoded.isEmpty(), qPrintable(where));
            // The length byte counts what follows it, so a bloc of more than 255 bytes behind it
            // fails here. The uchar casts are needed where char is signed: a status id of 0x80
            // would otherwise read as -128.
            QCOMPARE(int(uchar(encoded.at(0))), int(encoded.size() - 1));
            QCOMPARE(uchar(encoded.at(1)), bloc.classCode);
            QCOMPARE(uchar(encoded.at(2)), bloc.id);
            // For AddTracker the text name-AlgoName has 13 bytes, so 19 + 13 = 32 bytes must
            // follow the length byte.
            if (bloc.variableSize)
                QCOMPARE(encoded.size() - 1, int(bloc.minSize) + stringBytes);
            else
                QCOMPARE(encoded.size() - 1, int(bloc.fixedSize));

            // Items laid over a variable one are left out: they share its bytes.
            const QVariantMap decoded = model.decodeBloc(bloc.classCode, bloc.id, encoded.mid(3));
            bool variableSeen = false;
            for (const ItemDescription &item : bloc.items) {
                const QString what = where + QLatin1Char(' ') + item.name;
                if (variableSeen)
                    break;
                const QVariant sent = values.value(item.name);
                const QVariant got = decoded.value(item.name);
                if (item.isString) {
                    variableSeen = true;
                    // A string with items behind it is not compared, since their bytes lie over
                    // its own. Comparing addresses finds the last item because item refers into
                    // the list and is no copy.
                    if (&item == &bloc.items.last())
                        QCOMPARE(got.toString(), sent.toString());
                } else if (item.isBitField) {
                    const int bits = 8 * AppTalvekProtocol::typeSize(item.type);
                    // An 8-bit field gives (1 << 8) - 1 = 0xFF, so 0xA5A5A5A5 has to come back as
                    // 0xA5. Shifting a 32-bit value by 32 is undefined in C++, which is why that
                    // width has its own branch.
                    const quint32 mask = bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1);
                    QVERIFY2(got.toUInt() == (sent.toUInt() & mask), qPrintable(what));
                } else if (item.type == QLatin1String("Float32")) {
                    // A 32-bit float keeps about 7 digits, so the allowance grows with the value;
                    // a sent 0 has to come back as exactly 0.
                    QVERIFY2(std::fabs(got.toDouble() - sent.toDouble()) <= 1e-6 * std::fabs(sent.toDouble()),
                             qPrintable(what));
                } else {
                    // Truncation toward zero loses less than one raw step.
                    QVERIFY2(std::fabs(got.toDouble() - sent.toDouble()) < item.scaling * 1.000001, qPrintable(what));
                    // The result may not lie further from zero than what was sent: for -2.5 steps,
                    // -2 is right, and -3, which rounding downwards would give, is not.
                    QVERIFY2(std::fabs(got.toDouble()) <= std::fabs(sent.toDouble()) + 1e-9, qPrintable(what));
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(tst_ProtocolResources)
#include "tst_protocolresources.moc"
