/*
 * Tests a protocol model that loads bloc descriptions from JSON, lays out their items in bytes,
 * encodes and decodes frames, and reports value changes through signals. Tests use either small
 * descriptions built by the helpers and written to a temporary directory, or the three description
 * files in the resources, and a fresh model is created in each test function. Many tests are
 * pairs: a "_data" slot fills a table and the slot of the same name runs once per row. A frame, as
 * the expected bytes show, is a length byte, the class code, the bloc id and then the items in
 * little-endian order, with the length counting everything after itself. Warnings are compared as
 * text, so rewording a message in the model means changing it here too.
 */
#include "logcapture.h"
#include <device/protocol/apptalvekprotocol.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// The ":/" prefix makes these Qt resource paths, so the protocol files must be built into the test
// binary. Class codes, bloc ids, scalings and item names expected further down come from these
// descriptions, and editing a description can break tests that never mention the edited item by
// its purpose.
const QString kKandrel = QStringLiteral(":/protocols/Ressources/protocols/KandrelV2.json");
const QString kZephral = QStringLiteral(":/protocols/Ressources/protocols/ZephralXL8V2.json");
const QString kOstrel = QStringLiteral(":/protocols/Ressources/protocols/OstrelV2.json");

// A description with one class "T" (code 7) holding one command bloc "B"
// (id 1) made of the given items.
QByteArray oneBloc(const QByteArray &items)
{
    // The six closing braces end, in turn, the bloc, "Commands", the class, "classes", "protocol"
    // and the root. Items are inserted as raw JSON text, so a caller passes them already separated
    // by commas; an empty argument gives a bloc with an empty item list.
    return R"({"protocol":{"classes":{"T":{"classCode":7,"Commands":{"B":{"id":1,"item":[)" + items + "]}}}}}}";
}

// QByteArray::fromHex skips characters that are not hex digits, which lets the tests put blanks
// between fields. "09 00 01 2708" is therefore the five bytes 09 00 01 27 08.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// A bloc of one numeric item "v" of the type and scaling given.
QByteArray oneNumeric(const QString &type, double scaling)
{
    // Seventeen significant digits are enough for a double to survive the trip through text, so
    // the model reads back the very scaling the test row holds. With fewer digits, a test that
    // depends on truncation could give another count.
    return oneBloc(
        QStringLiteral(R"({"name":"v","type":"%1","scaling":%2})").arg(type).arg(scaling, 0, 'g', 17).toUtf8());
}

// Puts the metatype name beside the value, so that 5(uint) and 5(int) are different strings.
// Comparing logged events thereby checks the type a signal carries as well as its value.
QString show(const QVariant &value)
{
    return QStringLiteral("%1(%2)").arg(value.toString(), QString::fromLatin1(value.typeName()));
}

// Records the model's three signals in the order they come.
class SignalLog
{
public:
    // The lambdas capture this log while the connections last as long as the model, so the log
    // must still exist whenever the model emits. Declare it after the model and in the same scope,
    // and do not copy it: the connections would go on filling the first object.
    explicit SignalLog(AppTalvekProtocol &model)
    {
        // The three signals are told apart by the first word of the entry: "item" for
        // itemValueChanged, "data" for dataChanged on a whole item, "part" for dataChanged on a
        // piece of a bit field. One shared list keeps their relative order, which separate lists
        // would lose.
        QObject::connect(&model, &AppTalvekProtocol::itemValueChanged, &model,
                         [this](uchar, uchar, const QString &name, const QVariant &v) {
                             events << QStringLiteral("item %1 %2").arg(name, show(v));
                         });
        // dataChanged has two signatures, so qOverload with the full argument list is needed to
        // choose one; the plain member pointer would be ambiguous.
        QObject::connect(&model, qOverload<uchar, uchar, QString, QVariant>(&AppTalvekProtocol::dataChanged), &model,
                         [this](uchar, uchar, const QString &name, const QVariant &v) {
                             events << QStringLiteral("data %1 %2").arg(name, show(v));
                         });
        QObject::connect(&model, qOverload<uchar, uchar, QString, QString, QVariant>(&AppTalvekProtocol::dataChanged),
                         &model, [this](uchar, uchar, const QString &item, const QString &sub, const QVariant &v) {
                             events << QStringLiteral("part %1 %2 %3").arg(item, sub, show(v));
                         });
    }
    QStringList events;
};

} // namespace

class tst_AppTalvekProtocol : public QObject
{
    Q_OBJECT

private:
    // Writes the text to a new file and runs it through parseProtocolFile, so that tests with
    // generated descriptions take the same path as real files. Returns false both when the file
    // can't be written and when the parser refuses it; tests that expect a refusal therefore also
    // check the warning.
    bool load(AppTalvekProtocol &model, const QByteArray &json)
    {
        // The counter gives each load its own file name: d0.json, d1.json and so on. It also keeps
        // the name absent.json free for the test that needs a file that does not exist.
        const QString path = m_dir.filePath(QStringLiteral("d%1.json").arg(m_files++));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
            return false;
        // Closing flushes QFile's buffer. Parsing before this could read an empty or partial file,
        // because the parser opens the path by itself.
        file.close();
        return model.parseProtocolFile(path);
    }

    // Lives as long as the test object, so files written by one test stay on disk until the run
    // ends, when QTemporaryDir removes them.
    QTemporaryDir m_dir;
    int m_files = 0;

private Q_SLOTS:
    // Qt Test calls private slots as test functions and pairs a slot with the one of the same name
    // ending in "_data". A renamed test must keep that pairing, or it runs without its table and
    // QFETCH fails.
    void normalizeTypeName_data();
    void normalizeTypeName();
    void classCodeAndId_data();
    void classCodeAndId();
    void refusedFiles_data();
    void refusedFiles();
    void itemFields();
    void bitLists_data();
    void bitLists();
    void layout_data();
    void layout();
    void dynamicArrays();
    void requestBlocFromFile();
    void findBloc();
    void requestBlocOnDemand();
    void classWithoutBlocs();
    void loadsMergeAndReplace();
    void propertyNames();

    void encodeExamples_data();
    void encodeExamples();
    void encodeValuesArgument();
    void encodeNumeric_data();
    void encodeNumeric();
    void encodeOverlappingStrings();
    void encodeRefusesLongBody();
    void encodeUnknownBloc();
    void decodeExamples();
    void decodeTypes_data();
    void decodeTypes();
    void decodeSharedNames();
    void decodedMapHeldByCaller();
    void applyBlocPayload();
    void applyReachesItemsAsWritesByName();
    void applyWhileReceiverReloads();

    void writeItem_data();
    void writeItem();
    void wideRangeIsReadOnly();
    void readItem_data();
    void readItem();
    void writeByNames();
};

// Aliases are matched without regard to case and with blanks around them removed. The size column
// holds bytes, with two special values: -1 for String, whose length varies, and 0 for a type the
// model does not know.
void tst_AppTalvekProtocol::normalizeTypeName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical");
    QTest::addColumn<int>("size");

    QTest::newRow("uint16 with blanks") << " uint16 "
                                        << "UInt16" << 2;
    QTest::newRow("U16") << "U16"
                         << "UInt16" << 2;
    QTest::newRow("UInt16") << "UInt16"
                            << "UInt16" << 2;
    QTest::newRow("Uint8") << "Uint8"
                           << "UInt8" << 1;
    QTest::newRow("byte") << "byte"
                          << "UInt8" << 1;
    QTest::newRow("char") << "Char"
                          << "Int8" << 1;
    QTest::newRow("i32") << "i32"
                         << "Int32" << 4;
    QTest::newRow("u64") << "u64"
                         << "UInt64" << 8;
    QTest::newRow("I64") << "I64"
                         << "Int64" << 8;
    QTest::newRow("Float") << "Float"
                           << "Float32" << 4;
    QTest::newRow("f32") << "f32"
                         << "Float32" << 4;
    QTest::newRow("BIT") << "BIT"
                         << "BitField8" << 1;
    QTest::newRow("bits") << "bits"
                          << "BitField8" << 1;
    QTest::newRow("BitField") << "BitField"
                              << "BitField8" << 1;
    QTest::newRow("bf16") << "bf16"
                          << "BitField16" << 2;
    QTest::newRow("bitfield24") << "bitfield24"
                                << "BitField24" << 3;
    QTest::newRow("BF32") << "BF32"
                          << "BitField32" << 4;
    QTest::newRow("str") << "str"
                         << "String" << -1;
    // An unknown type is trimmed but otherwise kept as written. "Double" is not an alias of a
    // float type here: it gets size 0, and the layout and decode tests rely on that.
    QTest::newRow("Double stays") << " Double "
                                  << "Double" << 0;
    QTest::newRow("empty") << ""
                           << "" << 0;
}

void tst_AppTalvekProtocol::normalizeTypeName()
{
    QFETCH(QString, text);
    QFETCH(QString, canonical);
    QFETCH(int, size);
    QCOMPARE(AppTalvekProtocol::normalizeTypeName(text), canonical);
    // The size is asked for the canonical name, not for the text, so this checks that the two
    // functions agree on spelling.
    QCOMPARE(AppTalvekProtocol::typeSize(canonical), size);
}

