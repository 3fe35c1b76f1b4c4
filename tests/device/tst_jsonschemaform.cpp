/*
 * Drives a form widget that turns a JSON schema into editors, along with the resolver that expands
 * references, and compares the JSON read back with what is expected. Most tests follow one path:
 * setSchema() builds the editors, setValue() loads a configuration, simulated input or direct
 * widget calls change it, and value() reads it out. Editors are mostly found by the text of their
 * row label, so the titles in the schemas and the labels in the tests have to stay in step.
 * Data-driven tests take their rows from the slot of the same name ending in _data. No form
 * outlives its test, so the tests share no state.
 */
#include <device/schemaform/jsonschemaform.h>
#include <device/schemaform/schemahints.h>
#include <device/schemaform/schemaresolver.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <screenshotpath.h>

using namespace Qt::StringLiterals;

namespace {

// Parses a fixture written in the source. A syntax error ends the run at once, but a document
// whose root is an array comes back as an empty object, so fixtures need an object at the root.
QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture %s: %s", text, qPrintable(error.errorString()));
    return document.object();
}

// TEST_DATA_DIR has to be a string literal set by the build, because it is joined to the file name
// at compile time. A file that cannot be opened ends the run, since the tests that use this schema
// mean nothing without it.
QJsonObject trackerSchema()
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/tracker_schema.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no tracker schema");
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The editor shown in the row labelled LABEL (the label the form layout made
// for it points at it).
template<typename Editor = QWidget>
Editor *field(QWidget *form, const QString &label)
{
    // The search goes through all nested groups and returns the first match, so a label used at
    // several levels needs a narrower starting widget. The cast gives null when the editor is of
    // another class, which lets QVERIFY(field<QLineEdit>(...)) check the editor type as well.
    for (QLabel *candidate : form->findChildren<QLabel *>()) {
        if (candidate->text() == label && candidate->buddy() && candidate->isEnabled())
            return qobject_cast<Editor *>(candidate->buddy());
    }
    return nullptr;
}

// Only direct children count, so the rows of a nested group stay out of its parent's list. Labels
// without a buddy, which are not row labels, are skipped.
QStringList rowLabels(QWidget *group)
{
    QStringList labels;
    for (QLabel *label : group->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy())
            labels.append(label->text());
    }
    return labels;
}

// Disabled buttons are left out, so an empty list means the action is not on offer. Callers that
// take first() need at least one match. The search is recursive, so buttons of nested rows are
// found too.
QList<QPushButton *> buttons(QWidget *in, const QString &text)
{
    QList<QPushButton *> found;
    for (QPushButton *button : in->findChildren<QPushButton *>()) {
        if (button->text() == text && button->isEnabled())
            found.append(button);
    }
    return found;
}

// Select-all makes the first accepted character replace the old text. Going through key events
// matters: a validator or a range can refuse characters here, while setText() on a line edit
// bypasses the validator.
void typeInto(QWidget *edit, const QString &text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// Wraps the value in an object so that scalars can be serialized and compared as text. A missing
// member gives {} and a null one gives {"v":null}, so the two stay distinct.
QString text(const QJsonValue &value)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject {{u"v"_s, value}}).toJson(QJsonDocument::Compact));
}

// A form with one property "f" of the schema given.
QJsonObject single(const QJsonObject &fieldSchema)
{
    return QJsonObject {{u"type"_s, u"object"_s}, {u"properties"_s, QJsonObject {{u"f"_s, fieldSchema}}}};
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it runs
// before its namesake, which is then called once for each row.
class TestJsonSchemaForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pointersAndMerges_data();
    void pointersAndMerges();
    void defaultsAndLayout();
    void operatorEditsReadBack();
    void unknownMembersSurvive_data();
    void unknownMembersSurvive();
    void fieldLoads_data();
    void fieldLoads();
    void editorSettings();
    void wholeNumbersReadAsDigits();
    void signalsAndStructuralEdits();
    void freeProperties();
    void rowsRenumberAndForget();
    void selectors();
    void hostileSchemas_data();
    void hostileSchemas();
    void overflowKeepsOrder();
    void recursiveRowsStayEditable();
    void looksOnLaptopScreen();
};

