// Value forms, conditions, type words, device type names, identifiers and the
// JavaScript transforms of action profiles.

#include <automation/actionmanager.h>
#include <automation/actionvalues.h>
#include <logcapture.h>

#include <QJsonDocument>
#include <QLabel>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(QJsonValue)

namespace {

// One JSON value written as profile text.
QJsonValue json(const char *text)
{
    // The brackets let a bare scalar stand at the top level of the text: "2" is parsed as "[2]"
    // and element 0 is taken. Text that does not parse gives an empty array, so at(0) yields an
    // undefined value and no error; a typing mistake in a row then looks like the "absent" case.
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

} // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name and runs that one once
// per row. The columns are fetched by name, so a name in addColumn and its QFETCH must change
// together. The row-driven tests that need an engine build a new one for each row, so no script
// state passes from row to row; the tests that reuse one engine do so to look at what an earlier
// call leaves behind.
class tst_ActionValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valueForms_data();
    void valueForms();
    void namedParameters();
    void propertyRelay();
    void transformArguments_data();
    void transformArguments();
    void transformLeavesNoStaleArguments();
    void transformErrors_data();
    void transformErrors();
    void transformParameters();
    void transformReadsState();
    void conditions_data();
    void conditions();
    void preferredTypes_data();
    void preferredTypes();
    void deviceTypeNames_data();
    void deviceTypeNames();
    void deviceTypeNamesRoundTrip();
    void idOrName_data();
    void idOrName();
};

void tst_ActionValues::valueForms_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QVariant>("expected");
    // The type has a column of its own because two variants holding numbers of different types can
    // compare equal: int 3 equals double 3.0.
    QTest::addColumn<int>("type");

    QTest::newRow("integral number is a double")
        << json("2") << QVariantList() << QVariant(2.0) << int(QMetaType::Double);
    QTest::newRow("bool") << json("true") << QVariantList() << QVariant(true) << int(QMetaType::Bool);
    // JSON null and a missing key give the same result, an invalid variant, whose type id is
    // UnknownType.
    QTest::newRow("null") << json("null") << QVariantList() << QVariant() << int(QMetaType::UnknownType);
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QVariantList() << QVariant()
                            << int(QMetaType::UnknownType);
    // Elements are converted recursively by the same rules: 1 becomes the double 1.0, and the
    // inner [true] stays a list inside the list.
    QTest::newRow("array") << json(R"j([1, "a", [true]])j") << QVariantList()
                           << QVariant(QVariantList {1.0, QStringLiteral("a"), QVariantList {true}})
                           << int(QMetaType::QVariantList);
    QTest::newRow("object") << json(R"j({"a": 1})j") << QVariantList() << QVariant(QVariantMap {{"a", 1.0}})
                            << int(QMetaType::QVariantMap);
    QTest::newRow("text") << json(R"j("hello")j") << QVariantList() << QVariant("hello") << int(QMetaType::QString);
    // The index counts from zero, so arg_1 picks "x" out of {5, "x"}.
    QTest::newRow("arg_1") << json(R"j("arg_1")j") << QVariantList {5, QStringLiteral("x")} << QVariant("x")
                           << int(QMetaType::QString);
    // An index past the end leaves the text as it stands. Inside a transform the same mistake is
    // an error instead, see "argument index out of range" in transformErrors_data().
    QTest::newRow("arg_3 with two arguments")
        << json(R"j("arg_3")j") << QVariantList {1, 2} << QVariant("arg_3") << int(QMetaType::QString);
    QTest::newRow("arg_ without index") << json(R"j("arg_")j") << QVariantList {1} << QVariant("arg_")
                                        << int(QMetaType::QString);
    // Only digits may follow "arg_". A lenient number parser would read "-0" as 0 and return the
    // first argument, 1.
    QTest::newRow("arg_-0") << json(R"j("arg_-0")j") << QVariantList {1} << QVariant("arg_-0")
                            << int(QMetaType::QString);
    QTest::newRow("ARG_0 is case-sensitive")
        << json(R"j("ARG_0")j") << QVariantList {1} << QVariant("ARG_0") << int(QMetaType::QString);
    // Blanks are allowed around the whole form and between the word and its parenthesis. A
    // whole-number script result comes back as int, whereas a plain JSON number such as 2 above
    // stays a double.
    QTest::newRow("transform") << json(R"j("  transform ( 1 + 2 ) ")j") << QVariantList() << QVariant(3)
                               << int(QMetaType::Int);
    // In the raw literal \n is two characters, which the JSON parser turns into a real line break.
    // The expression therefore spans several lines, and so must the match for the closing
    // parenthesis.
    QTest::newRow("transform over lines")
        << json(R"j("transform(\n  [1, 2,\n 3].length\n)")j") << QVariantList() << QVariant(3) << int(QMetaType::Int);
    QTest::newRow("transform of an argument")
        << json(R"j("transform(arg_0 * 3)")j") << QVariantList {0.5} << QVariant(1.5) << int(QMetaType::Double);
    QTest::newRow("Transform is case-sensitive")
        << json(R"j("Transform(1)")j") << QVariantList() << QVariant("Transform(1)") << int(QMetaType::QString);
}

