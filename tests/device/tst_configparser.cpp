/*
 * Checks how ConfigParser turns JSON descriptors into editors and keeps those editors up to date.
 * Most tests write a descriptor array to a temporary file, load it and create editors by key; then
 * they change a watched editor, call applyValueRules with its key and read the result. Applying
 * the rules after a change is the caller's part, which the last test plays by connecting
 * dataChanged to it. Editors made for the same key are mirrored by the parser without such a call.
 * The editors belong to a parent widget declared after the parser, so they are destroyed before
 * it.
 */
#include <logcapture.h>

#include <device/descriptorform/configparser.h>
#include <device/descriptorform/descriptorpattern.h>
#include <device/editors/checkboxwidget.h>
#include <device/editors/comboboxwidget.h>
#include <device/editors/iconfigwidget.h>
#include <device/editors/lineeditwidget.h>
#include <device/editors/spinboxwidget.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A descriptor file of its own in a temporary folder.
class DescriptorFile
{
public:
    explicit DescriptorFile(const QByteArray &content, const QString &name = u"EditorConfig.json"_s)
        : m_path(m_dir.filePath(name))
    {
        write(content);
    }

    void write(const QByteArray &content) const
    {
        // Truncating matters when a test rewrites the file with shorter content, which would
        // otherwise keep the old tail. The file is closed when the function returns, so the parser
        // reads the complete text afterwards.
        QFile file(m_path);
        // A failure ends the program, because a failed QVERIFY would only leave this helper and
        // let the test go on with a wrong file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(m_path));
    }

    QString path() const { return m_path; }

private:
    // Declared before the path because the path is built from it during construction. The folder
    // is deleted with this object, so a test keeps the object alive as long as the file may be
    // read.
    QTemporaryDir m_dir;
    QString m_path;
};

QWidget *widgetOf(IConfigWidget *editor)
{
    // Crosses from the interface to the widget base of the same object; a null editor gives a null
    // widget.
    return dynamic_cast<QWidget *>(editor);
}

QString className(IConfigWidget *editor)
{
    // A missing editor gives an empty name, so a comparison fails with a readable message instead
    // of crashing.
    return editor ? QString::fromLatin1(widgetOf(editor)->metaObject()->className()) : QString();
}

} // namespace

class TestConfigParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void patterns_data();
    void patterns();
    void loadingKeepsWhatWorked();
    void editorsFromDescriptors();
    void relativeAndWholeDependsOn();
    void ruleMatching_data();
    void ruleMatching();
    void fallbackToTheDescriptorValue();
    void dropDownChoicesKept();
    void everyMatchingDescriptorApplies();
    void mirroringKeepsEditorsInStep();
    void rulesFeedingEachOtherStop();
};

void TestConfigParser::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("matches");

    // Patterns follow the rules of file name matching: the whole key has to match, and wildcards
    // stay within one directory.
    QTest::newRow("exact") << u"/cam/gain"_s << u"/cam/gain"_s << true;
    QTest::newRow("whole key only") << u"/cam/gain"_s << u"/cam/gain2"_s << false;
    QTest::newRow("star in a directory") << u"/cam/*"_s << u"/cam/gain"_s << true;
    QTest::newRow("star never crosses a slash") << u"/cam/*"_s << u"/cam/sub/gain"_s << false;
    QTest::newRow("star may be empty") << u"/cam/gain*"_s << u"/cam/gain"_s << true;
    QTest::newRow("star inside a name") << u"/*/g*n"_s << u"/cam/gain"_s << true;
    QTest::newRow("question mark") << u"/cam/ga?n"_s << u"/cam/gain"_s << true;
    QTest::newRow("question mark is not a slash") << u"/cam?gain"_s << u"/cam/gain"_s << false;
    QTest::newRow("set") << u"/cam[0-9]/x"_s << u"/cam3/x"_s << true;
    QTest::newRow("set, not in it") << u"/cam[0-2]/x"_s << u"/cam3/x"_s << false;
    // The exclamation mark turns the set round: 3 is not in 0-2, so it matches here, while 0-3 in
    // the next row excludes it.
    QTest::newRow("negated set") << u"/cam[!0-2]/x"_s << u"/cam3/x"_s << true;
    QTest::newRow("negated set, in it") << u"/cam[!0-3]/x"_s << u"/cam3/x"_s << false;
    // A closing bracket directly after the opening one does not end the set, which here holds "]"
    // and "b".
    QTest::newRow("bracket first is a member") << u"/a[]b]"_s << u"/a]"_s << true;
    // The slash is not "x", yet the negated set refuses it, so a set cannot cross directories
    // either.
    QTest::newRow("a set never holds a slash") << u"/a[!x]b"_s << u"/a/b"_s << false;
    // Without a closing bracket there is no set, and the bracket stands for itself.
    QTest::newRow("open bracket alone") << u"/a[b"_s << u"/a[b"_s << true;
    QTest::newRow("case-sensitive") << u"/Cam/*"_s << u"/cam/gain"_s << false;
    QTest::newRow("empty matches empty") << QString() << QString() << true;
    QTest::newRow("empty matches nothing else") << QString() << u"/cam"_s << false;
    // The key has no "b", so the match must fail. A matcher that tries every way of sharing 200
    // letters among the stars would practically not come to an end.
    QTest::newRow("many stars on a long key") << u"/*a*a*a*a*a*a*a*a*a*b"_s << (u"/"_s + QString(200, u'a')) << false;
}