void TestJsonSchemaForm::pointersAndMerges_data()
{
    QTest::addColumn<QJsonObject>("schema");
    QTest::addColumn<QJsonObject>("expected");

    const char *defs = R"({"$defs": {"a": {"type": "integer"}, "x/y": {"type": "boolean"}, "m~n": {"type": "number"}},
                          "definitions": {"b": {"type": "string"}}, "list": [{"type": "integer"}]})";
    // Joins the shared definitions and the members of one case into a single root, since
    // references are looked up from the root. A member in the extra text replaces a shared one of
    // the same name.
    auto with = [&](const char *extra) {
        QJsonObject schema = json(defs);
        const QJsonObject more = json(extra);
        for (auto it = more.begin(); it != more.end(); ++it)
            schema.insert(it.key(), it.value());
        return schema;
    };
    QTest::newRow("$defs") << with(R"({"$ref": "#/$defs/a"})") << json(R"({"type": "integer"})");
    QTest::newRow("definitions") << with(R"({"$ref": "#/definitions/b"})") << json(R"({"type": "string"})");
    // In a JSON pointer ~1 stands for a slash inside a name, so x~1y must find the member "x/y"
    // and not a member y below x.
    QTest::newRow("~1 is a slash") << with(R"({"$ref": "#/$defs/x~1y"})") << json(R"({"type": "boolean"})");
    QTest::newRow("~0 is a tilde") << with(R"({"$ref": "#/$defs/m~0n"})") << json(R"({"type": "number"})");
    // A reference that leads nowhere resolves to an empty schema, not to the schema that still
    // holds the $ref.
    QTest::newRow("missing target") << with(R"({"$ref": "#/$defs/none"})") << QJsonObject();
    QTest::newRow("array index not followed") << with(R"({"$ref": "#/list/0"})") << QJsonObject();
    // A reference that does not point into this document is left in place, together with the
    // members beside it.
    QTest::newRow("remote ref kept") << json(R"({"$ref": "http://example.invalid/s.json", "type": "integer"})")
                                     << json(R"({"$ref": "http://example.invalid/s.json", "type": "integer"})");
    // Shows which side wins for each kind of member. The schema's own title beats both entries,
    // and maximum stays 3 because the first entry set it before the 9. Properties are joined by
    // name with the later entry winning, so "a" turns from integer to string. The required lists
    // are concatenated: "a" from the schema, then "b" from the second entry.
    QTest::newRow("allOf merge") << json(R"({"title": "own", "allOf": [
                                             {"title": "first", "properties": {"a": {"type": "integer"}}, "maximum": 3},
                                             {"title": "second", "properties": {"a": {"type": "string"}, "b": {}},
                                              "required": ["b"], "maximum": 9, "minimum": 1}],
                                           "required": ["a"]})")
                                 << json(R"({"title": "own", "properties": {"a": {"type": "string"}, "b": {}},
                                             "required": ["a", "b"], "maximum": 3, "minimum": 1})");
}

void TestJsonSchemaForm::pointersAndMerges()
{
    QFETCH(QJsonObject, schema);
    QFETCH(QJsonObject, expected);
    // The same object serves twice: as the root that pointers are followed from, and as the schema
    // to resolve.
    const SchemaResolver resolver(schema);
    QJsonObject got = resolver.resolved(schema);
    // Only the members the case is about: a resolved root keeps its $defs.
    if (!got.contains("$ref"_L1)) {
        // Removing an absent key does nothing, so the rows without definitions pass through
        // unchanged. The remote row still has its $ref and is compared whole.
        got.remove("$defs"_L1);
        got.remove("definitions"_L1);
        got.remove("list"_L1);
    }
    QCOMPARE(got, expected);
}

void TestJsonSchemaForm::defaultsAndLayout()
{
    JsonSchemaForm form;
    form.setSchema(trackerSchema());

    // Nothing has been loaded, so this is what the editors hold straight after setSchema():
    // defaults where there are some, otherwise an empty or starting value. The order of members in
    // the text does not matter, as QJsonObject sorts its keys.
    const QJsonObject expected = json(R"({"enabled": true, "gain": 2, "labels": {}, "mode": "idle", "name": "",
        "notes": "aucune", "since": "2000-01-01", "source": {"channel": 1}, "window": {"height": 48, "width": 64},
        "zones": []})");
    QCOMPARE(form.value(), expected);

    // Relies on the search meeting the outermost group box before the nested ones.
    auto *root = form.findChild<QGroupBox *>();
    QVERIFY(root);
    QCOMPARE(root->title(), u"Suivi de cible"_s);
    // Rows in key order, required ones marked, titles over keys.
    QCOMPARE(rowLabels(root), (QStringList {u"Actif"_s, u"Gain *"_s, u"labels"_s, u"Mode *"_s, u"name"_s, u"notes"_s,
                                            u"since"_s, u"source"_s, u"Fenêtre"_s, u"zones"_s}));
    auto *window = field<QGroupBox>(&form, u"Fenêtre"_s);
    QVERIFY(window);
    QCOMPARE(window->title(), u"Fenêtre"_s);
    QCOMPARE(rowLabels(window), (QStringList {u"height *"_s, u"width"_s}));
    // The tool tip lists title, minimum, maximum and default in that order, one per line. Whole
    // numbers appear without decimals although this field is edited in a double spin box.
    QCOMPARE(field(&form, u"Gain *"_s)->toolTip(), u"Gain\nmin: 0\nmax: 10\ndef: 2"_s);
    QCOMPARE(field<QLineEdit>(&form, u"name"_s)->placeholderText(), u"alpha"_s);
    QVERIFY(field<QPlainTextEdit>(&form, u"notes"_s));
    QVERIFY(field<QDateEdit>(&form, u"since"_s));
}

void TestJsonSchemaForm::operatorEditsReadBack()
{
    JsonSchemaForm form;
    form.resize(1000, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.setSchema(trackerSchema());
    const QJsonObject loaded = json(R"({"enabled": false, "gain": 4.5, "labels": {"b": 2, "a": 5}, "mode": "track",
        "name": "beta", "notes": "ligne 1", "since": "2026-03-01", "source": {"channel": 3},
        "window": {"height": 100, "width": 200}, "zones": [{"x": 1, "weight": 0.5}, {"x": 2, "weight": 1.5}]})");
    // The untouched round trip is checked first, so a difference at the end can only come from the
    // edits below.
    form.setValue(loaded);
    QCOMPARE(form.value(), loaded);

    // Map entries come in key order.
    auto *mapItems = form.findChild<QWidget *>(u"jsonschemaform_map_items"_s);
    QVERIFY(mapItems);
    QStringList entryLabels;
    for (QLabel *label : mapItems->findChildren<QLabel *>())
        entryLabels.append(label->text());
    QCOMPARE(entryLabels, (QStringList {u"Clé : a"_s, u"Clé : b"_s}));

    typeInto(field(&form, u"name"_s), u"gamma"_s);
    // The capital D and the 9 are refused one at a time. The refused D leaves "gamma" selected,
    // the "e" then replaces it, and "elta" is what remains.
    typeInto(field(&form, u"name"_s), u"Delta9"_s); // the pattern lets only lower-case letters through
    QTest::mouseClick(field(&form, u"Actif"_s), Qt::LeftButton);
    auto *gain = field<QDoubleSpinBox>(&form, u"Gain *"_s);
    // One step up takes the loaded 4.5 to 5, so the step of this field is 0.5.
    QTest::keyClick(gain, Qt::Key_Up);
    auto *mode = field<QComboBox>(&form, u"Mode *"_s);
    // Moves from "track" to the next entry of the list, which reads back as "scan".
    QTest::keyClick(mode, Qt::Key_Down);
    auto *width = field<QSpinBox>(&form, u"width"_s);
    typeInto(width, u"9999"_s); // beyond the maximum: the spin box refuses the last digit
    typeInto(field(&form, u"notes"_s), u"ligne 2"_s);

    // A new zone row starts from the item defaults; the first row goes.
    auto *zones = field<QGroupBox>(&form, u"zones"_s);
    // The loaded rows have x 1 and x 2, and adding puts {"x": 0, "weight": 1} after them. The
    // first remove button belongs to the row with x 1, so the rows left are x 2 and x 0, in that
    // order.
    QTest::mouseClick(buttons(zones, u"Ajouter"_s).first(), Qt::LeftButton);
    QTest::mouseClick(buttons(zones, u"Supprimer"_s).first(), Qt::LeftButton);

    // A label entry added by key, another removed.
    auto *labels = field<QGroupBox>(&form, u"labels"_s);
    auto *key = labels->findChild<QLineEdit *>();
    // The blanks around the key are dropped, so the entry is stored as "c". It starts with the
    // value 1.
    typeInto(key, u"  c "_s);
    QTest::mouseClick(buttons(labels, u"Ajouter"_s).first(), Qt::LeftButton);
    // Entries stand in key order, so the first remove button takes "a" and leaves "b" and "c".
    QTest::mouseClick(buttons(labels, u"Supprimer"_s).first(), Qt::LeftButton);

    const QJsonObject expected = json(R"({"enabled": true, "gain": 5, "labels": {"b": 2, "c": 1}, "mode": "scan",
        "name": "elta", "notes": "ligne 2", "since": "2026-03-01", "source": {"channel": 3},
        "window": {"height": 100, "width": 999}, "zones": [{"x": 2, "weight": 1.5}, {"x": 0, "weight": 1}]})");
    QCOMPARE(form.value(), expected);
}

void TestJsonSchemaForm::unknownMembersSurvive_data()
{
    // Each configuration holds members the schema does not declare, placed at a different depth:
    // the root, a nested object, the rows of an array, and the object behind a selector.
    QTest::addColumn<QJsonObject>("config");

    QTest::newRow("root member") << json(R"({"gain": 2, "extra": {"x": 1}})");
    QTest::newRow("nested object") << json(R"({"gain": 2, "window": {"width": 64, "height": 48, "depth": [1, 2]}})");
    // The null tag is deliberate: a member that is present but null must come back as null and not
    // vanish.
    QTest::newRow("array rows") << json(R"({"gain": 2, "zones": [{"x": 1, "weight": 1, "tag": "a"},
                                                                 {"x": 2, "weight": 2, "tag": null}]})");
    QTest::newRow("selector option") << json(R"({"gain": 2, "source": {"channel": 2, "fps": 30}})");
    // Sets every declared member and adds undeclared ones at several levels at once, so nothing
    // here is filled in from a default.
    QTest::newRow("everything") << json(R"({"enabled": true, "gain": 3, "labels": {"k": 4}, "mode": "scan",
        "name": "n", "notes": "", "since": "2001-02-03", "source": {"channel": 9, "more": {"deep": [true]}},
        "window": {"height": 16, "width": 16, "unit": "px"}, "zones": [{"x": 0, "weight": 0, "z": 1}],
        "version": 7, "comment": "kept"})");
}

