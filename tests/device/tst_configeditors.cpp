/*
 * Checks the configuration editors, both built directly and through the factory that makes them by
 * type name. Most tests follow one path: a JSON literal becomes a QJsonValue, goes in through
 * setValue and is read back as a QVariant through value. Signal spies then tell which writes are
 * announced and which are taken silently. The address tests reach into the entry's four line edits
 * to type, mark and move the focus as an operator would. Each test builds its own widgets; the
 * prompt handler is shared static state, so the test that replaces it clears it again.
 */
#include <device/editors/checkboxwidget.h>
#include <device/editors/comboboxwidget.h>
#include <device/editors/configipwidget.h>
#include <device/editors/doublespinboxwidget.h>
#include <device/editors/editorprompts.h>
#include <device/editors/lineeditwidget.h>
#include <device/editors/listwidgetwidget.h>
#include <device/editors/plaintexteditwidget.h>
#include <device/editors/spinboxwidget.h>
#include <device/editors/widgetfactory.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QJsonValue json(const char *text)
{
    // The value is wrapped in an array because a document parser may insist on an array or object
    // at the root, while callers pass bare values such as true or 42. Text that does not parse
    // gives an empty array, and first() then returns an undefined value instead of failing.
    return QJsonDocument::fromJson("[" + QByteArray(text) + "]").array().first();
}

QStringList lineTexts(const QListWidget &list)
{
    // Texts are collected from the top row down, so a comparison checks the order of the lines as
    // well as their content.
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

QList<QLineEdit *> fieldsOf(IPWidget &widget)
{
    // The pointers are borrowed: the widget keeps owning its fields. The tests index this list by
    // octet, 0 for the leftmost and 3 for the last, so they rely on the fields being created in
    // that order.
    return widget.findChildren<QLineEdit *>();
}

bool marked(const QLineEdit *field)
{
    // Looks for the word in the style sheet text, so a field counts as marked whatever property
    // the colour is set on.
    return field->styleSheet().contains(u"red"_s);
}

} // namespace

class TestConfigEditors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void factoryKnowsEightTypes_data();
    void factoryKnowsEightTypes();
    void loadsAndReads_data();
    void loadsAndReads();
    void factoryAnnouncesChanges();
    void dropDownChoices();
    void listLinesAndAnnouncements();
    void listAddDialog_data();
    void listAddDialog();
    void addressEntryFields();
    void addressEntryKeys();
    void addressEditorValue();
};

void TestConfigEditors::factoryKnowsEightTypes_data()
{
    // Columns have to exist before the first row is added, and their types must match what is
    // streamed in and what QFETCH asks for.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("className");

    QTest::newRow("LineEdit") << u"LineEdit"_s << u"LineEditWidget"_s;
    QTest::newRow("ListWidget") << u"ListWidget"_s << u"ListWidgetWidget"_s;
    QTest::newRow("PlainTextEdit") << u"PlainTextEdit"_s << u"PlainTextEditWidget"_s;
    QTest::newRow("ConfigIP") << u"ConfigIP"_s << u"ConfigIPWidget"_s;
    QTest::newRow("Checkbox") << u"Checkbox"_s << u"CheckboxWidget"_s;
    QTest::newRow("SpinBox") << u"SpinBox"_s << u"SpinBoxWidget"_s;
    QTest::newRow("DoubleSpinBox") << u"DoubleSpinBox"_s << u"DoubleSpinBoxWidget"_s;
    QTest::newRow("ComboBox") << u"ComboBox"_s << u"ComboBoxWidget"_s;
    // An empty class name tells the test to expect no editor. This row shows that the lookup of
    // type names is case-sensitive.
    QTest::newRow("lower case is another name") << u"checkbox"_s << QString();
    QTest::newRow("unknown") << u"Slider"_s << QString();
}

void TestConfigEditors::factoryKnowsEightTypes()
{
    QFETCH(QString, type);
    QFETCH(QString, className);

    QWidget parent;
    WidgetFactory factory;
    IConfigWidget *editor = factory.create(type, &parent);
    if (className.isEmpty()) {
        // An unknown name gives a null pointer, and the return keeps the checks below from
        // dereferencing it.
        QVERIFY(!editor);
        return;
    }
    QVERIFY(editor);
    // The interface and the widget are two bases of the same object, so the cast goes across from
    // one to the other at run time; a static_cast could not do that.
    auto *widget = dynamic_cast<QWidget *>(editor);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    // The parent deletes the editor at the end of the test, which is why nothing here deletes it.
    QCOMPARE(widget->parentWidget(), &parent);
}