// Class codes and ids treat out-of-range numbers differently. A class code outside a byte becomes
// 0, while an id keeps its low byte: 0x1FF gives 0xFF, and 513, which is 0x201, gives 1. Values
// that cannot be read as a number give 0 for both.
void tst_AppTalvekProtocol::classCodeAndId_data()
{
    QTest::addColumn<QByteArray>("classCode");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<int>("expectedCode");
    QTest::addColumn<int>("expectedId");

    QTest::newRow("numbers") << QByteArray(R"("classCode":25,)") << QByteArray(R"("id":7,)") << 25 << 7;
    QTest::newRow("hex text") << QByteArray(R"("classCode":"0x19",)") << QByteArray(R"("id":"0X09",)") << 25 << 9;
    QTest::newRow("decimal text") << QByteArray(R"("classCode":"33",)") << QByteArray(R"("id":"128",)") << 33 << 128;
    QTest::newRow("code 300, id low byte")
        << QByteArray(R"("classCode":300,)") << QByteArray(R"("id":"0x1FF",)") << 0 << 0xFF;
    QTest::newRow("code -1, id 513") << QByteArray(R"("classCode":-1,)") << QByteArray(R"("id":513,)") << 0 << 1;
    QTest::newRow("code text abc, id true")
        << QByteArray(R"("classCode":"abc",)") << QByteArray(R"("id":true,)") << 0 << 0;
    QTest::newRow("code text -1, id text abc")
        << QByteArray(R"("classCode":"-1",)") << QByteArray(R"("id":"abc",)") << 0 << 0;
    // An empty fragment leaves the key out of the JSON altogether, since the fragments carry their
    // own quotes, name and trailing comma. That is how the rows for missing keys are made.
    QTest::newRow("code object, id missing") << QByteArray(R"("classCode":{},)") << QByteArray() << 0 << 0;
    QTest::newRow("code missing") << QByteArray() << QByteArray(R"("id":"0x41",)") << 0 << 0x41;
}

void tst_AppTalvekProtocol::classCodeAndId()
{
    QFETCH(QByteArray, classCode);
    QFETCH(QByteArray, id);
    QFETCH(int, expectedCode);
    QFETCH(int, expectedId);

    AppTalvekProtocol model;
    // The class is named " Cam " with blanks to check that class names are trimmed on load; the
    // name expected below is "Cam". The bloc sits under "Status", so the code and id rules are
    // checked there too and not just for commands.
    const QByteArray json = R"({"protocol":{"classes":{" Cam ":{)" + classCode + R"("Status":{"Blk":{)" + id
                            + R"("item":[]}}}}}})";
    QVERIFY(load(model, json));
    QCOMPARE(model.className(uchar(expectedCode)), QStringLiteral("Cam"));
    // Looking the bloc up by the expected numbers checks the index key, and the comparisons of
    // classCode and id below check the fields stored in the bloc. Both must follow the same
    // conversion, or lookups and encoded headers would disagree.
    const BlocDescription *bloc = model.blocByCode(uchar(expectedCode), uchar(expectedId));
    QVERIFY(bloc);
    QCOMPARE(bloc->name, QStringLiteral("Blk"));
    QCOMPARE(int(bloc->classCode), expectedCode);
    QCOMPARE(int(bloc->id), expectedId);
    QCOMPARE(model.blocs().size(), 1);
}

// The message column holds the start of the expected warning, since the parser may append details
// such as a path. An empty JSON text is a marker for the row that parses a path with no file
// behind it.
void tst_AppTalvekProtocol::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing file") << QByteArray() << "[AppTalvekProtocol] Cannot open file:";
    QTest::newRow("not JSON") << QByteArray("{\"protocol\": ") << "[AppTalvekProtocol] JSON parse error:";
    // An array is valid JSON, but a description needs an object at its root; both cases share the
    // parse error message.
    QTest::newRow("array root") << QByteArray("[1, 2]") << "[AppTalvekProtocol] JSON parse error:";
    QTest::newRow("no protocol") << QByteArray(R"({"classes":{}})") << "[AppTalvekProtocol] Missing 'protocol' object.";
    QTest::newRow("protocol is text") << QByteArray(R"({"protocol":"x"})")
                                      << "[AppTalvekProtocol] Missing 'protocol' object.";
    QTest::newRow("no classes") << QByteArray(R"({"protocol":{"name":"x"}})")
                                << "[AppTalvekProtocol] Missing 'classes' object inside 'protocol'.";
    QTest::newRow("classes is an array") << QByteArray(R"({"protocol":{"classes":[{"classCode":1}]}})")
                                         << "[AppTalvekProtocol] Missing 'classes' object inside 'protocol'.";
}

void tst_AppTalvekProtocol::refusedFiles()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);

    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kZephral));
    // This is a copy, so it keeps the state from before the refused load even if that load changed
    // the model's own map.
    const auto before = model.blocs();
    // Gives the model a value that a partial reload would wipe. Comparing bloc keys alone would
    // miss a parser that rebuilds the same blocs and loses what was stored in them.
    QVERIFY(model.setItemValue(0, 0x01, QStringLiteral("Azi"), 12.5));

    LogCapture log;
    const bool ok = json.isEmpty() ? model.parseProtocolFile(m_dir.filePath(QStringLiteral("absent.json")))
                                   : load(model, json);
    QVERIFY(!ok);
    // Exactly one warning is expected, so a parser that reports an error and then goes on to
    // complain about its consequences fails here.
    QCOMPARE(log.messages(QtWarningMsg).size(), 1);
    QVERIFY2(log.messages(QtWarningMsg).first().startsWith(message), qPrintable(log.messages().join('\n')));
    // A refused file leaves the model as it was, values included.
    QCOMPARE(model.blocs().keys(), before.keys());
    QCOMPARE(model.itemValue(0, 0x01, QStringLiteral("Azi")), QVariant(12.5));
}

// Checks how item fields are read: texts are trimmed, numbers may come as JSON numbers or as text,
// and unreadable numbers fall back to defaults. The three items take 2, 2 and 1 bytes, so their
// offsets are 3, 5 and 7.
void tst_AppTalvekProtocol::itemFields()
{
    AppTalvekProtocol model;
    QVERIFY(load(model, oneBloc(R"(
        {"name":"  Rate ","type":" i16 ","description":" Azimuth rate ","unit":" °/s ","scaling":"1e-2",
         "min":"-120","max":120.5,"offset":"N+4"},
        {"name":"Gain","type":"UInt16","scaling":"abc","min":"low","offset":42},
        {"name":"Mask","type":"UInt8","bit":[{"name":"x","size":1}]})")));

    const BlocDescription *bloc = model.blocByCode(7, 1);
    QVERIFY(bloc);
    QCOMPARE(bloc->items.size(), 3);
    const ItemDescription &rate = bloc->items.at(0);
    QCOMPARE(rate.name, QStringLiteral("Rate"));
    QCOMPARE(rate.type, QStringLiteral("Int16"));
    QCOMPARE(rate.description, QStringLiteral("Azimuth rate"));
    QCOMPARE(rate.unit, QStringLiteral("°/s"));
    QCOMPARE(rate.scaling, 0.01);
    QCOMPARE(rate.minValue, -120.0);
    QCOMPARE(rate.maxValue, 120.5);
    // "N+" survives as the N value only; the layout owns the offset.
    QCOMPARE(rate.offsetNValue, 4);
    QCOMPARE(rate.offsetIsNPlus, false);
    // Offsets count from the start of the frame, so the first item lies at 3, after the length,
    // class and id bytes.
    QCOMPARE(rate.offset, 3u);
    QVERIFY(!rate.value.isValid());

    const ItemDescription &gain = bloc->items.at(1);
    // "abc" is no number, so scaling falls back to 1. The limits fall back to -1e9 and 1e9, here
    // once for an unreadable text and once for a missing key.
    QCOMPARE(gain.scaling, 1.0);
    QCOMPARE(gain.minValue, -1e9);
    QCOMPARE(gain.maxValue, 1e9);
    // The description asks for offset 42, yet the item lands right behind the two bytes of Rate: 3
    // + 2 = 5.
    QCOMPARE(gain.offset, 5u);
    QCOMPARE(gain.offsetNValue, 0);

    // Bits are read for bit fields only.
    const ItemDescription &mask = bloc->items.at(2);
    QVERIFY(!mask.isBitField);
    QVERIFY(mask.bitsSingle.isEmpty());
    // fixedSize counts the class and id bytes but not the length byte: 2 + 2 + 2 + 1 = 7. It
    // equals the length byte of a frame with this bloc.
    QCOMPARE(bloc->fixedSize, 7u);
}

// Bit positions come from adding up the sizes in the order of declaration. An entry of one bit
// goes to the list of singles, a larger one to the ranges, and the expected texts read name@bit or
// name@first-last.
void tst_AppTalvekProtocol::bitLists_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QStringList>("singles");
    QTest::addColumn<QStringList>("ranges");

    // Traced through 16 bits: a takes bit 0, b takes 1 to 12, and c asks for 13 to 20 but is cut
    // at 15. Nothing is left for d, which is dropped and not placed beyond the field.
    QTest::newRow("sizes 1, 12, 8 and a fourth in 16 bits")
        << QByteArray(R"({"name":"F","type":"BitField16","bit":[{"name":"a","size":1},{"name":"b","size":12},
                         {"name":"c","size":8},{"name":"d","size":1}]})")
        << QStringList {"a@0"} << QStringList {"b@1-12", "c@13-15"};
    // Zero, negative, unreadable and missing sizes count as one bit, so the entry still moves the
    // position on and the bits after it stay where the description puts them.
    QTest::newRow("unusable sizes take one bit")
        << QByteArray(R"({"name":"F","type":"BIT","bit":[{"name":"z","size":0},{"name":"m","size":"-2"},
                         {"name":"x","size":"x"},{"name":"n"}]})")
        << QStringList {"z@0", "m@1", "x@2", "n@3"} << QStringList {};
    // Text sizes follow C notation: "0x3" is 3 and "010" is octal 8, so o covers bits 3 to 10. The
    // "num" of an entry does not move it.
    QTest::newRow("C notation sizes, num ignored")
        << QByteArray(R"({"name":"F","type":"bf16","bit":[{"name":"h","size":"0x3","num":9},{"name":"o","size":"010"},
                         {"name":"r","size":2.0}]})")
        << QStringList {} << QStringList {"h@0-2", "o@3-10", "r@11-12"};
    // A lone object is accepted where a list is usual. The name keeps its blanks, unlike the names
    // of classes and items.
    QTest::newRow("one object, names as written")
        << QByteArray(R"({"name":"F","type":"BitField8","bit":{"name":" sp ","size":3}})") << QStringList {}
        << QStringList {" sp @0-2"};
    // Entries that are not objects take no bits, while an entry with an empty name still takes its
    // bit. hi asks for bits 17 to 25 and is cut at 23, the last bit of the field.
    QTest::newRow("24 bits, non-objects skipped")
        << QByteArray(R"({"name":"F","type":"BF24","bit":[3,{"name":"lo","size":16},"x",{"name":"","size":1},
                         {"name":"hi","size":9}]})")
        << QStringList {"@16"} << QStringList {"lo@0-15", "hi@17-23"};
}