void TestJsonSchemaForm::unknownMembersSurvive()
{
    QFETCH(QJsonObject, config);
    JsonSchemaForm form;
    form.setSchema(trackerSchema());
    // Members that the configuration lacks are filled in by value(), so the test walks the keys of
    // the configuration instead of comparing the two objects whole.
    form.setValue(config);
    const QJsonObject out = form.value();
    // Every member of the configuration comes back as it was; members it
    // lacked come back from the editors.
    for (auto it = config.begin(); it != config.end(); ++it)
        QCOMPARE(text(out.value(it.key())), text(it.value()));
    // A second load of the read-out changes nothing.
    form.setValue(out);
    QCOMPARE(form.value(), out);
}

// Each row gives the schema of one field, the value loaded into it, and the value read back.
// Together they fix what an editor does with input of the wrong type or out of range.
void TestJsonSchemaForm::fieldLoads_data()
{
    QTest::addColumn<QJsonObject>("schema");
    QTest::addColumn<QJsonValue>("loaded");
    QTest::addColumn<QJsonValue>("expected");

    const QJsonObject integer = json(R"({"type": "integer"})");
    // Fractions are cut towards zero: 7.9 gives 7 and -7.9 gives -7, where rounding down would
    // give -8.
    QTest::newRow("integer truncates up") << integer << QJsonValue(7.9) << QJsonValue(7);
    QTest::newRow("integer truncates down") << integer << QJsonValue(-7.9) << QJsonValue(-7);
    QTest::newRow("integer ignores text") << integer << QJsonValue(u"7"_s) << QJsonValue(0);
    // Values beyond the range of int stop at its ends and do not wrap around.
    QTest::newRow("integer past 32 bits") << integer << QJsonValue(1e15) << QJsonValue(2147483647);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would have a wider type.
    QTest::newRow("integer far below") << integer << QJsonValue(-1e300) << QJsonValue(-2147483647 - 1);
    QTest::newRow("integer held in range")
        << json(R"({"type": "integer", "minimum": 2, "maximum": 10})") << QJsonValue(50) << QJsonValue(10);
    // A minimum that is not whole counts as 0 for an integer field, not as 2 or 3, so -5 is raised
    // to 0.
    QTest::newRow("integer fractional minimum is 0")
        << json(R"({"type": "integer", "minimum": 2.5})") << QJsonValue(-5) << QJsonValue(0);
    QTest::newRow("number six decimals") << json(R"({"type": "number"})") << QJsonValue(0.1234567)
                                         << QJsonValue(0.123457);
    // Spin boxes keep their default when the loaded value is not a number.
    QTest::newRow("number ignores bool") << json(R"({"type": "number", "default": 1.5})") << QJsonValue(true)
                                         << QJsonValue(1.5);
    // Check boxes differ from spin boxes here: any value tried that is not a real boolean unticks
    // the box, even with a default of true. The text "true" and the number 1 both read back as
    // false.
    QTest::newRow("check box text") << json(R"({"type": "boolean", "default": true})") << QJsonValue(u"true"_s)
                                    << QJsonValue(false);
    QTest::newRow("check box one") << json(R"({"type": "boolean", "default": true})") << QJsonValue(1)
                                   << QJsonValue(false);
    // A number loaded into a text field gives empty text, neither "5" nor the default "x".
    QTest::newRow("text from number") << json(R"({"type": "string", "default": "x"})") << QJsonValue(5)
                                      << QJsonValue(u""_s);
    QTest::newRow("unknown type is text")
        << json(R"({"type": "uuid"})") << QJsonValue(u"abc"_s) << QJsonValue(u"abc"_s);
    // The format name is matched with its case, so "Date" gets a plain text editor and "x"
    // survives. With "date" the unreadable text is dropped, as the "bad date kept" row shows.
    QTest::newRow("Date is one line") << json(R"({"type": "string", "format": "Date"})") << QJsonValue(u"x"_s)
                                      << QJsonValue(u"x"_s);
    QTest::newRow("date-time") << json(R"({"type": "string", "format": "date-time"})")
                               << QJsonValue(u"2026-12-18T12:30:00"_s) << QJsonValue(u"2026-12-18T12:30:00"_s);
    // Text that is no date leaves the editor as it was, so the default is read back.
    QTest::newRow("bad date kept") << json(R"({"type": "string", "format": "date", "default": "2020-05-06"})")
                                   << QJsonValue(u"demain"_s) << QJsonValue(u"2020-05-06"_s);
    QTest::newRow("time") << json(R"({"type": "string", "format": "time"})") << QJsonValue(u"07:08:09"_s)
                          << QJsonValue(u"07:08:09"_s);
    // The read-out is the entry of the enum itself, not the text shown for it, so the number 2
    // stays a number although the type says string.
    QTest::newRow("enum keeps number") << json(R"({"type": "string", "enum": [1, 2, 3]})") << QJsonValue(2)
                                       << QJsonValue(2);
    // Entries are matched as whole JSON values, which lets arrays, objects and null be choices.
    QTest::newRow("enum keeps object") << json(R"({"enum": [{"a": 1}, [1], null]})") << QJsonValue(QJsonArray {1})
                                       << QJsonValue(QJsonArray {1});
    // Matching is case-sensitive: "B" finds nothing, and the default "b" stays chosen instead of
    // the first entry.
    QTest::newRow("enum without match") << json(R"({"enum": ["a", "b"], "default": "b"})") << QJsonValue(u"B"_s)
                                        << QJsonValue(u"b"_s);
    QTest::newRow("enum empty") << json(R"({"enum": []})") << QJsonValue(u"a"_s) << QJsonValue(QJsonValue::Null);
    // A default-constructed QJsonValue is null, so the member is present here with a null value,
    // and that too gives the default.
    QTest::newRow("missing takes default")
        << json(R"({"type": "integer", "default": 4})") << QJsonValue() << QJsonValue(4);
    QTest::newRow("textarea") << json(R"({"type": "string", "ui:widget": "textarea"})") << QJsonValue(u"a\nb"_s)
                              << QJsonValue(u"a\nb"_s);
}