void TestConfigEditors::loadsAndReads_data()
{
    // Each row gets a fresh editor, so an ignored value shows up as the editor's starting state:
    // false for the check box, an empty text for the line edit.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QJsonValue>("given");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("check: bool") << u"Checkbox"_s << json("true") << QVariant(true);
    QTest::newRow("check: a number is ignored") << u"Checkbox"_s << json("1") << QVariant(false);
    QTest::newRow("line: text") << u"LineEdit"_s << json(R"("cam")") << QVariant(u"cam"_s);
    QTest::newRow("line: a number keeps the text") << u"LineEdit"_s << json("4") << QVariant(QString());
    QTest::newRow("spin: whole") << u"SpinBox"_s << json("42") << QVariant(42);
    // A number with a fraction is not rounded to 2 or 3; it counts as no whole number and gives 0.
    QTest::newRow("spin: 2.5 shows 0") << u"SpinBox"_s << json("2.5") << QVariant(0);
    QTest::newRow("spin: -3 is clamped to 0") << u"SpinBox"_s << json("-3") << QVariant(0);
    // 1234567 lies above the default limit and is cut to 999999.
    QTest::newRow("spin: past the maximum") << u"SpinBox"_s << json("1234567") << QVariant(999999);
    // Blanks around the digits do not stop the string from being read as 17.
    QTest::newRow("spin: a numeric string") << u"SpinBox"_s << json(R"(" 17 ")") << QVariant(17);
    QTest::newRow("spin: another string is 0") << u"SpinBox"_s << json(R"("fast")") << QVariant(0);
    QTest::newRow("decimal: number") << u"DoubleSpinBox"_s << json("3.25") << QVariant(3.25);
    QTest::newRow("decimal: past the maximum") << u"DoubleSpinBox"_s << json("1234567") << QVariant(999999.0);
    QTest::newRow("decimal: a numeric string") << u"DoubleSpinBox"_s << json(R"("0.5")") << QVariant(0.5);
    // Numbers must come out in their short plain form: 0.1 without a tail of extra digits, 100000
    // without an exponent.
    QTest::newRow("text: 0.1") << u"PlainTextEdit"_s << json("0.1") << QVariant(u"0.1"_s);
    QTest::newRow("text: 100000") << u"PlainTextEdit"_s << json("100000") << QVariant(u"100000"_s);
    QTest::newRow("text: true") << u"PlainTextEdit"_s << json("true") << QVariant(u"true"_s);
    QTest::newRow("text: null") << u"PlainTextEdit"_s << json("null") << QVariant(QString());
    // An object is written as indented JSON, four blanks deep and with a line break at the end.
    QTest::newRow("text: object") << u"PlainTextEdit"_s << json(R"({"a": 1})") << QVariant(u"{\n    \"a\": 1\n}\n"_s);
    // The number gives a line with no text instead of being dropped, so the second position is
    // kept.
    QTest::newRow("list: string and number")
        << u"ListWidget"_s << json(R"(["a", 2])") << QVariant(QVariantList {u"a"_s, QString()});
    QTest::newRow("list: null is one empty line")
        << u"ListWidget"_s << json("null") << QVariant(QVariantList {QString()});
    // Labels and data are paired up to the shorter list: "z" has no partner and is left out, and
    // the value holds the data 1 and 2, not the labels.
    QTest::newRow("list: labels with data") << u"ListWidget"_s << json(R"({"label": ["x", "y", "z"], "data": [1, 2]})")
                                            << QVariant(QVariantList {1.0, 2.0});
    QTest::newRow("address") << u"ConfigIP"_s << json(R"("10.0.0.7")") << QVariant(u"10.0.0.7"_s);
    // The expected QVariant is invalid, which differs from one holding an empty string.
    QTest::newRow("address: a number is ignored") << u"ConfigIP"_s << json("7") << QVariant();
}

void TestConfigEditors::loadsAndReads()
{
    QFETCH(QString, type);
    QFETCH(QJsonValue, given);
    QFETCH(QVariant, value);

    QWidget parent;
    WidgetFactory factory;
    IConfigWidget *editor = factory.create(type, &parent);
    QVERIFY(editor);
    editor->setValue(given);
    QCOMPARE(editor->value(), value);
}