void tst_ActionValues::valueForms()
{
    QFETCH(QJsonValue, value);
    QFETCH(QVariantList, args);
    QFETCH(QVariant, expected);
    QFETCH(int, type);

    // An empty path and no root widget: these value forms need neither a loaded profile nor a user
    // interface.
    ActionManager engine(QString(), {});
    const QVariant result = engine.evaluateValue(value, args);
    QCOMPARE(result, expected);
    // The comparison above may accept an equal number of another type, so the stored type is
    // checked separately.
    QCOMPARE(result.typeId(), type);
}

void tst_ActionValues::namedParameters()
{
    ActionManager engine(QString(), {});
    // Installed before the lookups, so that it sees both the silence of the good ones and the
    // warnings of the failed ones.
    LogCapture log;
    const RefParams params = QVariantMap {{"Speed", 4}, {"mode", QStringLiteral("auto")}};

    QCOMPARE(engine.evaluateValue(json(R"j("param:Speed")j"), {}, params), QVariant(4));
    // The prefix is matched in any case and the blanks around the name are dropped: "PARAM:  mode
    // " looks up "mode".
    QCOMPARE(engine.evaluateValue(json(R"j("PARAM:  mode ")j"), {}, params), QVariant("auto"));
    QVERIFY(log.messages(QtWarningMsg).isEmpty());

    // Names themselves are case-sensitive; outside a ref call there is none.
    QCOMPARE(engine.evaluateValue(json(R"j("param:speed")j"), {}, params), QVariant());
    QCOMPARE(engine.evaluateValue(json(R"j("param:Speed")j"), {}), QVariant());
    // One warning for the name in the wrong case and one for the call without parameters; the two
    // successful lookups add none.
    QCOMPARE(log.count("[ActionManager] param inconnu:"), 2);
}

void tst_ActionValues::propertyRelay()
{
    // Declared before the engine and therefore destroyed after it, so the engine never outlives
    // the widgets it was given. The label belongs to this widget and needs no delete.
    QWidget root;
    auto *label = new QLabel(QStringLiteral("before"), &root);
    label->setObjectName(QStringLiteral("label"));
    // The third argument is the widget under which "label" is found by its object name.
    ActionManager engine(QString(), {}, &root);

    // With exactly one argument the argument is written and yielded.
    QCOMPARE(engine.evaluateValue(json(R"j("prop:label.text")j"), {QStringLiteral("relayed")}), QVariant("relayed"));
    QCOMPARE(label->text(), QStringLiteral("relayed"));

    // With none or several it is plain text and writes nothing.
    QCOMPARE(engine.evaluateValue(json(R"j("prop:label.text")j"), {}), QVariant("prop:label.text"));
    // Two arguments leave no single value to write, so the label must keep the text from the first
    // call, as checked below.
    QCOMPARE(engine.evaluateValue(json(R"j("prop:label.text")j"), {1, 2}), QVariant("prop:label.text"));
    QCOMPARE(label->text(), QStringLiteral("relayed"));
}