void TestJsonSchemaForm::fieldLoads()
{
    QFETCH(QJsonObject, schema);
    QFETCH(QJsonValue, loaded);
    QFETCH(QJsonValue, expected);
    JsonSchemaForm form;
    // The field is wrapped in an object schema because the form reads and writes objects, so every
    // row goes through the same path as a real configuration.
    form.setSchema(single(schema));
    form.setValue(QJsonObject {{u"f"_s, loaded}});
    QCOMPARE(text(form.value().value("f"_L1)), text(expected));
}

void TestJsonSchemaForm::editorSettings()
{
    JsonSchemaForm form;
    form.setSchema(json(R"({"type": "object", "properties": {
        "i": {"type": "integer"}, "j": {"type": "integer", "multipleOf": 5, "minimum": -3},
        "k": {"type": "integer", "multipleOf": 0.5}, "n": {"type": "number"},
        "m": {"type": "number", "multipleOf": 0.25, "minimum": "low"},
        "e": {"type": "integer", "enum": [1, 2, 3], "enumNames": ["un"]},
        "x": {"type": "string", "x-enumNames": ["A", 5], "enum": ["a", "b", "c"]},
        "t": {"type": "string", "x-ui-widget": "tExTaReA", "default": "d"},
        "u": {"type": "string", "x-ui-widget": 3, "widget": "textarea"},
        "p": {"type": "string", "examples": [], "example": 3},
        "q": {"type": "string", "examples": []},
        "r": {"type": "boolean", "title": "Allumé"},
        "s": {"type": "string"}}})"));

    auto *i = field<QSpinBox>(&form, u"i"_s);
    // Without bounds an integer field spans the whole range of int.
    QCOMPARE(i->minimum(), -2147483647 - 1);
    QCOMPARE(i->maximum(), 2147483647);
    QCOMPARE(i->singleStep(), 1);
    auto *j = field<QSpinBox>(&form, u"j"_s);
    QCOMPARE(j->singleStep(), 5);
    QCOMPARE(j->minimum(), -3);
    // A range that includes 0 starts at 0, not at its minimum of -3.
    QCOMPARE(j->value(), 0);
    // A multipleOf of 0.5 is not whole, so it reads as a step of 0 for an integer field.
    QCOMPARE(field<QSpinBox>(&form, u"k"_s)->singleStep(), 0);
    auto *n = field<QDoubleSpinBox>(&form, u"n"_s);
    QCOMPARE(n->minimum(), -1e12);
    QCOMPARE(n->maximum(), 1e12);
    QCOMPARE(n->decimals(), 6);
    auto *m = field<QDoubleSpinBox>(&form, u"m"_s);
    QCOMPARE(m->singleStep(), 0.25);
    // A minimum that is present but not a number counts as 0. Only a missing one gives the wide
    // -1e12 seen for "n".
    QCOMPARE(m->minimum(), 0.0);

    auto itemTexts = [](QComboBox *combo) {
        QStringList texts;
        for (int index = 0; index < combo->count(); ++index)
            texts.append(combo->itemText(index));
        return texts;
    };
    // The name list may be shorter than the enum: "un" covers the first value, and the others show
    // their own text.
    QCOMPARE(itemTexts(field<QComboBox>(&form, u"e"_s)), (QStringList {u"un"_s, u"2"_s, u"3"_s}));
    // A name that is present but not text gives an empty item, while a value beyond the end of the
    // names shows itself. Hence "A", empty, "c".
    QCOMPARE(itemTexts(field<QComboBox>(&form, u"x"_s)), (QStringList {u"A"_s, u""_s, u"c"_s}));
    // The widget hint is matched without regard to case, unlike the format name.
    QVERIFY(field<QPlainTextEdit>(&form, u"t"_s));
    QCOMPARE(field<QPlainTextEdit>(&form, u"t"_s)->toPlainText(), u"d"_s); // the form's default pass
    QVERIFY(field<QLineEdit>(&form, u"u"_s)); // the first hint present decides, even when it is no text
    // An empty examples list is passed over in favour of the single example, whose number is shown
    // as text.
    QCOMPARE(field<QLineEdit>(&form, u"p"_s)->placeholderText(), u"3"_s);
    QCOMPARE(field<QLineEdit>(&form, u"q"_s)->placeholderText(), QString());
    QCOMPARE(field<QCheckBox>(&form, u"Allumé"_s)->text(), u"Allumé"_s);
    QVERIFY(field(&form, u"s"_s)->toolTip().isEmpty());
}