void TestConfigEditors::factoryAnnouncesChanges()
{
    QWidget parent;
    WidgetFactory factory;
    // The spy listens to the factory, so it records the changes of every editor made below. That
    // is why it is cleared between the parts.
    QSignalSpy changes(&factory, &WidgetFactory::dataChanged);

    // A program's change is announced like an operator's...
    auto *spin = dynamic_cast<SpinBoxWidget *>(factory.create(u"SpinBox"_s, &parent));
    spin->setValue(json("5"));
    QCOMPARE(changes.size(), 1);
    // The first argument is the editor as a QWidget pointer, the second its new value.
    QCOMPARE(changes.at(0).at(0).value<QWidget *>(), spin);
    QCOMPARE(changes.at(0).at(1), QVariant(5));

    auto *combo = dynamic_cast<ComboBoxWidget *>(factory.create(u"ComboBox"_s, &parent));
    changes.clear();
    combo->setValue(json(R"({"label": ["A", "B"], "data": ["a", "b"], "value": "b"})"));
    // The last announcement is checked because filling the items can announce a passing choice
    // first. "value" selects "b", although "a" is the first item.
    QCOMPARE(changes.last().at(1), QVariant(u"b"_s));

    // A text written again is no change: the operator's cursor stays where
    // it is and nothing is announced.
    auto *text = dynamic_cast<PlainTextEditWidget *>(factory.create(u"PlainTextEdit"_s, &parent));
    text->setValue(json(R"("note")"));
    // textCursor() returns a copy, so the moved cursor has to be set again to take effect.
    // Position 2 is inside "note"; replacing the text would lose it.
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(2);
    text->setTextCursor(cursor);
    changes.clear();
    text->setValue(json(R"("note")"));
    QCOMPARE(changes.size(), 0);
    QCOMPARE(text->textCursor().position(), 2);

    // The line edit and the address entry announce no loaded value: it is
    // nobody's edit.
    auto *line = dynamic_cast<LineEditWidget *>(factory.create(u"LineEdit"_s, &parent));
    auto *address = dynamic_cast<ConfigIPWidget *>(factory.create(u"ConfigIP"_s, &parent));
    changes.clear();
    line->setValue(json(R"("set")"));
    address->setValue(json(R"("192.168.1.10")"));
    QCOMPARE(changes.size(), 0);

    // The key goes in behind the loaded text, giving "setx", and one key makes one announcement.
    QTest::keyClicks(line, u"x"_s);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(1), QVariant(u"setx"_s));

    // The operator's address is announced with its value, which is empty
    // while an octet is out of range.
    QLineEdit *last = fieldsOf(*address).last();
    // With the old "10" selected, typing replaces it. The field then holds 300, which is out of
    // range, and the backspace leaves 30, which is valid again.
    last->selectAll();
    QTest::keyClicks(last, u"300"_s);
    QCOMPARE(changes.last().at(0).value<QWidget *>(), address);
    QCOMPARE(changes.last().at(1), QVariant());
    QTest::keyClick(last, Qt::Key_Backspace);
    QCOMPARE(changes.last().at(1), QVariant(u"192.168.1.30"_s));
}

void TestConfigEditors::dropDownChoices()
{
    ComboBoxWidget combo;
    combo.setValue(json(R"({"label": ["one", "two", "three"], "data": [1, 2]})"));
    // Two data for three labels make two items, and without a "value" the first one is current.
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.itemText(1), u"two"_s);
    QCOMPARE(combo.currentIndex(), 0);

    combo.clear();
    combo.addItem(u"A"_s, 1);
    combo.addItem(u"B"_s, 2);
    combo.setCurrentIndex(0);
    // A string can select an item by its text regardless of case: "b" finds "B", whose datum is
    // the number 2.
    combo.setValue(json(R"("b")"));
    QCOMPARE(combo.currentIndex(), 1);
    // Going back to the first item makes the next selection visible as a change.
    combo.setCurrentIndex(0);
    combo.setValue(json("2"));
    QCOMPARE(combo.currentIndex(), 1);
    // 7 is neither a datum nor a text here, so the current choice stays.
    combo.setValue(json("7"));
    QCOMPARE(combo.currentIndex(), 1);

    combo.addItem(u"plain"_s);
    combo.setCurrentIndex(2);
    // An item without data gives its text as the value.
    QCOMPARE(combo.value(), QVariant(u"plain"_s));
}