void tst_ActionValues::transformArguments_data()
{
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("number") << QVariantList {0.5} << "arg_0 * 2" << QVariant(1);
    // Text that reads as a number reaches the script as a number: "12" + 1 gives 13, where joining
    // strings would give "121".
    QTest::newRow("numeric text is a number") << QVariantList {QStringLiteral("12")} << "arg_0 + 1" << QVariant(13);
    QTest::newRow("other text is a string")
        << QVariantList {QStringLiteral("abc")} << "arg_0 + '!'" << QVariant("abc!");
    QTest::newRow("bool") << QVariantList {true} << "arg_0 === true" << QVariant(true);
    QTest::newRow("int") << QVariantList {7} << "typeof arg_0" << QVariant("number");
    // An invalid variant becomes undefined, not null; typeof would give "object" for null.
    QTest::newRow("empty value") << QVariantList {QVariant()} << "typeof arg_0" << QVariant("undefined");
    QTest::newRow("list") << QVariantList {QVariant(QVariantList {1, 2})} << "arg_0.length" << QVariant(2);
    // The payload is 26 characters long and must arrive as one string. Had it run as code and
    // defined the global, the second term would add 1000 to the length.
    QTest::newRow("payload text cannot inject code")
        << QVariantList {QStringLiteral("0; globalThis.injected = 1")}
        << "arg_0.length + (typeof injected === 'undefined' ? 0 : 1000)" << QVariant(26);
    // The quotes and the parenthesis must come back unchanged, which shows that they do not end
    // the string or the call around it.
    QTest::newRow("quotes in a payload text")
        << QVariantList {QStringLiteral("'); injected = 1; ('")} << "arg_0" << QVariant("'); injected = 1; ('");

    QVariantList eleven;
    // Eleven values, 0 to 1000 in steps of 100, are the fewest that give arg_10 a value: 1000 -
    // 100 = 900.
    for (int i = 0; i <= 10; ++i)
        eleven.append(i * 100);
    QTest::newRow("arg_1 and arg_10 are distinct") << eleven << "arg_10 - arg_1" << QVariant(900);
}

void tst_ActionValues::transformArguments()
{
    QFETCH(QVariantList, args);
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);

    ActionManager engine(QString(), {});
    LogCapture log;
    // The JSON value is built straight from the string, so quotes in an expression need no JSON
    // escaping here, unlike in the texts passed to json().
    const QVariant result = engine.evaluateValue(QJsonValue(QStringLiteral("transform(%1)").arg(expression)), args);
    QCOMPARE(result, expected);
    QVERIFY2(log.messages(QtWarningMsg).isEmpty(), qPrintable(log.messages().join('\n')));
    // Asked of the same engine in a second call, because a global set by a payload would stay
    // there after the first one.
    QCOMPARE(engine.evaluateValue(json(R"j("transform(typeof injected)")j"), {}), QVariant("undefined"));
}

void tst_ActionValues::transformLeavesNoStaleArguments()
{
    // One engine serves all three calls on purpose: the arguments of one run must not be visible
    // to the next.
    ActionManager engine(QString(), {});
    LogCapture log;
    QCOMPARE(engine.evaluateValue(json(R"j("transform(arg_2)")j"), {1, 2, 3}), QVariant(3));
    // A later run with fewer arguments does not see the old third one.
    QCOMPARE(engine.evaluateValue(json(R"j("transform(typeof arg_2)")j"), {1}), QVariant("undefined"));
    // The index is in range in each run, so this checks that the value is replaced: 9, not the 1
    // of the call before.
    QCOMPARE(engine.evaluateValue(json(R"j("transform(arg_0)")j"), {9}), QVariant(9));
}

void tst_ActionValues::transformErrors_data()
{
    QTest::addColumn<QString>("expression");

    QTest::newRow("syntax error") << "1 +";
    QTest::newRow("unknown identifier") << "notDefinedAnywhere * 2";
    // The test passes one argument, so arg_4 has no value. Reading it must fail like any unknown
    // identifier.
    QTest::newRow("argument index out of range") << "arg_4";
    // A thrown number is not an Error object and would pass for the ordinary result 5 if only
    // error objects were looked for.
    QTest::newRow("thrown value") << "(function () { throw 5; })()";
}

void tst_ActionValues::transformErrors()
{
    QFETCH(QString, expression);

    ActionManager engine(QString(), {});
    LogCapture log;
    const QVariant result = engine.evaluateValue(QJsonValue(QStringLiteral("transform(%1)").arg(expression)), {1});
    // A failed expression yields an invalid variant, the same as null or an absent value; only the
    // log tells them apart.
    QVERIFY(!result.isValid());
    // Each failure is logged once, with the expression after "expr=" so that the faulty profile
    // entry can be found.
    QCOMPARE(log.count("[ActionManager] JS error:"), 1);
    QVERIFY(log.contains("expr="));
    // The engine stays usable.
    QCOMPARE(engine.evaluateValue(json(R"j("transform(40 + 2)")j"), {}), QVariant(42));
}