void tst_AppTalvekProtocol::bitLists()
{
    QFETCH(QByteArray, item);
    QFETCH(QStringList, singles);
    QFETCH(QStringList, ranges);

    AppTalvekProtocol model;
    QVERIFY(load(model, oneBloc(item)));
    const BlocDescription *bloc = model.blocByCode(7, 1);
    QVERIFY(bloc);
    const ItemDescription &field = bloc->items.first();
    QVERIFY(field.isBitField);
    QStringList gotSingles;
    for (const BitDescription &bit : field.bitsSingle)
        gotSingles << QStringLiteral("%1@%2").arg(bit.name).arg(bit.num);
    QStringList gotRanges;
    for (const BitRangeDescription &range : field.bitsRange)
        gotRanges << QStringLiteral("%1@%2-%3").arg(range.name).arg(range.first).arg(range.last);
    QCOMPARE(gotSingles, singles);
    QCOMPARE(gotRanges, ranges);
}

// For a bloc of fixed size, fixedSize is 2 plus the bytes of its items and minSize stays 0. For a
// variable one it is the other way round: fixedSize is 0 and minSize is 2 plus the bytes of the
// fixed items.
void tst_AppTalvekProtocol::layout_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QList<uint>>("offsets");
    QTest::addColumn<bool>("variable");
    QTest::addColumn<uint>("minSize");
    QTest::addColumn<uint>("fixedSize");
    QTest::addColumn<QStringList>("warnedItems");

    QTest::newRow("UInt8 UInt16 Int32") << QByteArray(R"({"name":"a","type":"UInt8"},{"name":"b","type":"UInt16"},
                                                       {"name":"c","type":"Int32"})")
                                        << QList<uint> {3, 4, 6} << false << 0u << 9u << QStringList {};
    QTest::newRow("no items") << QByteArray() << QList<uint> {} << false << 0u << 2u << QStringList {};
    // A variable item moves the offset by nothing, since its length is unknown at load time. The
    // number after it gets the same offset 3 and a warning, because the two would share bytes on
    // the wire.
    QTest::newRow("String then UInt16") << QByteArray(R"({"name":"s","type":"String"},{"name":"n","type":"UInt16"})")
                                        << QList<uint> {3, 3} << true << 4u << 0u << QStringList {"n"};
    QTest::newRow("unknown type takes no bytes")
        << QByteArray(R"({"name":"d","type":"Double"},{"name":"u","type":"UInt8"})") << QList<uint> {3, 3} << false
        << 0u << 3u << QStringList {};
    QTest::newRow("three strings") << QByteArray(R"({"name":"a","type":"str"},{"name":"b","type":"String"},
                                                  {"name":"c","type":"STRING"})")
                                   << QList<uint> {3, 3, 3} << true << 2u << 0u << QStringList {"b", "c"};
    // Traced: id at 3, url at 4, rate also at 4, fps at 4 + 4 = 8. minSize is 2 + 1 + 4 + 1 = 8.
    // Both items behind the string are warned about, not just the first.
    QTest::newRow("fixed, string, fixed")
        << QByteArray(R"({"name":"id","type":"U8"},{"name":"url","type":"String"},{"name":"rate","type":"U32"},
                        {"name":"fps","type":"U8"})")
        << QList<uint> {3, 4, 4, 8} << true << 8u << 0u << QStringList {"rate", "fps"};
}

void tst_AppTalvekProtocol::layout()
{
    QFETCH(QByteArray, items);
    QFETCH(QList<uint>, offsets);
    QFETCH(bool, variable);
    QFETCH(uint, minSize);
    QFETCH(uint, fixedSize);
    QFETCH(QStringList, warnedItems);

    // The capture has to exist before the load, because the layout warnings are issued while the
    // file is parsed.
    LogCapture log;
    AppTalvekProtocol model;
    QVERIFY(load(model, oneBloc(items)));
    const BlocDescription *bloc = model.blocByCode(7, 1);
    QVERIFY(bloc);
    QList<uint> got;
    for (const ItemDescription &item : bloc->items)
        got << item.offset;
    QCOMPARE(got, offsets);
    QCOMPARE(bloc->variableSize, variable);
    QCOMPARE(bloc->minSize, minSize);
    QCOMPARE(bloc->fixedSize, fixedSize);

    QStringList expected;
    for (const QString &item : warnedItems) {
        // The full French text is compared, in the order of the items, so a row without warned
        // items also proves that the layout stayed silent.
        expected << QStringLiteral(
                        "[autoLayoutBloc] champ après un champ variable: %1 dans bloc B - placer les "
                        "champs variables en dernier.")
                        .arg(item);
    }
    QCOMPARE(log.messages(QtWarningMsg), expected);
}

// A pair of UInt8 items named name(0) and name(N-1) describes an array of bytes of unknown length.
// The model replaces the pair with one item and moves it behind the others, so that fixed items
// keep offsets that can be known in advance.
void tst_AppTalvekProtocol::dynamicArrays()
{
    AppTalvekProtocol model;
    LogCapture log;
    // The "json" delimiter is needed because names such as data(0) put a closing parenthesis right
    // before a quote, which would end a plain raw string. The pair for data also differs in case
    // and blanks, to check that the halves are still matched.
    const QByteArray items = R"json(
        {"name":"data(0)","type":"U8"},{"name":"x","type":"UInt16"},{"name":" DATA (N-1)","type":"uint8"},
        {"name":"y","type":"Int8"},{"name":"k(0)","type":"UInt8"},{"name":"k(N-1)","type":"UInt16"},
        {"name":"p(0)","type":"UInt8"},{"name":"p(N-1)","type":"UInt8"})json";
    QVERIFY(load(model, oneBloc(items)));
    const BlocDescription *bloc = model.blocByCode(7, 1);
    QVERIFY(bloc);

    // k(N-1) is no UInt8, so k stays as declared; data and p become arrays at the end.
    QStringList names;
    for (const ItemDescription &item : bloc->items)
        names << item.name;
    QCOMPARE(names, (QStringList {"x", "y", "k(0)", "k(N-1)", "data", "p"}));

    const ItemDescription &data = bloc->items.at(4);
    QVERIFY(data.isDynamicArray);
    QCOMPARE(data.type, QStringLiteral("UInt8"));
    // elementType has a spelling of its own, which differs from the canonical type name in one
    // capital; both are compared exactly.
    QCOMPARE(data.elementType, QStringLiteral("Uint8"));
    QCOMPARE(data.description, QStringLiteral("Dynamic array of data"));
    QCOMPARE(data.scaling, 1.0);
    QVERIFY(data.unit.isEmpty());
    // The fixed items x, y, k(0) and k(N-1) take 2 + 1 + 1 + 2 = 6 bytes, so the arrays begin at 3
    // + 6 = 9, and minSize is 2 + 6 = 8.
    QCOMPARE(data.offset, 9u);
    QCOMPARE(bloc->items.at(5).offset, 9u);
    QVERIFY(bloc->variableSize);
    QCOMPARE(bloc->minSize, 8u);
    // The second array follows a variable item.
    QCOMPARE(log.count(QStringLiteral("champ après un champ variable: p dans bloc B")), 1);

    // On the wire an array is the bytes from its offset to the end of the bloc.
    QVERIFY(model.setItemValue(7, 1, QStringLiteral("data"), QStringLiteral("0a0B0c")));
    // The unset fixed items go out as zeros, and p, which shares the offset of data but has no
    // value, adds nothing. The length is 2 + 6 + 3 = 11, or 0B.
    QCOMPARE(model.encodeBloc(7, 1), hex("0B0701 0000 00 00 0000 0A0B0C"));
    QCOMPARE(model.decodeBloc(7, 1, hex("0100 02 03 0400 FFEE")).value(QStringLiteral("data")), QVariant(hex("FFEE")));
}