// The shortest text for a double can be 1e+05 for 100000. Tool tips, list items and placeholders
// are checked separately because each shows numbers to the operator.
void TestJsonSchemaForm::wholeNumbersReadAsDigits()
{
    JsonSchemaForm form;
    form.setSchema(json(R"({"type": "object", "properties": {
        "rate": {"type": "integer", "minimum": 0, "maximum": 1000000, "default": 100000},
        "size": {"type": "integer", "enum": [50000, 100000, 2.5e6]},
        "ratio": {"type": "number", "maximum": 0.25, "minimum": -1e21},
        "host": {"type": "string", "examples": [100000]}}})"));

    QCOMPARE(field(&form, u"rate"_s)->toolTip(), u"min: 0\nmax: 1000000\ndef: 100000"_s);
    auto *size = field<QComboBox>(&form, u"size"_s);
    QVERIFY(size);
    QCOMPARE(size->itemText(0), u"50000"_s);
    QCOMPARE(size->itemText(1), u"100000"_s);
    QCOMPARE(size->itemText(2), u"2500000"_s);
    // A fraction keeps its shortest exact text, and a number past what a
    // double holds exactly keeps its exponent.
    QCOMPARE(field(&form, u"ratio"_s)->toolTip(), u"min: -1e+21\nmax: 0.25"_s);
    QCOMPARE(field<QLineEdit>(&form, u"host"_s)->placeholderText(), u"100000"_s);
}

