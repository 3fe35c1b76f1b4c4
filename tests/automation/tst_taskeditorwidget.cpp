// One task edited: what the editor writes for the tasks it is given, and the
// changes it announces.

#include <automation/designer/taskeditorwidget.h>

#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Feeds JSON tasks to a TaskEditorWidget and checks the JSON it gives back and the changed()
// signals it emits. parsed() turns the literal texts into objects, so comparisons ignore spacing
// and key order; text that is not valid JSON becomes an empty object, the same as "{}". Each table
// row goes through a fresh editor twice, while the other two tests load several tasks into one
// editor to see what stays between loads. Child widgets are found by type and position, so
// reordering them inside the editor can break these tests.
QJsonObject parsed(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class tst_TaskEditorWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readAndWrite_data();
    void readAndWrite();
    void keepsWhatATaskDoesNotName();
    void editsAnnounceChanges();
};

void tst_TaskEditorWidget::readAndWrite_data()
{
    QTest::addColumn<QByteArray>("task");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("invoke") << QByteArray(R"j({"invoke": "MainWindow.showAbout"})j")
                            << QByteArray(R"j({"invoke": "MainWindow.showAbout"})j");
    QTest::newRow("invoke without method")
        << QByteArray(R"j({"invoke": "MainWindow"})j") << QByteArray(R"j({"invoke": "MainWindow"})j");
    QTest::newRow("invoke with a leading dot")
        << QByteArray(R"j({"invoke": ".showAbout"})j") << QByteArray(R"j({"invoke": ".showAbout"})j");
    // Values come back as text whatever their JSON type: the number 5 as "5", and further down
    // false as "false".
    QTest::newRow("prop with a number") << QByteArray(R"j({"prop": "statusLabel.text", "value": 5})j")
                                        << QByteArray(R"j({"prop": "statusLabel.text", "value": "5"})j");
    // Numbers keep six significant digits, so 3.14159265 is shortened to 3.14159.
    QTest::newRow("prop with a long number") << QByteArray(R"j({"prop": "dial.value", "value": 3.14159265})j")
                                             << QByteArray(R"j({"prop": "dial.value", "value": "3.14159"})j");
    // Ten million needs more than six digits, so it turns into exponent form.
    QTest::newRow("prop with ten million") << QByteArray(R"j({"prop": "dial.value", "value": 10000000})j")
                                           << QByteArray(R"j({"prop": "dial.value", "value": "1e+07"})j");
    QTest::newRow("prop with a boolean") << QByteArray(R"j({"prop": "box.visible", "value": false})j")
                                         << QByteArray(R"j({"prop": "box.visible", "value": "false"})j");
    QTest::newRow("prop without value") << QByteArray(R"j({"prop": "box.visible"})j")
                                        << QByteArray(R"j({"prop": "box.visible"})j");
    // With no "prop" key, the property named after "prop:" in the value also becomes the target,
    // so the output gains a key.
    QTest::newRow("prop: value") << QByteArray(R"j({"value": "prop:zoomSlider.value"})j")
                                 << QByteArray(R"j({"prop": "zoomSlider.value", "value": "prop:zoomSlider.value"})j");
    // A target without a dot names no property, and then nothing is written, not even the value.
    QTest::newRow("prop without a property")
        << QByteArray(R"j({"prop": "statusLabel", "value": "x"})j") << QByteArray("{}");
    // The negative deviceId comes back as 0, the key loses its outer spaces and the value becomes
    // text.
    QTest::newRow("device by ids") << QByteArray(R"j({"deviceType": "motor", "deviceId": -3, "packetId": 2,
                                                     "stringKey": " speed ", "value": 1})j")
                                   << QByteArray(R"j({"deviceType": "motor", "deviceId": 0, "packetId": 2,
                                                     "stringKey": "speed", "value": "1"})j");
    // With names, a missing packetId is left out; with identifiers, as in the next row, a missing
    // deviceId is written as 0.
    QTest::newRow("device by names, one given") << QByteArray(R"j({"deviceType": "gps", "deviceId": "CameraA"})j")
                                                << QByteArray(R"j({"deviceType": "gps", "deviceId": "CameraA"})j");
    QTest::newRow("device type in another case") << QByteArray(R"j({"deviceType": "usertype", "packetId": 7})j")
                                                 << QByteArray(R"j({"deviceType": "gimbal", "deviceId": 0,
                                                                   "packetId": 7})j");
    // The editor writes nothing for a ref call: its arguments and condition are dropped along with
    // the name.
    QTest::newRow("ref call") << QByteArray(R"j({"ref": "zoomIn", "args": {"step": 2}, "when": "true"})j")
                              << QByteArray("{}");
}