// A bloc whose name reads "reqcmd", ignoring case and outer blanks, is treated as a request bloc
// whatever its id. Its declared items are dropped for one variable item, REQID, while its name, id
// and description are kept from the file.
void tst_AppTalvekProtocol::requestBlocFromFile()
{
    AppTalvekProtocol model;
    QVERIFY(load(model, R"({"protocol":{"classes":{"T":{"classCode":3,"Commands":{
        " ReqCmd ":{"id":"0x41","description":" mine ","item":[{"name":"a","type":"UInt32"}]}}}}}})"));
    const BlocDescription *bloc = model.blocByCode(3, 0x41);
    QVERIFY(bloc);
    QCOMPARE(bloc->name, QStringLiteral(" ReqCmd "));
    QCOMPARE(bloc->description, QStringLiteral("mine"));
    QCOMPARE(bloc->items.size(), 1);
    const ItemDescription &req = bloc->items.first();
    QCOMPARE(req.name, QStringLiteral("REQID"));
    QCOMPARE(req.description, QStringLiteral("Requested bloc ID"));
    QVERIFY(req.isDynamicArray);
    QVERIFY(req.type.isEmpty());
    QCOMPARE(req.offset, 3u);
    QVERIFY(bloc->variableSize);
    QCOMPARE(bloc->minSize, 2u);
    // The "reqcmd" of findBloc is always id 0x40, not this one.
    QCOMPARE(model.findBloc(QStringLiteral("T"), QStringLiteral("reqcmd"), QString())->id, uchar(0x40));
}

void tst_AppTalvekProtocol::findBloc()
{
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kOstrel));

    // 99 is a marker that no lookup here would return, so the checks show whether the output
    // arguments were written.
    uchar code = 99;
    uchar id = 99;
    BlocDescription *velocity = model.findBloc(QStringLiteral(" GENPAYLOAD "), QStringLiteral("velocity"), QString(),
                                               &code, &id);
    QVERIFY(velocity);
    QCOMPARE(velocity->name, QStringLiteral("VELOCITY"));
    QCOMPARE(code, uchar(0));
    QCOMPARE(id, uchar(1));
    // Comparing pointers shows that findBloc returns the indexed bloc itself and not a copy.
    // Changes made through the pointer therefore reach later encodes and decodes.
    QCOMPARE(velocity, model.blocByCode(0, 1));

    QVERIFY(model.findBloc(QStringLiteral("genpayload"), QStringLiteral("VELOCITY"), QStringLiteral(" Commands ")));
    // The kind is a filter: VELOCITY is a command, so asking for it under "Status" fails, and an
    // unknown kind matches nothing instead of being ignored.
    QVERIFY(!model.findBloc(QStringLiteral("GENPAYLOAD"), QStringLiteral("VELOCITY"), QStringLiteral("Status")));
    QVERIFY(!model.findBloc(QStringLiteral("GENPAYLOAD"), QStringLiteral("VELOCITY"), QStringLiteral("other")));
    // Without a kind, commands come before status blocs of the same name.
    QCOMPARE(model.findBloc(QStringLiteral("PARAM"), QStringLiteral("parameters2"), QString())->id, uchar(0x01));
    QCOMPARE(model.findBloc(QStringLiteral("PARAM"), QStringLiteral("parameters2"), QStringLiteral("status"))->id,
             uchar(0x81));

    code = 99;
    QVERIFY(!model.findBloc(QStringLiteral("NOPE"), QStringLiteral("VELOCITY"), QString(), &code, &id));
    // A failed lookup leaves the output arguments alone, so a caller must test the returned
    // pointer before using code or id.
    QCOMPARE(code, uchar(99));

    // Unknown codes give a made-up name with the number in decimal, which lets callers print a
    // name without checking first. 200 becomes bloc_200.
    QCOMPARE(model.className(7), QStringLiteral("device_7"));
    QCOMPARE(model.className(97), QStringLiteral("BRELDAN"));
    QCOMPARE(model.blocName(0, 200), QStringLiteral("bloc_200"));
    QCOMPARE(model.blocName(0, 0x91), QStringLiteral("STATUS2"));
}

// The request bloc, id 0x40, need not be declared. findBloc makes it on first use, and does so
// even for an unknown class name, in which case it goes to class code 0.
void tst_AppTalvekProtocol::requestBlocOnDemand()
{
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kZephral));
    const int before = model.blocs().size();

    uchar code = 99;
    uchar id = 0;
    BlocDescription *first = model.findBloc(QStringLiteral("NOPE"), QStringLiteral(" REQCMD "), QString(), &code, &id);
    QVERIFY(first);
    QCOMPARE(code, uchar(0));
    QCOMPARE(id, uchar(0x40));
    QCOMPARE(first->name, QStringLiteral("REQCMD"));
    QCOMPARE(first->description, QStringLiteral("Request one or more bloc IDs"));
    QCOMPARE(first->minSize, 2u);
    QCOMPARE(first->fixedSize, 0u);
    QCOMPARE(model.blocs().size(), before + 1);
    // The second lookup must find the bloc made by the first. Making another would change the
    // count and throw away a REQID value already stored in it.
    QCOMPARE(model.findBloc(QStringLiteral("NOPE"), QStringLiteral("reqcmd"), QString()), first);
    QCOMPARE(model.blocs().size(), before + 1);

    // Encoding bloc 0x40 of a class makes its request bloc, which findBloc
    // then returns by the class's name.
    QVERIFY(!model.blocByCode(5, 0x40));
    // Without a value, REQID goes out as one zero byte and not as an empty body, so the length is
    // 2 + 1 = 3.
    QCOMPARE(model.encodeBloc(5, 0x40), hex("03054000"));
    BlocDescription *made = model.blocByCode(5, 0x40);
    QVERIFY(made);
    QCOMPARE(model.findBloc(QStringLiteral("IRCAM"), QStringLiteral("reqcmd"), QString()), made);

    // The request the link sends while it looks for its payload.
    QVERIFY(model.setItemValue(0, 0x40, QStringLiteral("REQID"), QStringLiteral("80")));
    QCOMPARE(model.encodeBloc(0, 0x40), hex("03004080"));
}

// Entries of the wrong JSON kind are skipped one by one instead of failing the load: "Skip" is a
// number, the "Commands" of "Odd" is an array, and its status entry a is a number. A class without
// blocs still gets its name registered.
void tst_AppTalvekProtocol::classWithoutBlocs()
{
    AppTalvekProtocol model;
    QVERIFY(load(model, R"({"protocol":{"classes":{"Empty":{"classCode":12},"Skip":5,
        "Odd":{"classCode":13,"Commands":[1],"Status":{"a":3,"b":[{"id":1},2,{"id":2}]}}}}})"));
    QCOMPARE(model.className(12), QStringLiteral("Empty"));
    QCOMPARE(model.className(13), QStringLiteral("Odd"));
    QVERIFY(!model.findBloc(QStringLiteral("Empty"), QStringLiteral("x"), QString()));
    // An array declares several blocs under one name; the last read is indexed.
    QCOMPARE(model.blocs().keys(), (QList<quint16> {13 * 256 + 1, 13 * 256 + 2}));
    QCOMPARE(model.findBloc(QStringLiteral("Odd"), QStringLiteral("b"), QString())->id, uchar(2));
}

// Loading a second file adds its classes to those already there, and blocs with a known key are
// replaced. Seeing codes of both descriptions in one model is what proves the merge.
void tst_AppTalvekProtocol::loadsMergeAndReplace()
{
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kKandrel));
    QVERIFY(model.parseProtocolFile(kOstrel));
    QSet<int> codes;
    // Shifting the key right by 8 leaves the class code, so several blocs of a class collapse to
    // one entry in the set.
    for (quint16 key : model.blocs().keys())
        codes.insert(key >> 8);
    QCOMPARE(codes, (QSet<int> {0, 1, 2, 16, 25, 32, 33, 49, 50, 80, 97}));
    for (int code : codes)
        QVERIFY(!model.className(uchar(code)).startsWith(QLatin1String("device_")));

    // Reading a description again changes nothing but the values.
    QVERIFY(model.setItemValue(0, 0x01, QStringLiteral("Azi"), 3.0));
    const int count = model.blocs().size();
    QVERIFY(model.parseProtocolFile(kOstrel));
    QCOMPARE(model.blocs().size(), count);
    bool ok = false;
    // The value is gone, yet ok is true: ok says that the item exists, not that it has a value.
    // Callers have to check both.
    QVERIFY(!model.itemValue(0, 0x01, QStringLiteral("Azi"), &ok).isValid());
    QVERIFY(ok);
}

// Names come in the order of declaration, with the parts of a bit field right behind the field as
// "Field.part". These are the same names that setItemValue and itemValue accept.
void tst_AppTalvekProtocol::propertyNames()
{
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kKandrel));
    const QStringList cameras {"Camera0", "Camera1", "Camera2", "Camera3", "Camera4", "Camera5", "Camera6", "Camera7"};
    QStringList withBits {"ActivatedMode",
                          "ActivatedMode.FollowMeEnabled",
                          "ActivatedMode.StabilizationEnabled",
                          "ActivatedMode.DetectionEnabled",
                          "ActivatedMode.HasTracker",
                          "ActivatedMode.FollowMeMode",
                          "MainCamId",
                          "FollowCamId",
                          "DetectionCamId",
                          "StabCamId",
                          "DetectionCamMask"};
    for (const QString &camera : cameras)
        withBits << "DetectionCamMask." + camera;
    withBits << "StabCameraEnabled";
    for (const QString &camera : cameras)
        withBits << "StabCameraEnabled." + camera;
    withBits << "NumTrackers";
    QCOMPARE(model.propertyNames(25, 0x80, true), withBits);
    QCOMPARE(model.propertyNames(25, 0x80, false),
             (QStringList {"ActivatedMode", "MainCamId", "FollowCamId", "DetectionCamId", "StabCamId",
                           "DetectionCamMask", "StabCameraEnabled", "NumTrackers"}));
    // An unknown bloc gives an empty list, the same answer as a bloc without items would.
    QVERIFY(model.propertyNames(25, 0x7F, true).isEmpty());
}