void tst_ActionValues::transformParameters()
{
    ActionManager engine(QString(), {});
    const RefParams params = QVariantMap {{"gain", 3}, {"label", QStringLiteral("zoom")}};
    // The multiplication binds first, 3 * 2 = 6, and is then joined to the text: "zoom:6".
    QCOMPARE(engine.evaluateValue(json(R"j("transform(param.label + ':' + param.gain * 2)")j"), {}, params),
             QVariant("zoom:6"));
    // Without named parameters "param" is an empty object, not the last one.
    QCOMPARE(engine.evaluateValue(json(R"j("transform(Object.keys(param).length)")j"), {}), QVariant(0));
}

void tst_ActionValues::transformReadsState()
{
    QWidget root;
    auto *label = new QLabel(QStringLiteral("42"), &root);
    label->setObjectName(QStringLiteral("altitude"));
    ActionManager engine(QString(), {}, &root);

    // Number() makes the plus an addition whatever form the label text arrives in: 42 + 8 = 50.
    QCOMPARE(engine.evaluateValue(json(R"j("transform(Number(state('altitude.text')) + arg_0)")j"), {8}), QVariant(50));
    // A path that leads to no object gives undefined and does not throw, so a script can test for
    // it.
    QCOMPARE(engine.evaluateValue(json(R"j("transform(state('nothing.text') === undefined)")j"), {}), QVariant(true));
}

void tst_ActionValues::conditions_data()
{
    QTest::addColumn<QJsonValue>("condition");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<bool>("expected");

    // No condition, or null, means that nothing is restricted, hence true. A condition that is
    // given but resolves to an empty value is false, see "argument empty" below.
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QVariantList() << true;
    QTest::newRow("null") << json("null") << QVariantList() << true;
    QTest::newRow("false") << json("false") << QVariantList() << false;
    QTest::newRow("number 0.0") << json("0.0") << QVariantList() << false;
    QTest::newRow("number -2") << json("-2") << QVariantList() << true;
    // Words are compared without regard to case or surrounding blanks, as "No" and " ON " show.
    QTest::newRow("yes") << json(R"j("yes")j") << QVariantList() << true;
    QTest::newRow("No") << json(R"j("No")j") << QVariantList() << false;
    QTest::newRow(" ON ") << json(R"j(" ON ")j") << QVariantList() << true;
    QTest::newRow("off") << json(R"j("off")j") << QVariantList() << false;
    QTest::newRow("text 0") << json(R"j("0")j") << QVariantList() << false;
    // Text is true unless it is empty or one of the negative words, so a misspelt "flase" would
    // count as true.
    QTest::newRow("other text") << json(R"j("maybe")j") << QVariantList() << true;
    QTest::newRow("empty text") << json(R"j("")j") << QVariantList() << false;
    QTest::newRow("empty list") << json("[]") << QVariantList() << false;
    // Lists and maps are false even when they hold something; their size plays no part.
    QTest::newRow("list") << json("[1]") << QVariantList() << false;
    QTest::newRow("map") << json(R"j({"a": 1})j") << QVariantList() << false;
    QTest::newRow("argument 0") << json(R"j("arg_0")j") << QVariantList {0} << false;
    // The rules apply to the resolved value, not to the text "arg_0", which would be true as other
    // text.
    QTest::newRow("argument text false") << json(R"j("arg_0")j") << QVariantList {QStringLiteral("False")} << false;
    QTest::newRow("argument empty") << json(R"j("arg_0")j") << QVariantList {QVariant()} << false;
    QTest::newRow("transform 0") << json(R"j("transform(arg_0 - 1)")j") << QVariantList {1} << false;
    // Unlike in JavaScript, NaN counts as true here: a number is false only when it equals zero,
    // and NaN does not.
    QTest::newRow("transform NaN") << json(R"j("transform(NaN)")j") << QVariantList() << true;
    QTest::newRow("transform comparison") << json(R"j("transform(arg_0 > 10)")j") << QVariantList {11} << true;
    // A failing script gives an invalid value and therefore false, so a broken condition holds its
    // action back.
    QTest::newRow("transform error") << json(R"j("transform(+)")j") << QVariantList() << false;
}