void TestJsonSchemaForm::signalsAndStructuralEdits()
{
    JsonSchemaForm form;
    // The spy is attached before the first setSchema(), so the signal sent while the form is being
    // built is counted as well.
    QSignalSpy changes(&form, &JsonSchemaForm::valueChanged);

    // Nothing happens before a schema.
    form.setValue(json(R"({"a": 1})"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(form.value(), QJsonObject());

    form.setSchema(trackerSchema());
    QCOMPARE(changes.count(), 1);
    // The signal carries the same object that value() returns. Taking it out of the spy brings the
    // count back to 0 for the next step.
    QCOMPARE(changes.takeFirst().first().toJsonObject(), form.value());
    form.setValue(json(R"({"labels": {"a": 1}})"));
    QCOMPARE(changes.count(), 1);
    changes.clear();

    // Typing, ticking and choosing emit nothing.
    QTest::keyClicks(field(&form, u"name"_s), u"abc"_s);
    QTest::keyClick(field(&form, u"Mode *"_s), Qt::Key_Down);
    field<QCheckBox>(&form, u"Actif"_s)->click();
    // Edits inside an editor are silent, so a listener that needs them has to call value() itself.
    // Only loads and added or removed entries are announced.
    QCOMPARE(changes.count(), 0);

    // A map key already there is refused and stays typed.
    auto *labels = field<QGroupBox>(&form, u"labels"_s);
    auto *key = labels->findChild<QLineEdit *>();
    // The key "a" is already there from the load above, so this press must change nothing and send
    // nothing.
    key->setText(u"a"_s);
    buttons(labels, u"Ajouter"_s).first()->click();
    QCOMPARE(key->text(), u"a"_s);
    QCOMPARE(changes.count(), 0);
    key->setText(u"b"_s);
    buttons(labels, u"Ajouter"_s).first()->click();
    QCOMPARE(key->text(), QString());
    // An accepted key empties the input and sends one signal.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(form.value().value("labels"_L1).toObject(), json(R"({"a": 1, "b": 1})"));

    // A row goes once, however often its button is pressed.
    QPushButton *remove = buttons(labels, u"Supprimer"_s).first();
    remove->click();
    remove->click();
    QCOMPARE(changes.count(), 2);
    QCOMPARE(form.value().value("labels"_L1).toObject(), json(R"({"b": 1})"));

    // Loading a non-array empties the array, a non-object the map.
    form.setValue(json(R"({"zones": [{}, {}, {}], "labels": {"z": 3}})"));
    auto *zones = field<QGroupBox>(&form, u"zones"_s);
    // The rows hold labels for their own fields too, so only those starting with the row title are
    // collected.
    QStringList rows;
    for (QLabel *label : zones->findChildren<QLabel *>()) {
        if (label->text().startsWith(u"Élément"_s))
            rows.append(label->text());
    }
    QCOMPARE(rows, (QStringList {u"Élément 1"_s, u"Élément 2"_s, u"Élément 3"_s}));
    form.setValue(json(R"({"zones": 5, "labels": [1]})"));
    QCOMPARE(form.value().value("zones"_L1).toArray(), QJsonArray());
    QCOMPARE(form.value().value("labels"_L1).toObject(), QJsonObject());
}

void TestJsonSchemaForm::freeProperties()
{
    JsonSchemaForm form;
    form.setSchema(json(R"({"type": "object", "properties": {"gain": {"type": "integer"}},
                            "additionalProperties": true})"));
    QLineEdit *keyEdit = nullptr;
    QLineEdit *valueEdit = nullptr;
    // The two inputs are told apart by their placeholders, because the spin box of "gain" has a
    // line edit of its own that the search finds as well.
    for (QLineEdit *edit : form.findChildren<QLineEdit *>()) {
        if (edit->placeholderText() == u"Nouvelle clé…"_s)
            keyEdit = edit;
        else if (edit->placeholderText() == u"Valeur (JSON)…"_s)
            valueEdit = edit;
    }
    QVERIFY(keyEdit && valueEdit);
    QPushButton *add = buttons(&form, u"Ajouter"_s).first();

    // The expected text is the whole form value after the step. Entries pile up from one case to
    // the next, so the order of the cases matters.
    struct Case
    {
        QString key, value;
        const char *expected;
    };
    // Only text that parses as a JSON array or object is stored as such. 42 and "q" stay strings,
    // the latter with its quotes. The last case reuses the key "n" and replaces its value, where
    // the labels map refuses a repeated key.
    const Case cases[] = {
        {u"n"_s, u"42"_s, R"({"gain": 0, "n": "42"})"},
        {u" list "_s, u"[1,2]"_s, R"({"gain": 0, "n": "42", "list": [1, 2]})"},
        {u"o"_s, u"{\"a\": true}"_s, R"({"gain": 0, "n": "42", "list": [1, 2], "o": {"a": true}})"},
        {u"n"_s, u"\"q\""_s, R"({"gain": 0, "n": "\"q\"", "list": [1, 2], "o": {"a": true}})"},
    };
    for (const Case &c : cases) {
        keyEdit->setText(c.key);
        valueEdit->setText(c.value);
        add->click();
        QCOMPARE(form.value(), json(c.expected));
        QVERIFY(keyEdit->text().isEmpty() && valueEdit->text().isEmpty());
    }

    // A declared name is refused, both texts stay.
    keyEdit->setText(u"gain"_s);
    valueEdit->setText(u"5"_s);
    add->click();
    QCOMPARE(keyEdit->text(), u"gain"_s);
    QCOMPARE(valueEdit->text(), u"5"_s);
    // The declared field keeps its own editor's value: 0, not the 5 typed into the free inputs.
    QCOMPARE(form.value().value("gain"_L1), QJsonValue(0));

    // The next load keeps only what it brings.
    form.setValue(json(R"({"gain": 3, "o": 1})"));
    // The entries "n" and "list" added above are gone, and "o" has the newly loaded value instead
    // of its old object.
    QCOMPARE(form.value(), json(R"({"gain": 3, "o": 1})"));
}

void TestJsonSchemaForm::rowsRenumberAndForget()
{
    JsonSchemaForm form;
    form.setSchema(json(R"({"type": "object", "properties": {
        "rows": {"type": "array", "items": {"type": "object", "properties": {"v": {"type": "integer"}}}},
        "map": {"type": "object", "additionalProperties": {"type": "object", "properties": {"v": {"type": "integer"}}}},
        "a/b": {"type": "object", "properties": {"v": {"type": "integer"}}},
        "a": {"type": "object", "properties": {"b": {"type": "object", "properties": {"v": {"type": "integer"}}}}}}})"));
    // The members x, secret and only are not in the schema, so no editor holds them. The form has
    // to remember them for each place, and the steps below check that this memory follows its row
    // or key.
    form.setValue(json(R"({"rows": [{"v": 1, "x": "one"}, {"v": 2, "x": "two"}, {"v": 3, "x": "three"}],
                           "map": {"k": {"v": 1, "secret": "old"}},
                           "a/b": {"v": 1, "only": "slash"}, "a": {"b": {"v": 2}}})"));

    // The first row goes: the others are numbered from 1 again, keep what
    // they carried, and a new row carries nothing of another's.
    auto *rows = field<QGroupBox>(&form, u"rows"_s);
    // Afterwards the rows hold v 2, 3 and 0. If the extra members were kept by position alone, the
    // row with v 2 would come back with "one", and the new third row would inherit "three".
    buttons(rows, u"Supprimer"_s).first()->click();
    buttons(rows, u"Ajouter"_s).first()->click();
    QStringList labels;
    for (QLabel *label : rows->findChildren<QLabel *>()) {
        // Labels of a removed row may still exist until the event loop deletes them, so hidden
        // ones are skipped. isVisibleTo() works although the form itself is never shown.
        if (label->isVisibleTo(rows) && label->text().startsWith(u"Élément"_s))
            labels.append(label->text());
    }
    QCOMPARE(labels, (QStringList {u"Élément 1"_s, u"Élément 2"_s, u"Élément 3"_s}));
    QCOMPARE(form.value().value("rows"_L1).toArray(),
             json(R"({"r": [{"v": 2, "x": "two"}, {"v": 3, "x": "three"}, {"v": 0}]})").value("r"_L1).toArray());

    // An entry removed and added again under its key starts afresh.
    auto *map = field<QGroupBox>(&form, u"map"_s);
    // The new entry "k" must not get back the "secret" of the old one, so removing an entry has to
    // drop its remembered members as well.
    buttons(map, u"Supprimer"_s).first()->click();
    map->findChild<QLineEdit *>()->setText(u"k"_s);
    buttons(map, u"Ajouter"_s).first()->click();
    QCOMPARE(form.value().value("map"_L1).toObject(), json(R"({"k": {"v": 0}})"));

    // A key holding a slash keeps its own members apart from a nested one.
    QCOMPARE(form.value().value("a/b"_L1).toObject(), json(R"({"v": 1, "only": "slash"})"));
    QCOMPARE(form.value().value("a"_L1).toObject(), json(R"({"b": {"v": 2}})"));
}