// Each row gives the whole frame. A scaled item is divided by its scaling and the fraction is cut
// off; items without a value go out as zeros.
void tst_AppTalvekProtocol::encodeExamples_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("classCode");
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QByteArray>("expected");

    // Traced: 10 / 0.00478992716729368 is about 2087.7, cut to 2087, which is 0x0827 and goes out
    // as 27 08. -5 gives -1043, or FBED. 1.5 / 0.01 is 150, or 0096. Seven bytes of items and 2
    // for class and id make the length 09.
    QTest::newRow("VELOCITY") << kOstrel << 0 << 0x01
                              << QVariantMap {{"Azi", 10}, {"Ele", -5}, {"Timeout Az", 1.5}, {"Flag", 5}}
                              << hex("09 00 01 2708 EDFB 9600 05");
    // In doubles, 0.29 / 0.01 comes out just below 29, so cutting the fraction gives 28, or 1C.
    // Changing the encoder to rounding would break this row and alter the bytes on the wire.
    QTest::newRow("0.29 s truncates to 28")
        << kOstrel << 0 << 0x01 << QVariantMap {{"Timeout Az", 0.29}} << hex("09 00 01 0000 0000 1C00 00");
    // The floats are IEEE single precision, low byte first: 1.5 is 3FC00000. The text ends the
    // frame without a terminator or a length of its own; the length byte 16 hex, 2 + 1 + 4 * 4 + 3
    // = 22, is what marks its end.
    QTest::newRow("AddTracker") << kKandrel << 25 << 0x01
                                << QVariantMap {{"CamId", 2},     {"TrackingPosX", 1.5}, {"TrackingPosY", 2.5},
                                                {"roiWidth", 10}, {"roiHeight", 20},     {"AlgoName", "KCF"}}
                                << hex("16 19 01 02 0000C03F 00002040 00002041 0000A041 4B4346");
    QTest::newRow("NUC without items") << kZephral << 0 << 0x05 << QVariantMap {} << hex("02 00 05");
    QTest::newRow("request 8081") << kOstrel << 0 << 0x40 << QVariantMap {{"REQID", "8081"}} << hex("04 00 40 8081");
    QTest::newRow("empty request") << kOstrel << 0 << 0x40 << QVariantMap {} << hex("03 00 40 00");
    QTest::newRow("AUTO OUTPUT") << kOstrel << 0 << 0x3F << QVariantMap {{"REQCLASS", 0}, {"REQID", 0x91}, {"REQ", 0.1}}
                                 << hex("06 00 3F 00 91 6400");
    // 1234.565 goes out as 123456, or 0001E240, in hundredths; the remaining half count is dropped
    // and not rounded up.
    QTest::newRow("LRFRESULT") << kZephral << 4 << 0x80 << QVariantMap {{"captureStamp", 7}, {"distance", 1234.565}}
                               << hex("07 04 80 07 40E20100");
}

void tst_AppTalvekProtocol::encodeExamples()
{
    QFETCH(QString, description);
    QFETCH(int, classCode);
    QFETCH(int, id);
    QFETCH(QVariantMap, values);
    QFETCH(QByteArray, expected);

    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(description));
    // For the rows on bloc 0x40 this also checks that setItemValue makes the request bloc, since
    // nothing has looked it up before the first write.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QVERIFY2(model.setItemValue(uchar(classCode), uchar(id), it.key(), it.value()), qPrintable(it.key()));
    // Comparing the hex texts instead of the raw bytes keeps a failure message readable.
    QCOMPARE(model.encodeBloc(uchar(classCode), uchar(id)).toHex(' '), expected.toHex(' '));
}

void tst_AppTalvekProtocol::encodeValuesArgument()
{
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kOstrel));
    QVERIFY(model.setItemValue(0, 0x01, QStringLiteral("Azi"), 10));
    QVERIFY(model.setItemValue(0, 0x01, QStringLiteral("Flag"), 1));
    // Values given to the encoder win over the stored ones, by exact name,
    // and are not stored.
    const QVariantMap values {{"Ele", -5}, {"Timeout Az", 1.5}, {"Flag", 5}, {"azi", 99}};
    // Azi is taken from the stored value, the other three from the argument. "azi" with a small
    // letter matches nothing here, although setItemValue ignores case; otherwise the first item
    // would carry 99 and not 10.
    QCOMPARE(model.encodeBloc(0, 0x01, values), hex("09 00 01 2708 EDFB 9600 05"));
    QCOMPARE(model.itemValue(0, 0x01, QStringLiteral("Flag")), QVariant(1));
}

// Covers the conversion from value to bytes for each kind of type. Values slightly out of range
// wrap as integers do, while NaN, infinities and very large values, for which a direct C++
// conversion is undefined, must give fixed results on every platform.
void tst_AppTalvekProtocol::encodeNumeric_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("scaling");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("expected");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    QTest::newRow("UInt16 -1") << "UInt16" << 1.0 << QVariant(-1) << hex("FFFF");
    // 300 is 0x12C, so the byte sent is 2C. Compare the 1e12 row below: there the result is FF
    // although the low byte of 1e12 is 00, so huge values are limited and not cut.
    QTest::newRow("UInt8 300 keeps its low byte") << "UInt8" << 1.0 << QVariant(300) << hex("2C");
    QTest::newRow("Int8 -2") << "Int8" << 1.0 << QVariant(-2) << hex("FE");
    // -12.39 / 0.1 is about -123.9. Cutting goes toward zero, which gives -123, or FF85; rounding
    // down would give -124.
    QTest::newRow("Int16 scaled, truncated") << "Int16" << 0.1 << QVariant(-12.39) << hex("85FF");
    QTest::newRow("Int32") << "Int32" << 1.0 << QVariant(-100000) << hex("6079FEFF");
    // 5e9 is 0x12A05F200. The top digit does not fit in 32 bits and is lost, leaving 2A05F200.
    QTest::newRow("UInt32 beyond 32 bits keeps low bytes") << "UInt32" << 1.0 << QVariant(5e9) << hex("00F2052A");
    // The value is 2 to the 63rd plus 2048, the next double above it. It lies beyond the signed
    // 64-bit range, so a conversion by way of a signed integer would lose it.
    QTest::newRow("UInt64 above 2^63") << "UInt64" << 1.0 << QVariant(9223372036854777856.0) << hex("0008000000000080");
    QTest::newRow("Int64") << "Int64" << 1.0 << QVariant(-2) << hex("FEFFFFFFFFFFFFFF");
    QTest::newRow("Float32") << "Float32" << 1.0 << QVariant(1.5) << hex("0000C03F");
    QTest::newRow("Float32 scaled") << "Float32" << 0.5 << QVariant(5) << hex("00002041");
    // Dividing by 0 would give infinity, so a scaling of 0 sends the value as it is.
    QTest::newRow("scaling 0 is not applied") << "UInt16" << 0.0 << QVariant(7) << hex("0700");
    QTest::newRow("text value") << "UInt16" << 1.0 << QVariant("258") << hex("0201");
    QTest::newRow("invalid value") << "UInt16" << 1.0 << QVariant() << hex("0000");
    QTest::newRow("BitField24") << "BitField24" << 1.0 << QVariant(0x123456) << hex("563412");
    // Bit fields skip the scaling: dividing 3 by 0.5 would give 6 and set other bits.
    QTest::newRow("BitField8 unscaled") << "BitField8" << 0.5 << QVariant(3) << hex("03");

    // What the undefined conversions become.
    QTest::newRow("NaN Int16") << "Int16" << 1.0 << QVariant(nan) << hex("0000");
    QTest::newRow("NaN UInt64") << "UInt64" << 1.0 << QVariant(nan) << hex("0000000000000000");
    QTest::newRow("+inf Int16") << "Int16" << 1.0 << QVariant(inf) << hex("FF7F");
    QTest::newRow("-inf Int16") << "Int16" << 1.0 << QVariant(-inf) << hex("0080");
    QTest::newRow("1e12 UInt8") << "UInt8" << 1.0 << QVariant(1e12) << hex("FF");
    QTest::newRow("-1e12 UInt8") << "UInt8" << 1.0 << QVariant(-1e12) << hex("00");
    QTest::newRow("3e9 Int32") << "Int32" << 1.0 << QVariant(3e9) << hex("FFFFFF7F");
    QTest::newRow("-3e9 Int32") << "Int32" << 1.0 << QVariant(-3e9) << hex("00000080");
    QTest::newRow("1e30 UInt32") << "UInt32" << 1.0 << QVariant(1e30) << hex("FFFFFFFF");
    QTest::newRow("-1e30 Int64") << "Int64" << 1.0 << QVariant(-1e30) << hex("0000000000000080");
    QTest::newRow("1e30 UInt64") << "UInt64" << 1.0 << QVariant(1e30) << hex("FFFFFFFFFFFFFFFF");
    // For UInt64 a negative value becomes 0, unlike the UInt16 row at the top of the table, where
    // -1 wraps to FFFF.
    QTest::newRow("-1 UInt64") << "UInt64" << 1.0 << QVariant(-1) << hex("0000000000000000");
    // Both inputs are harmless by themselves; the division gives 5e300. Limits must therefore be
    // applied to the scaled result and not to the value given.
    QTest::newRow("tiny scaling overflows") << "Int16" << 1e-300 << QVariant(5) << hex("FF7F");
    // 1e40 is beyond the largest single precision number, and the expected bytes 7F800000 are
    // positive infinity.
    QTest::newRow("1e40 Float32") << "Float32" << 1.0 << QVariant(1e40) << hex("0000807F");
}

void tst_AppTalvekProtocol::encodeNumeric()
{
    QFETCH(QString, type);
    QFETCH(double, scaling);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, expected);

    AppTalvekProtocol model;
    QVERIFY(load(model, oneNumeric(type, scaling)));
    QVERIFY(model.setItemValue(7, 1, QStringLiteral("v"), value));
    // Builds the expected header by hand: length, class 7 and id 1 as set by oneBloc. The length
    // is the item's bytes plus 2.
    QByteArray head(3, '\0');
    head[0] = char(expected.size() + 2);
    head[1] = 7;
    head[2] = 1;
    QCOMPARE(model.encodeBloc(7, 1).toHex(' '), (head + expected).toHex(' '));
}