void TestConfigEditors::listLinesAndAnnouncements()
{
    ListWidgetWidget list;
    QSignalSpy texts(&list, &ListWidgetWidget::dataChanged);
    QSignalSpy rows(&list, &ListWidgetWidget::rowCountChanged);

    list.setValue(json(R"(["a", "b", "c"])"));
    // One load is one announcement of the texts, however many lines it brings, while the row count
    // is announced on the way.
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.at(0).at(0).toStringList(), (QStringList {u"a"_s, u"b"_s, u"c"_s}));
    QVERIFY(rows.size() >= 3); // every intermediate count
    QCOMPARE(rows.last().at(0).toInt(), 3);

    // The same texts again: nothing changes and nothing is announced,
    // although the value brings data the lines do not have.
    list.setValue(json(R"({"label": ["a", "b", "c"], "data": [1, 2, 3]})"));
    QCOMPARE(texts.size(), 1);
    QCOMPARE(list.value(), QVariant(QVariantList {u"a"_s, u"b"_s, u"c"_s}));

    // Rows 0 and 2 can both be selected only if the list allows several selections. They are not
    // neighbours, so removing "a" shifts "c" to row 1 and the removal has to cope with that.
    list.item(0)->setSelected(true);
    list.item(2)->setSelected(true);
    list.removeSelectedLines();
    QCOMPARE(lineTexts(list), QStringList {u"b"_s});
    // One announcement from the load plus two from the removals makes three.
    QCOMPARE(texts.size(), 3); // each removed line on its own
    QCOMPARE(list.stringListVariant().toStringList(), QStringList {u"b"_s});
}

void TestConfigEditors::listAddDialog_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");

    // The typed word is trimmed before it becomes a line; blanks alone trim to nothing and add no
    // line.
    QTest::newRow("word with blanks") << true << u"  gain  "_s << QStringList {u"x"_s, u"gain"_s};
    QTest::newRow("blanks only") << true << u"   "_s << QStringList {u"x"_s};
    // The text is a usable one, so it is the refusal alone that keeps it out.
    QTest::newRow("cancelled") << false << u"gain"_s << QStringList {u"x"_s};
}

void TestConfigEditors::listAddDialog()
{
    QFETCH(bool, accepted);
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);

    QList<EditorPrompts::Request> asked;
    // The handler answers inside the call, so no dialog opens and the new line is in place when
    // click() returns. It captures locals by reference and must not outlive this function.
    EditorPrompts::setHandler([&](const EditorPrompts::Request &request, const EditorPrompts::Answer &answer) {
        asked.append(request);
        answer({accepted, typed});
    });
    // The guard also runs when a failed check returns early, so a later test never meets a handler
    // with dangling references.
    auto restore = qScopeGuard([] { EditorPrompts::setHandler({}); });

    ListWidgetWidget list;
    list.addLine(u"x"_s);
    QToolButton *add = nullptr;
    // The add button is picked out by its "+" label among the list's tool buttons.
    for (QToolButton *button : list.findChildren<QToolButton *>()) {
        if (button->text() == u"+"_s)
            add = button;
    }
    QVERIFY(add);
    add->click();
    // Exactly one prompt is expected; a failure here also stops the test before at(0) reads an
    // empty list.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).kind, EditorPrompts::Kind::TextInput);
    QCOMPARE(asked.at(0).title, u"Nouvelle entrée"_s);
    QCOMPARE(asked.at(0).label, u"Libellé :"_s);
    QCOMPARE(asked.at(0).text, QString());
    QCOMPARE(lineTexts(list), lines);
}