void TestJsonSchemaForm::selectors()
{
    JsonSchemaForm form;
    form.setSchema(trackerSchema());
    auto *source = field(&form, u"source"_s);
    auto *combo = source->findChild<QComboBox *>();
    QCOMPARE(combo->itemText(0), u"Caméra"_s);
    QCOMPARE(combo->itemText(1), u"Fichier"_s);

    // A value shaped like the second option goes into the one shown.
    form.setValue(json(R"({"source": {"path": "/tmp/v.ts"}})"));
    // Loading does not change the chosen option. The first option fills in its channel of 1, and
    // path is carried along as a member it does not declare.
    QCOMPARE(form.value().value("source"_L1).toObject(), json(R"({"channel": 1, "path": "/tmp/v.ts"})"));

    // Switching shows the other option, which kept its own values.
    combo->setCurrentIndex(1);
    // The loaded path went to the first option alone, so the second still has its empty starting
    // text.
    QCOMPARE(form.value().value("source"_L1).toObject(), json(R"({"path": ""})"));

    JsonSchemaForm empty;
    // A selector without options reads as null whatever is loaded. In the other one the first
    // option declares nothing, so the loaded member is carried through, and an option that is not
    // an object still gets an entry.
    empty.setSchema(json(R"({"type": "object", "properties": {"s": {"oneOf": []}, "t": {"anyOf": [{}, 3]}}})"));
    empty.setValue(json(R"({"s": 5, "t": {"q": 1}})"));
    QCOMPARE(empty.value(), json(R"({"s": null, "t": {"q": 1}})"));
    // Options without a title are numbered from 1, so index 1 shows "Option 2". The last combo box
    // found belongs to "t".
    QCOMPARE(empty.findChildren<QComboBox *>().last()->itemText(1), u"Option 2"_s);
}

void TestJsonSchemaForm::hostileSchemas_data()
{
    QTest::addColumn<QJsonObject>("schema");
    QTest::addColumn<QJsonObject>("config");
    QTest::addColumn<QJsonObject>("expected");

    auto add = [](const char *name, const QJsonObject &schema, const QJsonObject &config, const QJsonObject &expected) {
        QTest::newRow(name) << schema << config << expected;
    };
    // For cases where the whole configuration must come back unchanged: it serves as its own
    // expected value.
    auto keeps = [&](const char *name, const QJsonObject &schema, const QJsonObject &config) {
        add(name, schema, config, config);
    };

    // The schema has no end but the configuration does. The innermost object has no "next" and
    // must not gain one on the way out.
    keeps("cycle through properties", json(R"({"$ref": "#/$defs/n", "$defs": {"n": {"type": "object",
                   "properties": {"v": {"type": "integer"}, "next": {"$ref": "#/$defs/n"}}}}})"),
          json(R"({"v": 1, "next": {"v": 2, "next": {"v": 3}}})"));
    // Both members lead back to the same definition, so expanding every level would double the
    // number of groups each time.
    keeps("branching cycle", json(R"({"$ref": "#/$defs/t", "$defs": {"t": {"type": "object",
                   "properties": {"l": {"$ref": "#/$defs/t"}, "r": {"$ref": "#/$defs/t"}}}}})"),
          json(R"({"l": {"r": {"l": {}}}, "r": {}})"));
    keeps("cycle through options",
          json(R"({"$defs": {"o": {"anyOf": [{"type": "object", "properties": {"o": {"$ref": "#/$defs/o"}}}]}},
                   "type": "object", "properties": {"o": {"$ref": "#/$defs/o"}}})"),
          json(R"({"o": {"o": {"o": {}}}})"));
    // No type can ever be found here, so the loaded object has to be carried through whole.
    keeps("reference to itself", json(R"({"$ref": "#/$defs/s", "$defs": {"s": {"$ref": "#/$defs/s"}}})"),
          json(R"({"kept": [1, {"a": 2}]})"));
    keeps("reference to the root", json(R"({"type": "object", "properties": {"me": {"$ref": "#"}}})"),
          json(R"({"me": {"me": {}}})"));
    // Almost every keyword has a value of the wrong type, and the form must still give a result.
    // The enum "x" yields no choice and reads null, items of 4 turns each of the two numbers into
    // an empty object, and the array loaded into "f" becomes an empty object.
    add("wrong types everywhere", json(R"({"type": ["object"], "properties": {"a": 3, "b": {"type": 7, "enum": "x"},
                 "c": {"type": "array", "items": 4}, "d": {"allOf": 5, "oneOf": {}},
                 "e": {"additionalProperties": "yes"}, "f": {"required": 3, "title": 9, "default": {}}},
                 "required": "a", "allOf": [1, null, {"$ref": 3}]})"),
        json(R"({"a": {"z": 1}, "b": "x", "c": [1, 2], "d": null, "e": {"w": 1}, "f": [true]})"),
        json(R"({"a": {"z": 1}, "b": null, "c": [{}, {}], "d": null, "e": {"w": 1}, "f": {}})"));

    // Nesting past the form's depth bound.
    QJsonObject deep {{u"type"_s, u"integer"_s}};
    // Schema and value are built from the inside out in step, so the number 5 ends up 60 objects
    // deep.
    QJsonValue deepValue(5);
    for (int level = 0; level < 60; ++level) {
        deep = QJsonObject {{u"type"_s, u"object"_s}, {u"properties"_s, QJsonObject {{u"n"_s, deep}}}};
        deepValue = QJsonObject {{u"n"_s, deepValue}};
    }
    keeps("deep nesting", deep, deepValue.toObject());

    // More members than the form builds editors for.
    QJsonObject properties;
    QJsonObject many;
    for (int index = 0; index < 5000; ++index) {
        // Padding to four digits makes the key order of QJsonObject the same as the numeric order:
        // p0002 comes before p0010.
        properties.insert(u"p%1"_s.arg(index, 4, 10, QChar(u'0')), QJsonObject {{u"type"_s, u"integer"_s}});
        many.insert(u"p%1"_s.arg(index, 4, 10, QChar(u'0')), index);
    }
    keeps("huge object", QJsonObject {{u"type"_s, u"object"_s}, {u"properties"_s, properties}}, many);

    // Loads far larger than the form builds rows or entries for.
    QJsonArray longArray;
    // Every element also has an undeclared tag, so both the elements shown as rows and those
    // beyond them must keep members that have no editor.
    for (int index = 0; index < 20000; ++index)
        longArray.append(QJsonObject {{u"x"_s, index}, {u"tag"_s, u"t%1"_s.arg(index)}});
    keeps("huge array", json(R"({"type": "object", "properties": {"a": {"type": "array", "items": {"type": "object",
                   "properties": {"x": {"type": "integer"}}}}}})"),
          QJsonObject {{u"a"_s, longArray}});
    keeps("huge map", json(R"({"type": "object", "properties": {"m": {"type": "object",
                   "additionalProperties": {"type": "integer"}}}})"),
          QJsonObject {{u"m"_s, many}});
}