void tst_AppTalvekProtocol::encodeOverlappingStrings()
{
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kKandrel));
    const QVariantMap values {{"Address", "192.168.1.10"}, {"Netmask", "255.255.255.0"}, {"Gateway", "192.168.1.1"}};
    // All three texts start at the same offset: the body has room for all of
    // them, and each later text overwrites the start of the earlier ones.
    const QByteArray expected = hex("26 19 30") + "192.168.1.1" + ".0" + QByteArray(23, '\0');
    QCOMPARE(model.encodeBloc(25, 0x30, values).toHex(' '), expected.toHex(' '));
}

void tst_AppTalvekProtocol::encodeRefusesLongBody()
{
    AppTalvekProtocol model;
    QVERIFY(load(model, oneBloc(R"({"name":"n","type":"UInt8"},{"name":"s","type":"String"})")));

    // The largest body that fits: 1 byte for n, 252 for s and 2 for class and id give a length of
    // 255. The frame is one longer because the length byte does not count itself.
    QVERIFY(model.setItemValue(7, 1, QStringLiteral("s"), QString(252, QLatin1Char('x'))));
    const QByteArray full = model.encodeBloc(7, 1);
    QCOMPARE(full.size(), 256);
    QCOMPARE(uchar(full.at(0)), uchar(255));

    // One more byte would need a length of 256: refused, never wrapped to 0.
    QVERIFY(model.setItemValue(7, 1, QStringLiteral("s"), QString(253, QLatin1Char('x'))));
    LogCapture log;
    QVERIFY(model.encodeBloc(7, 1).isEmpty());
    QCOMPARE(log.count(QStringLiteral("[encodeBloc] bloc too long for its length byte: class 7 id 1 size 256")), 1);

    // Request blocs go through the same limit. The value is hex text, so 254 bytes are 508
    // characters here; 254 + 2 is 256 and is refused, while 253 just fits. The write also works
    // without class 0 being declared, since the request bloc is made on demand.
    QVERIFY(model.setItemValue(0, 0x40, QStringLiteral("REQID"), QByteArray(254, '\x11').toHex()));
    QVERIFY(model.encodeBloc(0, 0x40).isEmpty());
    QVERIFY(model.setItemValue(0, 0x40, QStringLiteral("REQID"), QByteArray(253, '\x11').toHex()));
    QCOMPARE(model.encodeBloc(0, 0x40).size(), 256);
}

void tst_AppTalvekProtocol::encodeUnknownBloc()
{
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kOstrel));
    LogCapture log;
    // 0x41 is one past the request id. Just 0x40 is made on demand, so another unknown id gives an
    // empty frame and a warning, and the model gains no bloc.
    QVERIFY(model.encodeBloc(9, 0x41).isEmpty());
    QCOMPARE(log.messages(QtWarningMsg), QStringList {"[encodeBloc] unknown bloc class 9 id 65"});
    QVERIFY(!model.blocByCode(9, 0x41));
}

// decodeBloc takes the bytes behind the header, so the text here starts with the first item and
// has no length, class or id. Numbers come back as doubles with the scaling applied, bit fields as
// unsigned integers.
void tst_AppTalvekProtocol::decodeExamples()
{
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kOstrel));

    const QVariantMap values = model.decodeBloc(0, 0x01, hex("2708 EDFB 9600 05"));
    // The keys are in alphabetical order because QVariantMap sorts them; the order of declaration,
    // with Flag last, is lost at this point.
    QCOMPARE(values.keys(), (QStringList {"Azi", "Ele", "Flag", "Timeout Az"}));
    QCOMPARE(values.value("Azi").typeId(), QMetaType::Double);
    // 10 was encoded as 2087 counts, so decoding gives 2087 times the scaling, about 9.9966, and
    // not 10. A value read back may differ from the one written by up to one count.
    QCOMPARE(values.value("Azi").toDouble(), 2087 * 0.00478992716729368);
    QVERIFY(qFuzzyCompare(values.value("Azi").toDouble(), 9.99657799814191));
    QVERIFY(qFuzzyCompare(values.value("Ele").toDouble(), -4.995894035487308));
    QVERIFY(qFuzzyCompare(values.value("Timeout Az").toDouble(), 1.5));
    QCOMPARE(values.value("Flag").typeId(), QMetaType::UInt);
    QCOMPARE(values.value("Flag").toUInt(), 5u);

    // Items the bytes do not reach get no value.
    QCOMPARE(model.decodeBloc(0, 0x01, hex("2708 ED")).keys(), QStringList {"Azi"});
    QVERIFY(model.decodeBloc(0, 0x01, QByteArray()).isEmpty());

    LogCapture log;
    QVERIFY(model.decodeBloc(0, 0x40, hex("80")).isEmpty());
    QVERIFY(model.decodeBloc(200, 7, hex("00")).isEmpty());
    QCOMPARE(log.messages(QtWarningMsg),
             (QStringList {"[decodeBloc] unknown bloc class 0 id 64", "[decodeBloc] unknown bloc class 200 id 7"}));
    // Decoding never makes the request bloc.
    QVERIFY(!model.blocByCode(0, 0x40));
}

void tst_AppTalvekProtocol::decodeTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("scaling");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVariant>("expected");

    // FF is -1 when read as signed, and -1 * 0.5 is -0.5. The next row reads the same byte as
    // unsigned.
    QTest::newRow("Int8 FF") << "Int8" << 0.5 << hex("FF") << QVariant(-0.5);
    QTest::newRow("UInt8 FF") << "UInt8" << 1.0 << hex("FF") << QVariant(255.0);
    // 18 FC is FC18, or -1000. The expected value is written as the product so that it is the same
    // double the decoder computes.
    QTest::newRow("Int16") << "Int16" << 0.01 << hex("18FC") << QVariant(-1000 * 0.01);
    QTest::newRow("UInt32") << "UInt32" << 1.0 << hex("FFFFFFFF") << QVariant(4294967295.0);
    QTest::newRow("Int32") << "Int32" << 1.0 << hex("00000080") << QVariant(-2147483648.0);
    QTest::newRow("UInt64") << "UInt64" << 1.0 << hex("0000000000000080") << QVariant(9223372036854775808.0);
    QTest::newRow("Int64") << "Int64" << 2.0 << hex("FEFFFFFFFFFFFFFF") << QVariant(-4.0);
    QTest::newRow("Float32") << "Float32" << 2.0 << hex("0000C03F") << QVariant(3.0);
    QTest::newRow("numeric type in any case") << "uint16" << 1.0 << hex("0201") << QVariant(258.0);
    // The scaling of 0.1 has no effect on a bit field; applying it would destroy the bits.
    QTest::newRow("BitField24 is raw") << "BitField24" << 0.1 << hex("563412")
                                       << QVariant::fromValue<quint32>(0x123456);
    // The explicit lengths are needed: without them the C string would end at the NUL and the row
    // would test just "ab".
    QTest::newRow("String keeps NULs, no terminator")
        << "String" << 1.0 << QByteArray("ab\0c", 4) << QVariant(QString::fromLatin1("ab\0c", 4));
    QTest::newRow("String UTF-8") << "String" << 1.0 << QByteArray("°C") << QVariant(QStringLiteral("°C"));
    // An invalid QVariant stands for "no entry": value() on the result map returns one when the
    // name is missing.
    QTest::newRow("short bytes") << "UInt32" << 1.0 << hex("010203") << QVariant();
    QTest::newRow("short bit field") << "BitField16" << 1.0 << hex("01") << QVariant();
    QTest::newRow("unknown type") << "Double" << 1.0 << hex("0102030405060708") << QVariant();
}

void tst_AppTalvekProtocol::decodeTypes()
{
    QFETCH(QString, type);
    QFETCH(double, scaling);
    QFETCH(QByteArray, bytes);
    QFETCH(QVariant, expected);

    AppTalvekProtocol model;
    QVERIFY(load(model, oneNumeric(type, scaling)));
    const QVariantMap values = model.decodeBloc(7, 1, bytes);
    QCOMPARE(values.value(QStringLiteral("v")), expected);
    // The types are compared as well because QVariant treats numbers of different types with equal
    // values as equal; without this, a uint in place of a double would pass.
    QCOMPARE(values.value(QStringLiteral("v")).typeId(), expected.typeId());
}