void tst_ActionValues::conditions()
{
    QFETCH(QJsonValue, condition);
    QFETCH(QVariantList, args);
    QFETCH(bool, expected);

    ActionManager engine(QString(), {});
    QCOMPARE(engine.evaluateCondition(condition, args), expected);
}

void tst_ActionValues::preferredTypes_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("type");

    // Without a known type word the value keeps both its content and its type, and "7" stays text.
    QTest::newRow("no word") << QVariant("7") << "" << QVariant("7") << int(QMetaType::QString);
    QTest::newRow("unknown word") << QVariant("7") << "speed" << QVariant("7") << int(QMetaType::QString);
    // The type word is trimmed and compared in any case.
    QTest::newRow("string") << QVariant(7.5) << " String " << QVariant("7.5") << int(QMetaType::QString);
    // Text is read with its C prefix: 0x means base 16, so 0x1F is 31, and in the next row a
    // leading 0 means base 8, so 010 is 8 and not 10.
    QTest::newRow("int of hex text") << QVariant("0x1F") << "int" << QVariant(31) << int(QMetaType::Int);
    QTest::newRow("int of octal text") << QVariant("010") << "INTEGER" << QVariant(8) << int(QMetaType::Int);
    // 5000000000 exceeds the int maximum of 2147483647, so the result widens to 64 bits and keeps
    // its value. Callers cannot count on an int from "int".
    QTest::newRow("int too big for 32 bits")
        << QVariant("5000000000") << "int" << QVariant(5000000000LL) << int(QMetaType::LongLong);
    // The expected value comes from QVariant itself, which ties the row to Qt's own rounding of a
    // fraction.
    QTest::newRow("int of a fraction") << QVariant(2.7) << "int" << QVariant(QVariant(2.7).toInt())
                                       << int(QMetaType::Int);
    // The 64-bit words keep their type even for a value that would fit an int, such as -12.
    QTest::newRow("int64") << QVariant("-12") << "longlong" << QVariant(-12LL) << int(QMetaType::LongLong);
    // Text that is no number becomes 0 of the requested type, not an invalid variant, so a caller
    // cannot tell it from a real 0.
    QTest::newRow("long of text") << QVariant("abc") << "long" << QVariant(0LL) << int(QMetaType::LongLong);
    QTest::newRow("uint of hex") << QVariant("0xff") << "uint" << QVariant(255ULL) << int(QMetaType::ULongLong);
    QTest::newRow("double of text") << QVariant("3.5") << "double" << QVariant(3.5) << int(QMetaType::Double);
    QTest::newRow("number of a word") << QVariant("x") << "number" << QVariant(0.0) << int(QMetaType::Double);
    QTest::newRow("float of a bool") << QVariant(true) << "float" << QVariant(1.0) << int(QMetaType::Double);
    // Boolean text follows the word rules seen in conditions_data(): off, YES with blanks, and 0
    // are understood.
    QTest::newRow("Bool of off") << QVariant("off") << "Bool" << QVariant(false) << int(QMetaType::Bool);
    QTest::newRow("boolean of YES") << QVariant(" YES ") << "boolean" << QVariant(true) << int(QMetaType::Bool);
    QTest::newRow("bool of a bool") << QVariant(false) << "bool" << QVariant(false) << int(QMetaType::Bool);
    QTest::newRow("bool of a number") << QVariant(2.0) << "bool" << QVariant(true) << int(QMetaType::Bool);
    QTest::newRow("bool of 0 text") << QVariant("0") << "bool" << QVariant(false) << int(QMetaType::Bool);
}

void tst_ActionValues::preferredTypes()
{
    QFETCH(QVariant, value);
    QFETCH(QString, word);
    QFETCH(QVariant, expected);
    QFETCH(int, type);

    const QVariant result = ActionManager::convertToPreferredType(value, word);
    // Checked first so that a wrong type is reported as such; the value comparison alone could let
    // int pass for long long.
    QCOMPARE(result.typeId(), type);
    QCOMPARE(result, expected);
}

void tst_ActionValues::deviceTypeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    // The number behind the enumerator, written out because changing an enumerator's value must
    // show up here.
    QTest::addColumn<int>("type");

    QTest::newRow("gimbal") << "gimbal" << true << 0;
    QTest::newRow("mavlink with blanks") << " mavlink " << true << 7;
    QTest::newRow("userType") << "userType" << true << 6;
    QTest::newRow("gamepade") << "gamepade" << true << 4;
    // Every refused name gives 6, which is also the value of a real "userType". Only the flag
    // tells the two apart.
    QTest::newRow("Gimbal capitalised") << "Gimbal" << false << 6;
    QTest::newRow("usertype lower case") << "usertype" << false << 6;
    QTest::newRow("empty") << "" << false << 6;
    QTest::newRow("scoped name") << "IComInterface::gimbal" << false << 6;
    QTest::newRow("scoped videoprocessing") << "IComInterface::videoprocessing" << false << 6;
}

