/*
 * Pins down how action arguments travel between JSON and the text an operator edits. Type words
 * are normalized first, then values are shown as text by jsonToArgumentText and read back by
 * argumentTextToJson, with expressions unescaped on the way. The last test reads a whole
 * catalogue, where these rules meet. Except for that one, each test has a table: Qt Test runs the
 * slot ending in _data first, then the test once for each row.
 */
#include <gamepad/actions/actioncallrules.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace ActionCallRules;

namespace {

QJsonValue jsonValue(const char *text)
{
    // Wrapped in an array so that a bare scalar parses too.
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

} // namespace

class TestActionCallRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalizesTypeWords_data();
    void normalizesTypeWords();
    void showsJsonValuesAsText_data();
    void showsJsonValuesAsText();
    void unescapesOnlyExpressions_data();
    void unescapesOnlyExpressions();
    void writesArgumentTextsAsJson_data();
    void writesArgumentTextsAsJson();
    void readsCatalogueAndSkipsBadEntries();
};

void TestActionCallRules::normalizesTypeWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("type");
    // Case and surrounding blanks do not count, and a blank word means string. A word outside the
    // known families is only lowercased, as UInt and QPointF show.
    const QList<std::pair<const char *, const char *>> cases {
        {"integer", "int"},  {" Int32 ", "int"},   {"INT64", "int"},    {"int", "int"},        {"double", "double"},
        {"Float", "double"}, {"number", "double"}, {"Boolean", "bool"}, {"bool", "bool"},      {"", "string"},
        {"  ", "string"},    {"String", "string"}, {"UInt", "uint"},    {"QPointF", "qpointf"}};
    // The quotes in the row name keep the empty word and the blank one apart in the test log.
    for (const auto &[word, type] : cases)
        QTest::addRow("'%s'", word) << QString::fromUtf8(word) << QString::fromUtf8(type);
}

void TestActionCallRules::normalizesTypeWords()
{
    QFETCH(QString, word);
    QFETCH(QString, type);
    QCOMPARE(normalizeParamType(word), type);
}

void TestActionCallRules::showsJsonValuesAsText_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    // Undefined is what a missing key yields; it is shown as the default of the type, just like
    // null.
    QTest::newRow("absent bool") << QJsonValue(QJsonValue::Undefined) << "bool"
                                 << "false";
    QTest::newRow("null int") << jsonValue("null") << "int"
                              << "0";
    QTest::newRow("null double") << jsonValue("null") << "double"
                                 << "0.0";
    QTest::newRow("null string") << jsonValue("null") << "string"
                                 << "";
    // Only int, double and bool have a default text; an unknown type such as uint falls back to an
    // empty one.
    QTest::newRow("null unknown type") << jsonValue("null") << "uint"
                                       << "";
    // For a value that is present, its JSON kind can outweigh the declared type: a true stays
    // "true" under string.
    QTest::newRow("true as string type") << jsonValue("true") << "string"
                                         << "true";
    QTest::newRow("false as bool") << jsonValue("false") << "bool"
                                   << "false";
    QTest::newRow("int truncates") << jsonValue("3.9") << "int"
                                   << "3";
    QTest::newRow("int truncates toward zero") << jsonValue("-3.9") << "int"
                                               << "-3";
    // 1e12 does not fit in 32 bits, so the text stops at the largest int, 2147483647, instead of
    // wrapping round.
    QTest::newRow("int beyond 32 bits saturates") << jsonValue("1e12") << "int"
                                                  << "2147483647";
    QTest::newRow("int below 32 bits saturates") << jsonValue("-1e12") << "int"
                                                 << "-2147483648";
    QTest::newRow("double") << jsonValue("1.5") << "double"
                            << "1.5";
    // Six significant digits are kept, so an edit that starts from this text loses the rest of the
    // value.
    QTest::newRow("double six digits") << jsonValue("3.14159265") << "double"
                                       << "3.14159";
    // Seven digits before the point exceed those six, so the number is rounded to 1.23457 and gets
    // an exponent.
    QTest::newRow("double exponent") << jsonValue("1234567") << "double"
                                     << "1.23457e+06";
    QTest::newRow("whole number as string type") << jsonValue("2") << "string"
                                                 << "2";
    // A string is shown unchanged under any of the numeric types too, since an argument may hold
    // the name of an input value instead of a number.
    QTest::newRow("string") << jsonValue("\"arg_0\"") << "int"
                            << "arg_0";
    // Arrays and objects have no text form, whatever the type, and give an empty text.
    QTest::newRow("array") << jsonValue("[1, 2]") << "string"
                           << "";
    QTest::newRow("object") << jsonValue("{\"a\": 1}") << "double"
                            << "";
}