void tst_AppTalvekProtocol::decodeSharedNames()
{
    AppTalvekProtocol model;
    QVERIFY(load(model, oneBloc(R"({"name":"v","type":"UInt8"},{"name":"b","type":"UInt8"},
                                   {"name":"v","type":"UInt16"},{"name":"a","type":"UInt8"})")));
    // Of two items with one name, the later declared gives the value.
    const QByteArray bytes = hex("01 02 0301 04");
    QCOMPARE(model.decodeBloc(7, 1, bytes), (QVariantMap {{"a", 4.0}, {"b", 2.0}, {"v", 259.0}}));

    // Items renamed or reordered after a decode are decoded by their new names.
    BlocDescription *bloc = model.blocByCode(7, 1);
    QVERIFY(bloc);
    // The names are changed behind the model's back through the pointer from blocByCode. Anything
    // the decoder remembers about names or their order from the first decode has to notice this,
    // also when the text is edited in place.
    bloc->items[0].name = QStringLiteral("z");
    bloc->items[3].name.replace(0, 1, QStringLiteral("c"));
    QCOMPARE(model.decodeBloc(7, 1, bytes), (QVariantMap {{"b", 2.0}, {"c", 4.0}, {"v", 259.0}, {"z", 1.0}}));
    // After the move the order is b, v, c, z, and renaming item 1 gives two items called z.
    // Offsets travel with the items, so the last one still reads the first byte, and z is 1 and
    // not 259.
    bloc->items.move(0, 3);
    bloc->items[1].name = QStringLiteral("z");
    QCOMPARE(model.decodeBloc(7, 1, bytes), (QVariantMap {{"b", 2.0}, {"c", 4.0}, {"z", 1.0}}));
}

// The map decodeBloc returns is reused for the next decode only once the
// caller has let it go.
void tst_AppTalvekProtocol::decodedMapHeldByCaller()
{
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kOstrel));
    const QVariantMap first = model.decodeBloc(0, 0x01, hex("2708 EDFB 9600 05"));
    const QVariantMap second = model.decodeBloc(0, 0x01, hex("0100 0200 0300 06"));
    QCOMPARE(first.value("Flag"), QVariant::fromValue<quint32>(5));
    // Checks the data after a second decode has run: had the decoder written into the map it
    // handed out first, Azi would now be one count and Flag 6.
    QCOMPARE(first.value("Azi").toDouble(), 2087 * 0.00478992716729368);
    QCOMPARE(second.value("Flag"), QVariant::fromValue<quint32>(6));
    QCOMPARE(second.value("Timeout Az").toDouble(), 3 * 1e-2);
    // Short bytes after full ones: only the items they reach.
    QCOMPARE(model.decodeBloc(0, 0x01, hex("0100 02")).keys(), QStringList {"Azi"});
    // The temporary map from the line before is already gone, so this decode may reuse storage
    // that was last filled with Azi alone. Flag must appear again, while second keeps its own
    // value.
    QCOMPARE(model.decodeBloc(0, 0x01, hex("0100 0200 0300 07")).value("Flag"), QVariant::fromValue<quint32>(7));
    QCOMPARE(second.value("Flag"), QVariant::fromValue<quint32>(6));
}

void tst_AppTalvekProtocol::applyBlocPayload()
{
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kOstrel));
    SignalLog signalLog(model);

    const QByteArray bytes = hex("2708 EDFB 9600 05");
    QVERIFY(model.applyBlocPayload(0, 0x01, bytes));
    // Items in name order; a bit field also reports its changed parts.
    QCOMPARE(signalLog.events.size(), 4 * 2 + 2 * 2);
    QVERIFY(signalLog.events.first().startsWith(QLatin1String("item Azi 9.99657")));
    QCOMPARE(signalLog.events.at(4), QStringLiteral("item Flag 5(uint)"));
    QCOMPARE(signalLog.events.at(6), QStringLiteral("item Flag.propZoom true(bool)"));
    QCOMPARE(signalLog.events.at(8), QStringLiteral("item Flag.propZoomSource 2(uint)"));
    QVERIFY(qFuzzyCompare(model.itemValue(0, 0x01, QStringLiteral("Timeout Az")).toDouble(), 1.5));
    QCOMPARE(model.itemValue(0, 0x01, QStringLiteral("Flag.propZoomSource")), QVariant::fromValue<quint32>(2));

    // The same bytes again: every item is found, nothing changes.
    signalLog.events.clear();
    // The return value tells whether the bloc and its items were found, not whether something
    // changed, so repeated frames give true without a signal.
    QVERIFY(model.applyBlocPayload(0, 0x01, bytes));
    QVERIFY(signalLog.events.isEmpty());

    LogCapture log;
    QVERIFY(!model.applyBlocPayload(3, 3, bytes));
    // An empty payload reaches no item and gives false, even though the bloc is known.
    QVERIFY(!model.applyBlocPayload(0, 0x01, QByteArray()));
}

// Applying writes each decoded name as a write by that name would: names
// that differ only in case reach the first item of that name, and a name
// with a dot addresses a part of a bit field.
void tst_AppTalvekProtocol::applyReachesItemsAsWritesByName()
{
    const QByteArray description = oneBloc(R"({"name":"Flag","type":"UInt8"},{"name":"flag","type":"UInt8"},
                                              {"name":"b","type":"BitField8","bit":[{"name":"x"}]},
                                              {"name":"b.x","type":"UInt8"})");
    // Two models with the same description get the same bytes, one through applyBlocPayload and
    // one through decodeBloc and separate writes. Equal logs show that the two routes match in
    // order, names and types, not just in the end result.
    AppTalvekProtocol applied;
    AppTalvekProtocol written;
    QVERIFY(load(applied, description));
    QVERIFY(load(written, description));
    SignalLog appliedLog(applied);
    SignalLog writtenLog(written);

    // The map sorts capitals first, so the writes come as Flag = 1, b = 0, b.x = 7, flag = 2. b.x
    // follows b, which is why the bit it sets is not cleared again by the whole field.
    const QByteArray bytes = hex("01 02 00 07");
    QVERIFY(applied.applyBlocPayload(7, 1, bytes));
    const QVariantMap decoded = written.decodeBloc(7, 1, bytes);
    for (auto it = decoded.cbegin(); it != decoded.cend(); ++it)
        written.setItemValue(7, 1, it.key(), it.value());
    QCOMPARE(appliedLog.events, writtenLog.events);
    // "Flag" then "flag" both reach the first item; "b.x" sets bit x of b.
    QCOMPARE(applied.itemValue(7, 1, QStringLiteral("Flag")).toDouble(), 2.0);
    QCOMPARE(applied.itemValue(7, 1, QStringLiteral("b.x")), QVariant(true));
    // The second item, "flag", can't be reached by name, so it stays without a value after the
    // apply.
    QVERIFY(!applied.blocByCode(7, 1)->items.at(1).value.isValid());
}

// A receiver that reloads the description while a bloc is applied: the bloc
// is replaced under the apply, which goes on by name into the new one.
void tst_AppTalvekProtocol::applyWhileReceiverReloads()
{
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kOstrel));
    bool reloaded = false;
    // The slot runs directly inside the write of Azi, in the middle of applyBlocPayload. Pointers
    // to the bloc or its items taken before the signal may no longer hold after it, so the apply
    // has to look them up again.
    connect(&model, &AppTalvekProtocol::itemValueChanged, this, [&](uchar, uchar, const QString &name) {
        if (name == QLatin1String("Azi") && !reloaded) {
            reloaded = true;
            // QVERIFY returns from the lambda and not from the test function; a failure is still
            // recorded, but the apply goes on.
            QVERIFY(model.parseProtocolFile(kOstrel));
        }
    });
    QVERIFY(model.applyBlocPayload(0, 0x01, hex("2708 EDFB 9600 05")));
    QVERIFY(reloaded);
    // Azi was written before the reload reset it; the others after.
    QVERIFY(!model.itemValue(0, 0x01, QStringLiteral("Azi")).isValid());
    QVERIFY(qFuzzyCompare(model.itemValue(0, 0x01, QStringLiteral("Ele")).toDouble(), -4.995894035487308));
    QCOMPARE(model.itemValue(0, 0x01, QStringLiteral("Flag")), QVariant::fromValue<quint32>(5));
}