void TestConfigEditors::addressEntryFields()
{
    IPWidget entry;
    const QList<QLineEdit *> fields = fieldsOf(entry);
    QCOMPARE(fields.size(), 4);
    QStringList seen;
    QStringList announced;
    // The address is read inside the slot, which shows what the entry reports at the moment of the
    // signal.
    connect(&entry, &IPWidget::ipAddressChanged, this, [&] { seen.append(entry.ipAddress()); });
    connect(&entry, &IPWidget::ipChanged, this, [&](const QString &address) { announced.append(address); });

    entry.setIpAddress(u"192.168.1.10"_s);
    QStringList texts;
    for (const QLineEdit *field : fields)
        texts.append(field->text());
    QCOMPARE(texts, (QStringList {u"192"_s, u"168"_s, u"1"_s, u"10"_s}));
    QVERIFY(!seen.isEmpty());
    QCOMPARE(announced.last(), u"192.168.1.10"_s);
    seen.clear();
    announced.clear();
    // Writing the address already shown raises neither signal.
    entry.setIpAddress(u"192.168.1.10"_s);
    QVERIFY(seen.isEmpty());
    QVERIFY(announced.isEmpty());

    // Three parts empty the fields, which leaves three dots.
    entry.setIpAddress(u"10.0.1"_s);
    for (const QLineEdit *field : fields) {
        // An empty octet counts as invalid and is marked like one out of range.
        QVERIFY(field->text().isEmpty());
        QVERIFY(marked(field));
    }
    QCOMPARE(entry.ipAddress(), u"..."_s);
    // Written while the fields are empty already, the text stays.
    entry.setIpAddress(u"10.0.1"_s);
    // The same input thus gives two results, depending on whether the fields held anything before
    // it.
    QCOMPARE(entry.ipAddress(), u"10.0.1"_s);

    // Leading zeros are kept as written: 007 is in range, is not marked and is not shortened to 7.
    entry.setIpAddress(u"10.0.0.007"_s);
    QVERIFY(!marked(fields.at(3)));
    QCOMPARE(entry.ipAddress(), u"10.0.0.007"_s);
    fields.at(2)->setText(u"300"_s);
    QVERIFY(marked(fields.at(2)));
    // The address is the fields' raw text joined by dots, even with 300 in it; the mark is what
    // tells that it is invalid.
    QCOMPARE(entry.ipAddress(), u"10.0.300.007"_s);

    QSignalSpy readOnly(&entry, &IPWidget::readOnlyChanged);
    entry.setReadOnly(true);
    // The second call changes nothing and must stay silent.
    entry.setReadOnly(true);
    QCOMPARE(readOnly.size(), 1);
    for (const QLineEdit *field : fields)
        QVERIFY(field->isReadOnly());
}

void TestConfigEditors::addressEntryKeys()
{
    IPWidget entry;
    entry.setIpAddress(u"192.168.1.10"_s);
    entry.show();
    // A field can only hold the keyboard focus in an active window, so the focus checks below have
    // to wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&entry));
    const QList<QLineEdit *> fields = fieldsOf(entry);

    fields.at(1)->setFocus();
    QTRY_VERIFY(fields.at(1)->hasFocus());
    // The dot is a command to move on, not a character: field 1 keeps "168" and field 2 is entered
    // with its text selected, ready to be typed over.
    QTest::keyClick(fields.at(1), Qt::Key_Period);
    QTRY_VERIFY(fields.at(2)->hasFocus());
    QCOMPARE(fields.at(2)->selectedText(), u"1"_s);
    QCOMPARE(fields.at(1)->text(), u"168"_s);

    fields.at(3)->setFocus();
    QTRY_VERIFY(fields.at(3)->hasFocus());
    // There is no field after the last one, so the dot is swallowed and the focus stays.
    QTest::keyClick(fields.at(3), Qt::Key_Period);
    QVERIFY(fields.at(3)->hasFocus());
    QCOMPARE(entry.ipAddress(), u"192.168.1.10"_s);

    // A backspace in an emptied field goes back to the previous one.
    fields.at(3)->clear();
    QTest::keyClick(fields.at(3), Qt::Key_Backspace);
    QTRY_VERIFY(fields.at(2)->hasFocus());
    // The key that moved the focus deletes nothing in the field it lands in.
    QCOMPARE(fields.at(2)->text(), u"1"_s);
}

void TestConfigEditors::addressEditorValue()
{
    ConfigIPWidget editor;
    QCOMPARE(editor.maximumWidth(), 200);
    editor.setValue(json(R"("10.1.2.3")"));
    QCOMPARE(editor.value(), QVariant(u"10.1.2.3"_s));
    // 256 is the first number above the octet range. The entry still reports the raw text, while
    // the editor's value becomes invalid.
    fieldsOf(editor).at(0)->setText(u"256"_s);
    QCOMPARE(editor.ipAddress(), u"256.1.2.3"_s);
    QCOMPARE(editor.value(), QVariant());
    // A missing octet makes the value invalid just as one out of range does.
    fieldsOf(editor).at(0)->setText(QString());
    QCOMPARE(editor.value(), QVariant());
}

// Supplies main() with the application object that widgets need before the first one is built. The
// class is declared in a source file, so its generated code is included below.
QTEST_MAIN(TestConfigEditors)
#include "tst_configeditors.moc"