void tst_ActionValues::deviceTypeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QFETCH(int, type);

    // Starts as the opposite of what is expected, so the test fails if the function leaves the
    // flag untouched.
    bool known = !valid;
    QCOMPARE(int(ActionManager::deviceTypeFromName(name, &known)), type);
    QCOMPARE(known, valid);
}

// The designer offers these words and the profiles store them: one list,
// the contract's own, read both ways.
void tst_ActionValues::deviceTypeNamesRoundTrip()
{
    const QStringList names = ActionValues::deviceTypeNames();
    // The order counts as well as the words. The positions agree with the numbers in
    // deviceTypeNames_data(): gimbal 0, gamepade 4, userType 6, mavlink 7.
    QCOMPARE(names, (QStringList {"gimbal", "videoprocessing", "gps", "controler", "gamepade", "motor", "userType",
                                  "mavlink"}));
    for (const QString &name : names) {
        // Reset for each name, so a success from the previous round cannot hide a failure.
        bool known = false;
        const IComInterface::DeviceType type = ActionValues::deviceTypeFromName(name, &known);
        QVERIFY2(known, qPrintable(name));
        QCOMPARE(ActionValues::deviceTypeName(type), name);
    }
    // A number outside the list falls back to the word userType, matching the fallback of 6 in the
    // other direction.
    QCOMPARE(ActionValues::deviceTypeName(IComInterface::DeviceType(42)), QStringLiteral("userType"));
}

void tst_ActionValues::idOrName_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<bool>("given");
    QTest::addColumn<bool>("isName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");

    QTest::newRow("number") << QByteArray(R"j({"deviceId": 5})j") << true << false << QString() << 5;
    // The fraction is cut towards zero: -2.9 gives -2, not -3.
    QTest::newRow("fraction truncated") << QByteArray(R"j({"deviceId": -2.9})j") << true << false << QString() << -2;
    // Numeric text fills both fields: the id is 16 and the name keeps the text. isName is
    // therefore what decides which one applies, not whether the name is empty.
    QTest::newRow("hex text") << QByteArray(R"j({"deviceId": "0x10"})j") << true << false << "0x10" << 16;
    QTest::newRow("octal text") << QByteArray(R"j({"deviceId": "010"})j") << true << false << "010" << 8;
    QTest::newRow("decimal text with blanks") << QByteArray(R"j({"deviceId": " 12 "})j") << true << false << "12" << 12;
    // The whole text must be a number; the leading 12 is not taken, and the id stays 0.
    QTest::newRow("12a is a name") << QByteArray(R"j({"deviceId": "12a"})j") << true << true << "12a" << 0;
    QTest::newRow("name trimmed") << QByteArray(R"j({"deviceId": " GENPAYLOAD "})j") << true << true << "GENPAYLOAD"
                                  << 0;
    // A value that is neither number nor text is treated like a missing key, so true does not
    // become the id 1.
    QTest::newRow("true counts as absent") << QByteArray(R"j({"deviceId": true})j") << false << false << QString() << 0;
    QTest::newRow("null counts as absent") << QByteArray(R"j({"deviceId": null})j") << false << false << QString() << 0;
    QTest::newRow("absent") << QByteArray(R"j({})j") << false << false << QString() << 0;
}

void tst_ActionValues::idOrName()
{
    QFETCH(QByteArray, object);
    QFETCH(bool, given);
    QFETCH(bool, isName);
    QFETCH(QString, name);
    QFETCH(int, id);

    const IdOrName result = ActionManager::readIdOrName(QJsonDocument::fromJson(object).object(), "deviceId");
    QCOMPARE(result.given, given);
    QCOMPARE(result.isName, isName);
    QCOMPARE(result.name, name);
    QCOMPARE(result.id, id);
}

// With the widgets module in use this creates a QApplication, which the QLabel tests need. The
// .moc include has to follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_ActionValues)
#include "tst_actionvalues.moc"