void tst_TaskEditorWidget::readAndWrite()
{
    QFETCH(QByteArray, task);
    QFETCH(QByteArray, written);

    TaskEditorWidget editor;
    editor.fromJson(parsed(task));
    QCOMPARE(editor.toJson(), parsed(written));
    // Reading what it wrote changes nothing.
    editor.fromJson(editor.toJson());
    QCOMPARE(editor.toJson(), parsed(written));
}

void tst_TaskEditorWidget::keepsWhatATaskDoesNotName()
{
    TaskEditorWidget editor;
    editor.fromJson(parsed(R"j({"deviceType": "mavlink", "deviceId": "CameraA", "packetId": "Controls"})j"));
    // Identifiers this time, so neither name from the first load is overwritten.
    editor.fromJson(parsed(R"j({"deviceType": "gps", "deviceId": 4, "packetId": 5})j"));
    // The names typed before stay, hidden behind the choice of identifiers.
    auto *byNames = editor.findChildren<QRadioButton *>().at(1);
    byNames->setChecked(true);
    // The type comes from the second load and the names from the first; the identifiers 4 and 5
    // are no longer written.
    QCOMPARE(editor.toJson(), parsed(R"j({"deviceType": "gps", "deviceId": "CameraA", "packetId": "Controls"})j"));

    // Another kind of task leaves the device page as it was.
    editor.fromJson(parsed(R"j({"invoke": "page.refresh"})j"));
    // Entry 2 is the device kind. Choosing it by hand, without a load, shows what the device page
    // still holds.
    editor.findChild<QComboBox *>()->setCurrentIndex(2);
    QCOMPARE(editor.toJson(), parsed(R"j({"deviceType": "gps", "deviceId": "CameraA", "packetId": "Controls"})j"));
}

void tst_TaskEditorWidget::editsAnnounceChanges()
{
    TaskEditorWidget editor;
    QSignalSpy changed(&editor, &TaskEditorWidget::changed);

    editor.fromJson(parsed(R"j({"invoke": "page.refresh"})j"));
    // Loading is not silent: this first load emits changed() twice, so whoever listens must expect
    // signals from fromJson() too.
    QCOMPARE(changed.count(), 2);
    changed.clear();
    // The same task again alters no field, so nothing is announced.
    editor.fromJson(parsed(R"j({"invoke": "page.refresh"})j"));
    QCOMPARE(changed.count(), 0);

    auto *mode = editor.findChild<QComboBox *>();
    mode->setCurrentIndex(2);
    // The count is not cleared from here on: 1 for the kind, 2 more for the radio button, then 2
    // for the typed letters, 5 in the end.
    QCOMPARE(changed.count(), 1);
    editor.findChildren<QRadioButton *>().at(1)->setChecked(true);
    QCOMPARE(changed.count(), 3);

    QLineEdit *firstField = editor.findChildren<QLineEdit *>().first();
    // Each key is a separate edit, so "ab" announces two changes, not one.
    QTest::keyClicks(firstField, "ab");
    QCOMPARE(changed.count(), 5);
}

QTEST_MAIN(tst_TaskEditorWidget)
#include "tst_taskeditorwidget.moc"