void TestActionCallRules::showsJsonValuesAsText()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, type);
    QFETCH(QString, text);
    QCOMPARE(jsonToArgumentText(value, type), text);
}

void TestActionCallRules::unescapesOnlyExpressions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::newRow("transform") << R"j(transform(state(\"cam.zoom\") + 1))j"
                               << R"j(transform(state("cam.zoom") + 1))j";
    // Two backslashes before a quote are both removed, which covers text that was escaped twice.
    QTest::newRow("double escaped") << R"j(state(\\"cam.zoom\\"))j"
                                    << R"j(state("cam.zoom"))j";
    // Without an expression in it, the text is the operator's own, and its backslashes have to
    // survive.
    QTest::newRow("plain text kept") << R"(say \"hi\")"
                                     << R"(say \"hi\")";
    // The expression word is matched with its case, so Transform counts as plain text and stays
    // escaped.
    QTest::newRow("letter case counts") << R"j(Transform(\"x\"))j"
                                        << R"j(Transform(\"x\"))j";
}

void TestActionCallRules::unescapesOnlyExpressions()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QCOMPARE(unescapeExpression(text), plain);
}

void TestActionCallRules::writesArgumentTextsAsJson_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QJsonValue>("json");
    QTest::newRow("int") << "42"
                         << "int" << jsonValue("42");
    QTest::newRow("int trimmed") << " -7 "
                                 << "int" << jsonValue("-7");
    // 8589934592 is 2 to the power 33, so it needs 64 bits. Writing keeps it whole, although
    // showing an int saturates at 32 bits.
    QTest::newRow("int beyond 32 bits") << "8589934592"
                                        << "int" << QJsonValue(qint64(8589934592));
    // Text that does not fit its type is kept as a JSON string, not rounded or cut, so nothing
    // typed is lost.
    QTest::newRow("int with fraction") << "4.5"
                                       << "int" << jsonValue("\"4.5\"");
    QTest::newRow("int with letters") << "12abc"
                                      << "int" << jsonValue("\"12abc\"");
    QTest::newRow("double") << "4.5"
                            << "double" << jsonValue("4.5");
    // A comma is not a decimal point here, whatever the locale of the machine, so the text stays a
    // string.
    QTest::newRow("double C locale only") << "4,5"
                                          << "double" << jsonValue("\"4,5\"");
    // JSON has no number for infinity or NaN, so both words stay text even though number parsers
    // often accept them.
    QTest::newRow("double infinity kept as text") << "inf"
                                                  << "double" << jsonValue("\"inf\"");
    QTest::newRow("double nan kept as text") << "nan"
                                             << "double" << jsonValue("\"nan\"");
    QTest::newRow("bool TRUE") << "TRUE"
                               << "bool" << jsonValue("true");
    QTest::newRow("bool True") << "True"
                               << "bool" << jsonValue("true");
    // Besides true and false in any of the cases tried, 1 and 0 count as bool; yes does not.
    QTest::newRow("bool 1") << "1"
                            << "bool" << jsonValue("true");
    QTest::newRow("bool 0") << "0"
                            << "bool" << jsonValue("false");
    QTest::newRow("bool yes") << "yes"
                              << "bool" << jsonValue("\"yes\"");
    QTest::newRow("bool maybe") << "maybe"
                                << "bool" << jsonValue("\"maybe\"");
    QTest::newRow("input value") << "arg_0"
                                 << "int" << jsonValue("\"arg_0\"");
    QTest::newRow("transform") << "transform(arg_0 * 2)"
                               << "double" << jsonValue("\"transform(arg_0 * 2)\"");
    // The expression need not begin the text: state( after "1 + " is kept whole as a string.
    QTest::newRow("state anywhere") << "1 + state(\"cam.zoom\")"
                                    << "int" << jsonValue(R"j("1 + state(\"cam.zoom\")")j");
    // The escaped quotes are undone before storing. The backslashes in the expected value belong
    // to the JSON source and are gone once it is parsed.
    QTest::newRow("escaped expression") << R"j(transform(state(\"a.b\")))j"
                                        << "bool" << jsonValue(R"j("transform(state(\"a.b\"))")j");
    QTest::newRow("empty string") << ""
                                  << "string" << jsonValue("\"\"");
    // Under string, digits stay a string: 12 becomes "12" and not the number.
    QTest::newRow("number as string type") << "12"
                                           << "string" << jsonValue("\"12\"");
    // An unknown type is treated like string, so 7 is not turned into a number.
    QTest::newRow("unknown type") << "7"
                                  << "uint" << jsonValue("\"7\"");
}

void TestActionCallRules::writesArgumentTextsAsJson()
{
    QFETCH(QString, text);
    QFETCH(QString, type);
    QFETCH(QJsonValue, json);
    // QJsonValue equality includes the kind, so the number 42 and the string "42" would not pass
    // for each other.
    QCOMPARE(argumentTextToJson(text, type), json);
}

void TestActionCallRules::readsCatalogueAndSkipsBadEntries()
{
    // The first five entries must vanish: three are not objects, one has no name and one has an
    // empty name. In setZoom the "junk" parameter is no object either, while the last one merely
    // lacks a name.
    const QJsonArray refs = QJsonDocument::fromJson(R"([
        "not a ref", 12, null,
        {"params": [{"name": "x"}]},
        {"name": ""},
        {"name": "setZoom", "when": "x", "params": [
            {"name": "level", "preferredType": "Float", "default": 1.5},
            "junk",
            {"name": "smooth", "preferredType": "", "preferedType": "boolean"},
            {"preferredType": "int", "default": 4}
        ]},
        {"name": "stop", "params": "not an array"}
    ])")
                                .array();

    const QList<ActionRefInfo> kept = readCatalogue(refs, true);
    // QCOMPARE leaves the test on a mismatch, so checking the size first keeps the at() calls
    // below in range.
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.at(0).name, QStringLiteral("setZoom"));
    // With true, the nameless parameter is kept: level, smooth and the unnamed one make 3.
    QCOMPARE(kept.at(0).params.size(), 3);
    const ActionParamInfo &level = kept.at(0).params.at(0);
    QCOMPARE(level.name, QStringLiteral("level"));
    QCOMPARE(level.type, QStringLiteral("double"));
    QCOMPARE(level.defaultText, QStringLiteral("1.5"));
    const ActionParamInfo &smooth = kept.at(0).params.at(1);
    // An empty preferredType gives way to the key spelled preferedType, whose boolean becomes
    // bool.
    QCOMPARE(smooth.type, QStringLiteral("bool"));
    // No default is given for smooth, so the text is the one its type has for a missing value.
    QCOMPARE(smooth.defaultText, QStringLiteral("false"));
    const ActionParamInfo &unnamed = kept.at(0).params.at(2);
    QVERIFY(unnamed.name.isEmpty());
    QCOMPARE(unnamed.defaultText, QStringLiteral("4"));
    QCOMPARE(kept.at(1).name, QStringLiteral("stop"));
    // Params of the wrong kind cost the action its parameters but not its place in the catalogue.
    QVERIFY(kept.at(1).params.isEmpty());

    const QList<ActionRefInfo> dropped = readCatalogue(refs, false);
    // With false, the nameless parameter goes as well, leaving level and smooth.
    QCOMPARE(dropped.at(0).params.size(), 2);
}

// These rules need no widgets, so the test runs on a core application without a display.
QTEST_GUILESS_MAIN(TestActionCallRules)
#include "tst_actioncallrules.moc"