void TestJsonSchemaForm::hostileSchemas()
{
    QFETCH(QJsonObject, schema);
    QFETCH(QJsonObject, config);
    QFETCH(QJsonObject, expected);
    JsonSchemaForm form;
    form.setSchema(schema);
    form.setValue(config);
    // Whatever the form could not expand keeps what it was given.
    QCOMPARE(form.value(), expected);
    // Loading the read-out again must not lose or double what the form kept without editors.
    form.setValue(form.value());
    QCOMPARE(form.value(), expected);
}

void TestJsonSchemaForm::overflowKeepsOrder()
{
    JsonSchemaForm form;
    form.setSchema(json(R"({"type": "object", "properties": {"a": {"type": "array", "items": {"type": "integer"}},
                            "m": {"type": "object", "additionalProperties": {"type": "integer"}}}})"));
    QJsonArray array;
    QJsonObject map;
    // Going ten past the node limit in each container ensures that neither can be shown in full.
    // The five-digit padding keeps the map keys in numeric order.
    for (int index = 0; index < JsonSchemaForm::maximumNodes + 10; ++index) {
        array.append(index);
        map.insert(u"k%1"_s.arg(index, 5, 10, QChar(u'0')), index);
    }
    form.setValue(QJsonObject {{u"a"_s, array}, {u"m"_s, map}});

    // The array's kept tail stays after its rows: no row can be added in
    // front of it, and a removed row takes its own element only.
    auto *rows = field<QGroupBox>(&form, u"a"_s);
    QVERIFY(buttons(rows, u"Ajouter"_s).isEmpty());
    // The first row holds element 0. The read-out must then be the loaded array without it, with
    // the elements that have no row still in their places.
    buttons(rows, u"Supprimer"_s).first()->click();
    array.removeFirst();
    QCOMPARE(form.value().value("a"_L1).toArray(), array);

    // A map key kept without an editor cannot be added a second time.
    auto *entries = field<QGroupBox>(&form, u"m"_s);
    // The entries are integer spin boxes, each with a line edit inside, so this relies on the key
    // input being met first.
    auto *key = entries->findChild<QLineEdit *>();
    // Keys come out sorted and entries are built in key order, so the last key is one that got no
    // editor.
    key->setText(map.keys().constLast());
    buttons(entries, u"Ajouter"_s).first()->click();
    QCOMPARE(key->text(), map.keys().constLast());
    QCOMPARE(form.value().value("m"_L1).toObject(), map);
}

void TestJsonSchemaForm::recursiveRowsStayEditable()
{
    JsonSchemaForm form;
    form.setSchema(json(R"({"$ref": "#/$defs/node", "$defs": {"node": {"type": "object", "properties": {
        "v": {"type": "integer"}, "kids": {"type": "array", "items": {"$ref": "#/$defs/node"}}}}}})"));
    form.setValue(json(R"({"v": 1, "kids": [{"v": 2, "kids": [{"v": 3, "kids": []}]}]})"));

    // Every level of the loaded tree has its editor; the deepest is edited.
    const QList<QSpinBox *> levels = form.findChildren<QSpinBox *>();
    // One spin box for each of the three loaded nodes. The innermost "kids" is empty and adds
    // none, which is where the expansion stops.
    QCOMPARE(levels.size(), 3);
    // The loaded values 1, 2 and 3 differ, so the deepest editor is picked by its value and not by
    // the order of the search. The result is dereferenced directly, so an editor holding 3 must
    // exist.
    QSpinBox *deepest = *std::find_if(levels.begin(), levels.end(), [](QSpinBox *spin) { return spin->value() == 3; });
    deepest->setValue(30);
    QCOMPARE(form.value(), json(R"({"v": 1, "kids": [{"v": 2, "kids": [{"v": 30, "kids": []}]}]})"));
}

void TestJsonSchemaForm::looksOnLaptopScreen()
{
    JsonSchemaForm form;
    form.setGeometry(0, 0, 1366, 768);
    form.setSchema(trackerSchema());
    form.setValue(json(R"({"labels": {"gauche": 2, "droite": 3}, "zones": [{"x": 1}, {"x": 2}],
                           "name": "alpha", "notes": "Réglage du matin"})"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Delivers the layout requests still waiting for any widget, so the widths measured below are
    // final.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QPushButton *button : form.findChildren<QPushButton *>()) {
        // A button narrower than its size hint would have its text cut off. Hidden buttons are
        // skipped, as their layout may not have been done.
        if (button->isVisible())
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    }
    // The picture is not compared with anything; the test fails only if it cannot be saved.
    QVERIFY(form.grab().save(screenshotPath(u"jsonschemaform.png"_s)));

    // A schema that leads back into itself: one level, then the mark.
    form.setSchema(json(R"({"$ref": "#/$defs/n", "$defs": {"n": {"title": "Nœud", "type": "object",
        "properties": {"gain": {"type": "number", "default": 1}, "next": {"$ref": "#/$defs/n"}},
        "additionalProperties": true}}})"));
    form.setValue(json(R"({"gain": 2, "next": {"gain": 3}})"));
    // Widgets put into a shown form show on the next turn of the event loop.
    QTRY_VERIFY(field(&form, u"gain"_s) && field(&form, u"gain"_s)->isVisible());
    QCOMPARE(form.value(), json(R"({"gain": 2, "next": {"gain": 3}})"));
    // The rebuilt form has new layout requests pending, which must be handled before the second
    // picture is taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(form.grab().save(screenshotPath(u"jsonschemaform-recursive.png"_s)));
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestJsonSchemaForm)
#include "tst_jsonschemaform.moc"