// Each row writes one name to bloc VELOCITY, whose Flag has propZoom in bit 0 and propZoomSource
// in bits 1 and 2. The rows check the return value, the stored value with its type, and the exact
// signals.
void tst_AppTalvekProtocol::writeItem_data()
{
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("events");

    const QVariant four = QVariant::fromValue<quint32>(4);
    const QVariant five = QVariant::fromValue<quint32>(5);

    // 4 is 100 in bits; setting bit 0 gives 101, or 5. The whole field is reported before the
    // part, so a receiver that reads the field on the part's signal finds it updated.
    QTest::newRow("single bit by name") << four << "Flag.propZoom" << QVariant(true) << true << five
                                        << QStringList {"item Flag 5(uint)", "data Flag 5(uint)",
                                                        "item Flag.propZoom true(bool)",
                                                        "part Flag propZoom true(bool)"};
    // 5 is 101. Writing 3 into bits 1 and 2 gives 111, or 7, and leaves propZoom in bit 0 as it
    // was.
    QTest::newRow("range") << five << "Flag.propZoomSource" << QVariant(3) << true << QVariant::fromValue<quint32>(7)
                           << QStringList {"item Flag 7(uint)", "data Flag 7(uint)", "item Flag.propZoomSource 3(uint)",
                                           "part Flag propZoomSource 3(uint)"};
    // 6 is 110 and the range has two bits, so 10 is kept, which makes 2. Shifted to bit 1 it gives
    // 4, and the signal reports the 2 that was stored and not the 6 that was asked for.
    QTest::newRow("range keeps its low bits")
        << QVariant::fromValue<quint32>(0) << "Flag.propZoomSource" << QVariant(6) << true
        << QVariant::fromValue<quint32>(4)
        << QStringList {"item Flag 4(uint)", "data Flag 4(uint)", "item Flag.propZoomSource 2(uint)",
                        "part Flag propZoomSource 2(uint)"};
    // A number addresses a bit directly, even one inside a named range. The signals use the name
    // from the call, so propZoomSource is not reported here although its value changes from 0 to
    // 1.
    QTest::newRow("bit number, text on") << QVariant::fromValue<quint32>(0) << "Flag.1" << QVariant("on") << true
                                         << QVariant::fromValue<quint32>(2)
                                         << QStringList {"item Flag 2(uint)", "data Flag 2(uint)",
                                                         "item Flag.1 true(bool)", "part Flag 1 true(bool)"};
    // 0xC is 1100; clearing bit 2 leaves 1000, or 8. Blanks around both halves of a dotted name
    // are dropped, and the signal carries the cleaned name.
    QTest::newRow("hex bit number, integer 0 clears")
        << QVariant::fromValue<quint32>(0xC) << " Flag . 0x2 " << QVariant(0) << true << QVariant::fromValue<quint32>(8)
        << QStringList {"item Flag 8(uint)", "data Flag 8(uint)", "item Flag.0x2 false(bool)",
                        "part Flag 0x2 false(bool)"};
    QTest::newRow("text off clears") << five << "Flag.propZoom" << QVariant(" OFF ") << true << four
                                     << QStringList {"item Flag 4(uint)", "data Flag 4(uint)",
                                                     "item Flag.propZoom false(bool)",
                                                     "part Flag propZoom false(bool)"};
    // The item is reported with its declared spelling, but the part keeps the caller's. A receiver
    // that compares part names should therefore ignore case.
    QTest::newRow("names in any case, signals as written")
        << four << "flag.PROPZOOM" << QVariant(true) << true << five
        << QStringList {"item Flag 5(uint)", "data Flag 5(uint)", "item Flag.PROPZOOM true(bool)",
                        "part Flag PROPZOOM true(bool)"};
    // A whole write stores the variant as given, here an int, while writes to a part leave an
    // unsigned integer. From 101 to 011 bit 0 stays set and the range goes from 2 to 1, so just
    // the range is reported.
    QTest::newRow("whole bit field") << five << "Flag" << QVariant(3) << true << QVariant(3)
                                     << QStringList {"item Flag 3(int)", "data Flag 3(int)",
                                                     "item Flag.propZoomSource 1(uint)",
                                                     "part Flag propZoomSource 1(uint)"};
    QTest::newRow("whole item by another case")
        << five << "FLAG" << QVariant(4) << true << QVariant(4)
        << QStringList {"item Flag 4(int)", "data Flag 4(int)", "item Flag.propZoom false(bool)",
                        "part Flag propZoom false(bool)"};
    QTest::newRow("same whole value") << five << "Flag" << five << true << five << QStringList {};
    // 5.0 equals the stored 5, so nothing is written and the value keeps its unsigned type.
    QTest::newRow("same value of another type") << five << "Flag" << QVariant(5.0) << true << five << QStringList {};
    QTest::newRow("unchanged bit") << five << "Flag.propZoom" << QVariant(true) << true << five << QStringList {};
    QTest::newRow("unknown part") << five << "Flag.nothing" << QVariant(true) << false << five << QStringList {};
    // Flag has 8 bits, so 7 is its last bit number. The write is refused as a whole, with no
    // signal and the old value kept.
    QTest::newRow("bit number past the field") << five << "Flag.8" << QVariant(true) << false << five << QStringList {};
    QTest::newRow("part of a number") << five << "Azi.x" << QVariant(true) << false << five << QStringList {};
    QTest::newRow("unknown item") << five << "Nope" << QVariant(1) << false << five << QStringList {};
    // Dotted names are trimmed, as the hex bit row shows, but a name without a dot has to match
    // without extra blanks.
    QTest::newRow("whole name is not trimmed") << five << " Flag" << QVariant(1) << false << five << QStringList {};
}

void tst_AppTalvekProtocol::writeItem()
{
    QFETCH(QVariant, initial);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(bool, result);
    QFETCH(QVariant, stored);
    QFETCH(QStringList, events);

    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kOstrel));
    // Sets the starting value before the log is connected, so that the signals of this write do
    // not mix with the expected ones.
    QVERIFY(model.setItemValue(0, 0x01, QStringLiteral("Flag"), initial));

    SignalLog signalLog(model);
    QCOMPARE(model.setItemValue(0, 0x01, name, value), result);
    QCOMPARE(signalLog.events, events);
    const QVariant now = model.itemValue(0, 0x01, QStringLiteral("Flag"));
    QCOMPARE(now, stored);
    // QCOMPARE on variants may accept an int for a uint of equal value, so the type is checked
    // apart; the rows for whole writes depend on it.
    QCOMPARE(now.typeId(), stored.typeId());
}

void tst_AppTalvekProtocol::wideRangeIsReadOnly()
{
    AppTalvekProtocol model;
    // The field splits into a at bit 0, wide at bits 1 to 12 and top at bits 13 to 15. A range of
    // 12 bits can be read but not written, while the 3 bits of top can be.
    QVERIFY(load(model, oneBloc(R"({"name":"F","type":"BitField16","bit":[{"name":"a","size":1},
        {"name":"wide","size":12},{"name":"top","size":3}]})")));
    QVERIFY(model.setItemValue(7, 1, QStringLiteral("F"), 0xABCD));
    QVERIFY(!model.setItemValue(7, 1, QStringLiteral("F.wide"), 1));
    // 0xABCD shifted right by 1 is 0x55E6, and its low 12 bits are 0x5E6. This also shows that the
    // refused write left the field untouched.
    QCOMPARE(model.itemValue(7, 1, QStringLiteral("F.wide")), QVariant::fromValue<quint32>((0xABCD >> 1) & 0xFFF));
    QVERIFY(model.setItemValue(7, 1, QStringLiteral("F.top"), 0));
    // Clearing bits 13 to 15 turns 0xABCD into 0x0BCD and leaves the bits of a and wide as they
    // were.
    QCOMPARE(model.itemValue(7, 1, QStringLiteral("F")), QVariant::fromValue<quint32>(0xABCD & 0x1FFF));
}

// Reading follows the same naming rules as writing. A single bit gives a bool and a whole field
// its stored value; ok is false when the name leads nowhere.
void tst_AppTalvekProtocol::readItem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("ok");

    // STATUS2 with INNERCOM = 0x0005 and STATUS1 = 0x00010002.
    QTest::newRow("whole item") << "INNERCOM" << QVariant::fromValue<quint32>(5) << true;
    QTest::newRow("bit by name") << "INNERCOM.dayCamCom" << QVariant(true) << true;
    QTest::newRow("bit by name, other case") << " innercom . PANBOARDCOM " << QVariant(false) << true;
    // 0x00010002 has bits 1 and 16 set, so bit 16 reads true. The next row reads bit 1 through
    // "01", since numbers follow C notation and a leading zero means octal.
    QTest::newRow("bit by number") << "STATUS1.16" << QVariant(true) << true;
    QTest::newRow("bit by octal number") << "STATUS1.01" << QVariant(true) << true;
    QTest::newRow("last bit of a 32-bit field") << "STATUS1.31" << QVariant(false) << true;
    QTest::newRow("bit number past the field") << "INNERCOM.16" << QVariant() << false;
    QTest::newRow("unknown part") << "INNERCOM.nope" << QVariant() << false;
    QTest::newRow("part of a number") << "TEMPPAN.0" << QVariant() << false;
    QTest::newRow("unknown item") << "NOPE" << QVariant() << false;
    // The item exists but has no value yet: the result is invalid as for an unknown name, and ok
    // alone tells the two apart.
    QTest::newRow("never set") << "TEMPTIMER" << QVariant() << true;
}

void tst_AppTalvekProtocol::readItem()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    QFETCH(bool, ok);

    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kOstrel));
    QVERIFY(model.setItemValue(0, 0x91, QStringLiteral("INNERCOM"), QVariant::fromValue<quint32>(5)));
    QVERIFY(model.setItemValue(0, 0x91, QStringLiteral("STATUS1"), QVariant::fromValue<quint32>(0x10002)));
    // Starts with the opposite of the expected answer, so the check fails if itemValue does not
    // write to ok at all.
    bool gotOk = !ok;
    QCOMPARE(model.itemValue(0, 0x91, name, &gotOk), expected);
    QCOMPARE(gotOk, ok);
    // 0x90 - 1 is an id this description does not have. With the bloc missing, ok must be false
    // for whatever name the row holds.
    QVERIFY(!model.itemValue(0, 0x90 - 1, name, &gotOk).isValid());
    QVERIFY(!gotOk);
}

// This overload finds the bloc by class name, bloc name and kind, ignoring case and outer blanks,
// and then writes as the numeric one does. The value is read back by numbers to show that both
// reach the same item.
void tst_AppTalvekProtocol::writeByNames()
{
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(kOstrel));
    QVERIFY(model.setItemValue(QStringLiteral("genpayload"), QStringLiteral(" Velocity "), QStringLiteral("Azi"), 10,
                               QStringLiteral("Commands")));
    QCOMPARE(model.itemValue(0, 0x01, QStringLiteral("Azi")), QVariant(10));

    LogCapture log;
    // STATUS2 exists just as a status bloc, so the kind makes the difference between this call and
    // the next, which is otherwise the same and succeeds.
    QVERIFY(!model.setItemValue(QStringLiteral("GENPAYLOAD"), QStringLiteral("STATUS2"), QStringLiteral("TEMPPAN"), 1,
                                QStringLiteral("Commands")));
    QVERIFY(model.setItemValue(QStringLiteral("GENPAYLOAD"), QStringLiteral("STATUS2"), QStringLiteral("TEMPPAN"), 1,
                               QStringLiteral("Status")));
    QVERIFY(!model.setItemValue(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"), 1, QString()));
    // The kind appears in parentheses when one was given and is left out when it is empty. The
    // successful write between the two failures adds no warning.
    QCOMPARE(log.messages(QtWarningMsg),
             (QStringList {"[setItemValue(name)] bloc not found: GENPAYLOAD/STATUS2 (Commands)",
                           "[setItemValue(name)] bloc not found: X/Y"}));
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file
// has to be included below because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(tst_AppTalvekProtocol)
#include "tst_apptalvekprotocol.moc"