void TestConfigParser::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, key);
    QFETCH(bool, matches);
    QCOMPARE(DescriptorPattern::matches(pattern, key), matches);
}

void TestConfigParser::loadingKeepsWhatWorked()
{
    DescriptorFile file(R"([{"key": "/cam/*", "widgetType": "LineEdit", "labelText": "Caméra"}])");
    ConfigParser parser;
    QSignalSpy changed(&parser, &ConfigParser::widgetDescriptorFileChanged);
    parser.setWidgetDescriptorFile(file.path());
    QWidget parent;
    // The type passed in is the fallback for keys without a descriptor type. It is SpinBox
    // throughout this test, so the class of a new editor tells which descriptors are in force.
    IConfigWidget *before = parser.createEditor(u"/cam/gain"_s, u"SpinBox"_s, &parent);
    QCOMPARE(className(before), u"LineEditWidget"_s);
    QCOMPARE(parser.labelFor(before), u"Caméra"_s);

    // The same path again is not read again: a changed file shows no change.
    file.write(R"([{"key": "/cam/*", "widgetType": "Checkbox"}])");
    parser.setWidgetDescriptorFile(file.path());
    // One announcement for two calls: the second call with the same path did nothing.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(className(parser.createEditor(u"/cam/a"_s, u"SpinBox"_s, &parent)), u"LineEditWidget"_s);

    LogCapture log;
    // Valid JSON, but with an object at the root where an array is needed.
    DescriptorFile object(R"({"key": "/cam/*"})");
    QVERIFY(!parser.loadDescriptorFile(object.path()));
    QVERIFY(log.contains(u"Le JSON racine n\u2019est pas un array."_s));
    DescriptorFile broken("[{");
    QVERIFY(!parser.loadDescriptorFile(broken.path()));
    QVERIFY(log.contains(u"Erreur JSON:"_s));
    // This path does not exist, which covers the failure to open next to the failures of structure
    // and syntax.
    QVERIFY(!parser.loadDescriptorFile(file.path() + u".none"_s));
    QVERIFY(log.contains(u"Impossible d\u2019ouvrir le fichier JSON:"_s));
    // Three failed loads later the first descriptors are still in force, and the labels given out
    // under them are kept too.
    QCOMPARE(className(parser.createEditor(u"/cam/b"_s, u"SpinBox"_s, &parent)), u"LineEditWidget"_s);
    QCOMPARE(parser.labelFor(before), u"Caméra"_s);

    // A reload that works forgets the labels of the editors made before it.
    QVERIFY(parser.loadDescriptorFile(file.path()));
    QCOMPARE(parser.labelFor(before), QString());
    QCOMPARE(className(parser.createEditor(u"/cam/c"_s, u"SpinBox"_s, &parent)), u"CheckboxWidget"_s);
}

void TestConfigParser::editorsFromDescriptors()
{
    // The first entry is a plain string and must be skipped without losing those after it. 2000000
    // fits only once the maximum has been raised to 5000000; with the default limit it would be
    // cut to 999999.
    DescriptorFile file(R"([
        "not a descriptor",
        {"key": "/cam/*", "widgetType": "SpinBox", "properties": {"maximum": 5000000, "note": "x"},
         "value": 2000000},
        {"key": "/cam/gain", "widgetType": "Checkbox"},
        {"key": "/odd/*", "widgetType": "checkbox"}
    ])");
    ConfigParser parser;
    parser.setWidgetDescriptorFile(file.path());
    QWidget parent;

    // The first matching descriptor decides; its properties act before its
    // value, so the range is wide enough for it.
    IConfigWidget *gain = parser.createEditor(u"/cam/gain"_s, u"LineEdit"_s, &parent);
    // Two descriptors match this key, and the wildcard wins because it comes first, not because it
    // is more exact.
    QCOMPARE(className(gain), u"SpinBoxWidget"_s);
    QCOMPARE(gain->value(), QVariant(2000000));
    // A spin box has no such property, so the name is stored as a dynamic property and can be read
    // back.
    QCOMPARE(widgetOf(gain)->property("note"), QVariant(u"x"_s));
    QCOMPARE(gain->key(), u"/cam/gain"_s);
    // Without a label text in the descriptor, the part of the key after the last slash is the
    // label.
    QCOMPARE(parser.labelFor(gain), u"gain"_s);

    // One directory deeper matches neither.
    IConfigWidget *deeper = parser.createEditor(u"/cam/sub/mode"_s, u"LineEdit"_s, &parent);
    // No descriptor applies, so the type passed in is used and no value is set.
    QCOMPARE(className(deeper), u"LineEditWidget"_s);
    QCOMPARE(parser.labelFor(deeper), u"mode"_s);
    QCOMPARE(deeper->value(), QVariant(QString()));

    IConfigWidget *bare = parser.createEditor(u"plain"_s, u"LineEdit"_s, &parent);
    // A key without a slash is its own label.
    QCOMPARE(parser.labelFor(bare), u"plain"_s);

    LogCapture log;
    // The descriptor's type takes precedence even when the factory does not know it: there is no
    // second try with LineEdit, and the result is null.
    QVERIFY(!parser.createEditor(u"/odd/x"_s, u"LineEdit"_s, &parent));
    QVERIFY(log.contains(u"WidgetFactory inconnue pour le type: checkbox"_s));
    // Neither a descriptor nor the caller names a type, so no editor can be made.
    QVERIFY(!parser.createEditor(u"/none"_s, QString(), &parent));
    QVERIFY(log.contains(u"widgetType vide pour la clé: /none"_s));
    QCOMPARE(parser.labelFor(nullptr), QString());
}

void TestConfigParser::relativeAndWholeDependsOn()
{
    // In the rules of /cam/mode the name "enabled" means /cam/enabled, a sibling, while a name
    // with a leading slash is a whole key. The key "top" has no directory that a relative name
    // could be added to.
    DescriptorFile file(R"([
        {"key": "/cam/mode", "widgetType": "LineEdit",
         "valueRules": [{"dependsOn": "enabled", "equals": true, "value": "on"},
                        {"dependsOn": "/other/enabled", "equals": true, "value": "other"}]},
        {"key": "top", "widgetType": "LineEdit", "valueRules": [{"dependsOn": "enabled", "equals": true, "value": "x"}]}
    ])");
    ConfigParser parser;
    parser.setWidgetDescriptorFile(file.path());
    QWidget parent;
    IConfigWidget *mode = parser.createEditor(u"/cam/mode"_s, QString(), &parent);
    IConfigWidget *top = parser.createEditor(u"top"_s, QString(), &parent);
    auto *enabled = dynamic_cast<CheckboxWidget *>(parser.createEditor(u"/cam/enabled"_s, u"Checkbox"_s, &parent));
    auto *other = dynamic_cast<CheckboxWidget *>(parser.createEditor(u"/other/enabled"_s, u"Checkbox"_s, &parent));
    // This editor has the bare key "enabled" and is checked, so the rule of "top" would match if
    // its name were looked up as it stands.
    parser.createEditor(u"enabled"_s, u"Checkbox"_s, &parent)->setValue(QJsonValue(true));

    // Only /other/enabled is checked at this point, so the first rule fails and the second gives
    // "other".
    other->setChecked(true);
    parser.applyValueRules(u"/other/enabled"_s);
    QCOMPARE(mode->value(), QVariant(u"other"_s));
    // Both rules hold now, and the one listed first supplies the value.
    enabled->setChecked(true);
    parser.applyValueRules(u"/cam/enabled"_s);
    QCOMPARE(mode->value(), QVariant(u"on"_s));
    // A relative name under a key without "/" watches nothing.
    parser.applyValueRules(QString());
    QCOMPARE(top->value(), QVariant(QString()));
    // A changed key no rule watches leaves the editors alone.
    mode->setValue(QJsonValue(u"manual"_s));
    parser.applyValueRules(u"/cam/unwatched"_s);
    QCOMPARE(mode->value(), QVariant(u"manual"_s));
}

void TestConfigParser::ruleMatching_data()
{
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<QString>("watched");
    QTest::addColumn<QString>("result");

    // The rows hold only the test part of a rule; the test adds what to watch and what to write.
    // "hit" means that the rule matched, "kept" that the editor was left alone.
    QTest::newRow("equals") << QByteArray(R"({"equals": "b"})") << u"b"_s << u"hit"_s;
    QTest::newRow("equals, not") << QByteArray(R"({"equals": "a"})") << u"b"_s << u"kept"_s;
    // An array under "equals" is a list of alternatives, not a value to be equal to as a whole.
    QTest::newRow("equals an array") << QByteArray(R"({"equals": ["a", "b"]})") << u"b"_s << u"hit"_s;
    // "in" alone would match, but "equals" is present and decides, so the rule fails.
    QTest::newRow("in ignored beside equals") << QByteArray(R"({"equals": "a", "in": ["b"]})") << u"b"_s << u"kept"_s;
    QTest::newRow("in") << QByteArray(R"({"in": ["b", "c"]})") << u"b"_s << u"hit"_s;
    QTest::newRow("in, not an array") << QByteArray(R"({"in": "b"})") << u"b"_s << u"kept"_s;
    // A rule without a test does not match; it is not taken as one that holds at all times.
    QTest::newRow("no test at all") << QByteArray(R"({})") << u"b"_s << u"kept"_s;
    // The watched drop-down's items have no data: its text is compared.
    QTest::newRow("text of an item without data") << QByteArray(R"({"equals": "Beta"})") << u"Beta"_s << u"hit"_s;
}

void TestConfigParser::ruleMatching()
{
    QFETCH(QByteArray, rule);
    QFETCH(QString, watched);
    QFETCH(QString, result);

    QByteArray withValue = rule;
    // The closing brace is cut off so that more members can follow. {"in": ["b", "c"]} becomes
    // {"in": ["b", "c"], "dependsOn": "choice", "value": "hit"}. The empty rule gets no comma,
    // since one straight after the opening brace would not parse.
    withValue.chop(1);
    withValue += QByteArray(rule == "{}" ? "" : ", ") + R"("dependsOn": "choice", "value": "hit"})";
    DescriptorFile file(R"([{"key": "/n/out", "widgetType": "LineEdit", "valueRules": [)" + withValue + "]}]");
    ConfigParser parser;
    parser.setWidgetDescriptorFile(file.path());
    QWidget parent;
    IConfigWidget *out = parser.createEditor(u"/n/out"_s, QString(), &parent);
    // The descriptor has no value of its own to fall back on, so this text survives unless the
    // rule matches.
    out->setValue(QJsonValue(u"kept"_s));
    auto *choice = dynamic_cast<ComboBoxWidget *>(parser.createEditor(u"/n/choice"_s, u"ComboBox"_s, &parent));
    if (watched == u"Beta"_s) {
        choice->addItem(u"Alpha"_s);
        choice->addItem(u"Beta"_s);
    } else {
        // The items show A and B but carry "a" and "b", and the rules are compared with the data.
        choice->setValue(QJsonDocument::fromJson(R"({"label": ["A", "B"], "data": ["a", "b"]})").object());
    }
    // The second item is the watched one in both cases: "b" by its datum, or "Beta" by its text.
    choice->setCurrentIndex(1);

    parser.applyValueRules(u"/n/choice"_s);
    QCOMPARE(out->value(), QVariant(result));
}

void TestConfigParser::fallbackToTheDescriptorValue()
{
    // The two descriptors differ in one point: the first has a value of its own next to its rules.
    DescriptorFile file(R"([
        {"key": "/n/with", "widgetType": "SpinBox", "value": 7,
         "valueRules": [{"dependsOn": "flag", "equals": true, "value": 1}]},
        {"key": "/n/without", "widgetType": "SpinBox",
         "valueRules": [{"dependsOn": "flag", "equals": true, "value": 1}]}
    ])");
    ConfigParser parser;
    parser.setWidgetDescriptorFile(file.path());
    QWidget parent;
    IConfigWidget *with = parser.createEditor(u"/n/with"_s, QString(), &parent);
    IConfigWidget *without = parser.createEditor(u"/n/without"_s, QString(), &parent);
    IConfigWidget *flag = parser.createEditor(u"/n/flag"_s, u"Checkbox"_s, &parent);

    flag->setValue(QJsonValue(true));
    parser.applyValueRules(QString());
    QCOMPARE(with->value(), QVariant(1));
    QCOMPARE(without->value(), QVariant(1));

    // 40 stands for an operator's entry and differs from the rule's 1 and the descriptor's 7, so
    // each outcome can be told apart.
    with->setValue(QJsonValue(40));
    without->setValue(QJsonValue(40));
    flag->setValue(QJsonValue(false));
    parser.applyValueRules(u"/n/flag"_s);
    // With no rule matching, the descriptor's value returns. The editor without one keeps 40; it
    // goes back neither to 0 nor to its earlier value.
    QCOMPARE(with->value(), QVariant(7));
    QCOMPARE(without->value(), QVariant(40));
}

void TestConfigParser::dropDownChoicesKept()
{
    // The value of a rule can be a whole set of choices. In both rules the chosen value is
    // deliberately missing from the data beside it.
    DescriptorFile file(R"([
        {"key": "/n/lens", "widgetType": "ComboBox",
         "valueRules": [{"dependsOn": "camera", "equals": "day",
                         "value": {"label": ["Wide", "Tele"], "data": ["w", "t"], "value": "zoom"}},
                        {"dependsOn": "camera", "equals": "night",
                         "value": {"label": ["IR"], "data": ["ir"], "value": "w"}}]}
    ])");
    ConfigParser parser;
    parser.setWidgetDescriptorFile(file.path());
    QWidget parent;
    auto *lens = dynamic_cast<ComboBoxWidget *>(parser.createEditor(u"/n/lens"_s, QString(), &parent));
    auto *camera = dynamic_cast<LineEditWidget *>(parser.createEditor(u"/n/camera"_s, u"LineEdit"_s, &parent));
    QSignalSpy changes(&parser, &ConfigParser::dataChanged);

    camera->setText(u"day"_s);
    parser.applyValueRules(u"/n/camera"_s);
    QCOMPARE(lens->count(), 2);
    // "zoom" is no datum: the first one is chosen.
    QCOMPARE(lens->value(), QVariant(u"w"_s));
    // Picks "Tele" as an operator would. The spy is cleared afterwards because this choice is
    // itself a change.
    lens->setCurrentIndex(1);
    changes.clear();

    // The same items again with a value that is not among them: the current
    // choice is among them and stays, and nothing is announced.
    parser.applyValueRules(u"/n/camera"_s);
    QCOMPARE(lens->value(), QVariant(u"t"_s));
    QCOMPARE(changes.size(), 0);

    // The new items hold neither the current "t" nor the proposed "w", so the only item left is
    // chosen.
    camera->setText(u"night"_s);
    parser.applyValueRules(u"/n/camera"_s);
    QCOMPARE(lens->count(), 1);
    QCOMPARE(lens->value(), QVariant(u"ir"_s));
}

void TestConfigParser::everyMatchingDescriptorApplies()
{
    // The second descriptor names no type and only adds a rule. Creation uses the first match, but
    // the rules come from both.
    DescriptorFile file(R"([
        {"key": "/n/*", "widgetType": "SpinBox", "valueRules": [{"dependsOn": "/flag", "equals": true, "value": 1}]},
        {"key": "/n/level", "valueRules": [{"dependsOn": "/flag", "equals": true, "value": 2}]}
    ])");
    ConfigParser parser;
    parser.setWidgetDescriptorFile(file.path());
    QWidget parent;
    IConfigWidget *level = parser.createEditor(u"/n/level"_s, QString(), &parent);
    IConfigWidget *other = parser.createEditor(u"/n/other"_s, QString(), &parent);
    parser.createEditor(u"/flag"_s, u"Checkbox"_s, &parent)->setValue(QJsonValue(true));

    parser.applyValueRules(u"/flag"_s);
    QCOMPARE(className(level), u"SpinBoxWidget"_s);
    // Both rules hold for this key, and the later descriptor has the last word: 2 replaces 1. The
    // other editor matches the wildcard alone and gets 1.
    QCOMPARE(level->value(), QVariant(2));
    QCOMPARE(other->value(), QVariant(1));
}

void TestConfigParser::mirroringKeepsEditorsInStep()
{
    ConfigParser parser;
    QWidget first;
    QWidget second;
    // No descriptor file is needed here. Two editors share one key under different parents, as
    // when the same setting is shown in two places.
    auto *a = dynamic_cast<SpinBoxWidget *>(parser.createEditor(u"/n/gain"_s, u"SpinBox"_s, &first));
    auto *b = dynamic_cast<SpinBoxWidget *>(parser.createEditor(u"/n/gain"_s, u"SpinBox"_s, &second));
    auto *text = parser.createEditor(u"/n/note"_s, u"PlainTextEdit"_s, &first);
    auto *textCopy = parser.createEditor(u"/n/note"_s, u"PlainTextEdit"_s, &second);
    QSignalSpy changes(&parser, &ConfigParser::dataChanged);

    // The qualified name calls the spin box's own setter for an int, not the editor's setter for
    // JSON.
    a->QSpinBox::setValue(12);
    QCOMPARE(b->QSpinBox::value(), 12);
    // The sender's change and its sibling's own, nothing echoed back.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).at(0).value<QWidget *>(), a);
    // The sender comes first and its sibling second. A third entry would mean that the sibling's
    // change had been sent back.
    QCOMPARE(changes.at(1).at(0).value<QWidget *>(), b);

    changes.clear();
    text->setValue(QJsonValue(u"hello"_s));
    QCOMPARE(textCopy->value(), QVariant(u"hello"_s));
    QCOMPARE(changes.size(), 2);

    // Widgets that are not editors of this parser, or gone editors, are left
    // alone.
    QSpinBox stranger;
    // This widget was never created by the parser, so it has no key and the call must do nothing.
    parser.mirrorValue(&stranger, 5);
    ConfigParser another;
    QWidget elsewhere;
    // The key is the same, but the editor belongs to another parser; its 99 must not reach the
    // editors of this one.
    IConfigWidget *foreign = another.createEditor(u"/n/gain"_s, u"SpinBox"_s, &elsewhere);
    parser.mirrorValue(widgetOf(foreign), 99);
    QCOMPARE(b->QSpinBox::value(), 12);
    // The parser has to forget a deleted editor: the next change under the same key would
    // otherwise write through a dangling pointer.
    delete b;
    a->QSpinBox::setValue(13);
    QCOMPARE(a->QSpinBox::value(), 13);
}

void TestConfigParser::rulesFeedingEachOtherStop()
{
    // Each box follows the other one, inverted: every change sets off the
    // next one, for ever if nothing stops it.
    DescriptorFile file(R"([
        {"key": "/n/a", "widgetType": "Checkbox",
         "valueRules": [{"dependsOn": "b", "equals": true, "value": false},
                        {"dependsOn": "b", "equals": false, "value": true}]},
        {"key": "/n/b", "widgetType": "Checkbox",
         "valueRules": [{"dependsOn": "a", "equals": true, "value": true},
                        {"dependsOn": "a", "equals": false, "value": false}]}
    ])");
    ConfigParser parser;
    parser.setWidgetDescriptorFile(file.path());
    // The owner's part: every change re-applies the rules watching it.
    int applied = 0;
    // Each change calls applyValueRules from inside the signal, so the calls nest: a rule changes
    // a box, which announces, which applies the rules again before the first call has returned.
    // The connection is made before the editors exist, so no change escapes the count.
    connect(&parser, &ConfigParser::dataChanged, this, [&](QWidget *editor) {
        ++applied;
        parser.applyValueRules(dynamic_cast<IConfigWidget *>(editor)->key());
    });
    QWidget parent;
    IConfigWidget *a = parser.createEditor(u"/n/a"_s, QString(), &parent);
    parser.createEditor(u"/n/b"_s, QString(), &parent);

    LogCapture log;
    // Both boxes start unchecked. Checking a sets b, b clears a, a clears b, and b sets a again,
    // so the cycle has no resting point and only the depth limit ends it.
    a->setValue(QJsonValue(true));
    QVERIFY(log.contains(u"[ConfigParser] value rules keep changing each other"_s));
    // The bound leaves one change more than the permitted depth, for the one made by hand that
    // starts the chain.
    QVERIFY(applied <= ConfigParser::maxRuleDepth + 1);
}

// The parser creates real widgets, so this program also needs the application object that the
// macro sets up.
QTEST_MAIN(TestConfigParser)
#include "tst_configparser.moc"
