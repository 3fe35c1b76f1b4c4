// Profiles the designer writes to real files: read back by the designer, by
// the engine's reader, and run by the engine; imported files that are not
// profiles; exports that cannot be written.

#include "profilefiles.h"

#include <scratchdisk.h>

#include <automation/actionmanager.h>
#include <automation/actionprofilereader.h>
#include <automation/designer/designerprofilefile.h>
#include <automation/designer/designerprofilejson.h>
#include <automation/designer/designerprompts.h>

#include <QApplication>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Answers the designer's dialogs: every file dialog with `path`, and records
// what was asked.
struct Prompts
{
    // The answer to file dialogs, read at the time of each request, so a test may change it
    // between calls. An empty path stands for a cancelled dialog.
    QString path;
    QList<DesignerPrompts::Request> requests;

    Prompts()
    {
        // The handler captures this, so the object must stay where it is while installed; copying
        // or moving it would leave the handler pointing at the first one. The handler is shared by
        // the whole program, hence one instance at a time.
        DesignerPrompts::setHandler(
            [this](const DesignerPrompts::Request &request, const DesignerPrompts::Answer &answer) {
                // Recorded before answering, so that a request raised from within the answer would
                // still be listed after this one.
                requests.append(request);
                answer({request.kind == DesignerPrompts::Kind::Message ? QString() : path});
            });
    }
    // Takes the handler away before the captured object is gone; realDialogs() also depends on
    // none being left installed.
    ~Prompts() { DesignerPrompts::setHandler({}); }

    QStringList warnings() const
    {
        // Title and text are joined as "title | text", the form in which the data tables below
        // write their expected warnings.
        QStringList texts;
        for (const DesignerPrompts::Request &request : requests) {
            if (request.kind == DesignerPrompts::Kind::Message)
                texts.append(request.title + " | " + request.text);
        }
        return texts;
    }
};

DesignerAction propAction(const QString &prop, const QString &value)
{
    DesignerAction action;
    action.kind = DesignerAction::Prop;
    action.prop = prop;
    action.value = value;
    return action;
}

// One workflow of every kind, each with actions the engine accepts.
QList<DesignerWorkflow> everyKind()
{
    DesignerWorkflow signal;
    signal.kind = DesignerWorkflow::Signal;
    signal.objectName = "fire";
    // The leading 2 is the code that Qt's SIGNAL() macro puts before a signature; it belongs to
    // the stored name and must survive the export.
    signal.signalName = "2clicked(bool)";
    signal.actions = {propAction("out.text", "transform(arg_0 ? 'on' : 'off')")};

    DesignerWorkflow timer;
    timer.kind = DesignerWorkflow::Timer;
    timer.timerName = "tick";
    timer.periodMs = 60000;
    timer.actions = {propAction("out.text", "tick")};

    DesignerWorkflow startup;
    startup.kind = DesignerWorkflow::Startup;
    startup.afterMs = 50000;
    startup.actions = {propAction("out.text", "started")};

    DesignerWorkflow bridge;
    // The bridge uses device 1 and packet 4, its action device 2 and packet 3, so fields swapped
    // between the two sides or with each other would show in the reader test.
    bridge.kind = DesignerWorkflow::Bridge;
    bridge.deviceType = "gimbal";
    bridge.deviceId = 1;
    bridge.packetId = 4;
    bridge.stringKey = "zoom";
    DesignerAction device;
    device.deviceType = "motor";
    device.deviceId = 2;
    device.packetId = 3;
    device.stringKey = "speed";
    device.value = "arg_0";
    bridge.actions = {device};
    // The signal workflow has to stay first: engineRunsTheExportedSignalRule() takes it with
    // first().
    return {signal, timer, startup, bridge};
}

} // namespace

// Apart from realDialogs(), the tests put a Prompts object in place of the dialogs, so that export
// and import run without user input. The same workflows go through three consumers: the designer's
// own import, the engine's reader and a running engine.
class tst_DesignerProfileFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripThroughFiles();
    void engineReaderTakesTheExport();
    void engineRunsTheExportedSignalRule();
    void refusedImports_data();
    void refusedImports();
    void cancelledExport();
    void unwritableExport_data();
    void unwritableExport();
    void realDialogs();
};

void tst_DesignerProfileFile::roundTripThroughFiles()
{
    ProfileFiles files;
    Prompts prompts;
    // Serves both calls: the export saves to it and the import opens it again.
    prompts.path = files.path("profile.json");
    const QJsonObject exported = DesignerProfileJson::buildProfileJson(everyKind());
    DesignerProfileFile::exportProfile(nullptr, exported);

    // A single request means that a successful export asks for the file name and shows no message.
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().kind, DesignerPrompts::Kind::SaveFile);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Enregistrer JSON"));
    QCOMPARE(prompts.requests.first().filter, QStringLiteral("JSON (*.json)"));

    QFile file(prompts.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QCOMPARE(text, QJsonDocument(exported).toJson(QJsonDocument::Indented));

    const std::optional<QJsonObject> imported = DesignerProfileFile::importProfile(nullptr);
    QCOMPARE(prompts.requests.last().kind, DesignerPrompts::Kind::OpenFile);
    QCOMPARE(prompts.requests.last().title, QStringLiteral("Ouvrir JSON"));
    QVERIFY(imported.has_value());
    QCOMPARE(*imported, exported);
    // Goes one step beyond comparing the JSON: turning it into workflows and back must lose
    // nothing either.
    QCOMPARE(DesignerProfileJson::buildProfileJson(DesignerProfileJson::workflowsFromProfile(*imported)), exported);
    QVERIFY(prompts.warnings().isEmpty());

    // A second export replaces the file whole.
    DesignerProfileFile::exportProfile(nullptr, QJsonObject());
    // Opened again by name, because the old handle stands at the end of its data and could still
    // refer to a file that has been replaced.
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    // This is the indented form of an empty object; any rest of the longer first export would
    // follow it.
    QCOMPARE(file.readAll(), QByteArray("{\n}\n"));
}

void tst_DesignerProfileFile::engineReaderTakesTheExport()
{
    ProfileFiles files;
    Prompts prompts;
    prompts.path = files.path("profile.json");
    const QList<DesignerWorkflow> workflows = everyKind();
    DesignerProfileFile::exportProfile(nullptr, DesignerProfileJson::buildProfileJson(workflows));

    ActionProfileReader reader(this);
    QVERIFY(reader.read(prompts.path));
    const ActionProfile &profile = reader.profile();

    QCOMPARE(profile.signalRules.size(), 1);
    QCOMPARE(profile.signalRules.first()->objectName, QStringLiteral("fire"));
    QCOMPARE(profile.signalRules.first()->signalName, QStringLiteral("2clicked(bool)"));
    // The task holds exactly these two keys. The comparison covers the whole array, so an extra
    // key written by the designer would fail here.
    QCOMPARE(profile.signalRules.first()->tasks,
             (QJsonArray {QJsonObject {{"prop", "out.text"}, {"value", "transform(arg_0 ? 'on' : 'off')"}}}));

    QCOMPARE(profile.timerRules.size(), 1);
    QCOMPARE(profile.timerRules.first().timerName, QStringLiteral("tick"));
    QCOMPARE(profile.timerRules.first().periodMs, 60000);
    QCOMPARE(profile.timerRules.first().tasks.size(), 1);

    QCOMPARE(profile.startupEntries.size(), 1);
    QCOMPARE(profile.startupEntries.first().delayMs, 50000);
    // The designer's startup entry carries a delay only, and the reader must not take it for a
    // single one.
    QVERIFY(!profile.startupEntries.first().single);

    QCOMPARE(profile.bridges.size(), 1);
    const BridgeTrigger &bridge = profile.bridges.first();
    QCOMPARE(bridge.deviceType, IComInterface::gimbal);
    // The id was exported as a JSON number, so it must count as given and not as a name; see
    // tst_ActionValues::idOrName_data() for the text forms.
    QVERIFY(bridge.deviceId.given && !bridge.deviceId.isName);
    QCOMPARE(bridge.deviceId.id, 1);
    QCOMPARE(bridge.packetId.id, 4);
    QCOMPARE(bridge.stringKey, QStringLiteral("zoom"));
    // The reader hands the target on as plain JSON, with "arg_0" still unresolved.
    QCOMPARE(
        bridge.dst,
        (QList<QJsonObject> {QJsonObject {
            {"deviceType", "motor"}, {"deviceId", 2}, {"packetId", 3}, {"stringKey", "speed"}, {"value", "arg_0"}}}));
}

void tst_DesignerProfileFile::engineRunsTheExportedSignalRule()
{
    ProfileFiles files;
    Prompts prompts;
    prompts.path = files.path("profile.json");
    // Only the signal rule is exported, so no timer or startup entry can write to the label during
    // the test.
    DesignerProfileFile::exportProfile(nullptr, DesignerProfileJson::buildProfileJson({everyKind().first()}));

    QWidget page;
    auto *fire = new QPushButton(&page);
    fire->setObjectName("fire");
    auto *out = new QLabel(&page);
    out->setObjectName("out");
    // The button and the label exist with their names before the engine is built, so the rule can
    // attach at once; the empty pending list below confirms it.
    ActionManager engine(prompts.path, {}, &page);
    QCOMPARE(engine.signalRules().size(), 1);
    QVERIFY(engine.pendingSignalRules().isEmpty());

    // A button that is not checkable emits clicked(false), which the transform turns into "off".
    // Once checkable, the next click checks it and sends true, hence "on".
    fire->click();
    // Retried while events are processed, so the test does not depend on the action running inside
    // click().
    QTRY_COMPARE(out->text(), QStringLiteral("off"));
    fire->setCheckable(true);
    fire->click();
    QTRY_COMPARE(out->text(), QStringLiteral("on"));
}

void tst_DesignerProfileFile::refusedImports_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");

    QTest::newRow("not JSON") << QByteArray("{\"signals\": [") << "Import JSON | Fichier invalide: unterminated array";
    // This is valid JSON but not an object. The parser has nothing to complain about, so the
    // message ends with its "no error occurred" text.
    QTest::newRow("an array") << QByteArray("[{\"signals\": []}]")
                              << "Import JSON | Fichier invalide: no error occurred";
    // The length is given because the data ends in two zero bytes, at which a plain C string would
    // stop.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)
                            << "Import JSON | Fichier invalide: illegal value";
}

void tst_DesignerProfileFile::refusedImports()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);

    ProfileFiles files;
    Prompts prompts;
    prompts.path = files.write("bad.json", content);
    QVERIFY(!DesignerProfileFile::importProfile(nullptr).has_value());
    QCOMPARE(prompts.warnings(), QStringList {warning});

    // Cancelled, or a file that cannot be read: nothing, and no message.
    for (const QString &path : {QString(), files.path("missing.json")}) {
        // Cleared on each round so that the count of 1 below covers the file dialog alone and
        // proves that no message followed.
        prompts.requests.clear();
        prompts.path = path;
        QVERIFY(!DesignerProfileFile::importProfile(nullptr).has_value());
        QCOMPARE(prompts.requests.size(), 1);
    }
}

void tst_DesignerProfileFile::cancelledExport()
{
    ProfileFiles files;
    // An existing profile next to the export, there to show that cancelling leaves the folder's
    // files as they were.
    const QString previous = files.write("kept.json", "{\"timers\": []}");
    Prompts prompts;
    prompts.path.clear();
    DesignerProfileFile::exportProfile(nullptr, DesignerProfileJson::buildProfileJson(everyKind()));
    QCOMPARE(prompts.requests.size(), 1);
    QVERIFY(prompts.warnings().isEmpty());

    QFile file(previous);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("{\"timers\": []}"));
}

void tst_DesignerProfileFile::unwritableExport_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("warning");
    // The %1 is filled with the target path in the test. After the last colon comes a reason given
    // by the system, so only the start of the message is compared.
    QTest::newRow("missing folder") << "missing"
                                    << "Export JSON | Écriture impossible: %1 could not be saved: ";
    QTest::newRow("full disk") << "full"
                               << "Export JSON | Écriture impossible: The disk is full: %1 could not be saved.";
    // Room for part of the profile only: the write is cut short on its way.
    QTest::newRow("disk too small") << "small"
                                    << "Export JSON | Écriture impossible: The disk is full: %1 could not be saved.";
}

void tst_DesignerProfileFile::unwritableExport()
{
    QFETCH(QString, disk);
    QFETCH(QString, warning);

    ProfileFiles files;
    std::unique_ptr<ScratchDisk> scratch;
    QString target = files.path("no/such/folder/profile.json");
    if (disk != "missing") {
        // 256 KiB, less than the profile written below. Where such a disk cannot be set up, the
        // row is skipped and not failed.
        scratch = std::make_unique<ScratchDisk>(256 * 1024);
        if (!scratch->isValid())
            QSKIP(qPrintable(scratch->why()));
        target = QDir(scratch->path()).filePath("profile.json");
        // A small earlier profile at the target, which a failed export must leave intact. It has
        // to be written before fill(), while there is still room.
        QFile former(target);
        QVERIFY(former.open(QIODevice::WriteOnly));
        QVERIFY(former.write("{\"timers\": []}") > 0);
        former.close();
        if (disk == "full")
            QVERIFY(scratch->fill());
    }

    // About 400 KiB of profile: more than the whole disk takes.
    QJsonArray timers;
    for (int i = 0; i < 4000; ++i)
        timers.append(
            QJsonObject {{"name", QStringLiteral("timer%1").arg(i)}, {"period", 1000}, {"tasks", QJsonArray()}});
    Prompts prompts;
    prompts.path = target;
    DesignerProfileFile::exportProfile(nullptr, QJsonObject {{"timers", timers}});

    const QStringList warnings = prompts.warnings();
    QCOMPARE(warnings.size(), 1);
    // With the whole message as failure text, a different system reason is visible at once.
    QVERIFY2(warnings.first().startsWith(warning.arg(target)), qPrintable(warnings.first()));
    if (disk == "missing") {
        // The export neither creates the missing folders nor leaves a file.
        QVERIFY(!QFile::exists(target));
        return;
    }
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The old content must survive even on the small disk, where part of the new profile could be
    // written before space ran out.
    QCOMPARE(kept.readAll(), QByteArray("{\"timers\": []}"));
    // Nothing else may lie beside the profile, such as a partly written temporary file.
    QCOMPARE(QDir(scratch->path()).entryList(QDir::Files), QStringList {"profile.json"});
}

void tst_DesignerProfileFile::realDialogs()
{
    ProfileFiles files;
    const QString path = files.path("real.json");
    // Answers the modal dialog once it is up: a file name, then the warning.
    QTimer answerer;
    // Keeps firing, because several dialogs come one after another and each blocks its caller in
    // an event loop of its own, where this timer still runs.
    answerer.setInterval(20);
    // The dialog is looked up among the visible windows: on a busy machine a
    // new dialog may be up before it is the active modal one.
    connect(&answerer, &QTimer::timeout, this, [path] {
        // Message boxes are looked for first, in a pass of their own. Each tick answers one dialog
        // at most and then returns, since accepting it may change the set of windows.
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (!window->isVisible())
                continue;
            if (auto *box = qobject_cast<QMessageBox *>(window)) {
                box->accept();
                return;
            }
        }
        for (QWidget *window : windows) {
            if (auto *dialog = qobject_cast<QFileDialog *>(window); dialog && dialog->isVisible()) {
                dialog->selectFile(path);
                // Called by name through the meta-object system because accept() is protected in
                // QFileDialog.
                QMetaObject::invokeMethod(dialog, "accept");
                return;
            }
        }
    });
    // Must run before the first export: that call does not return until its dialog has been
    // answered.
    answerer.start();

    DesignerProfileFile::exportProfile(nullptr, QJsonObject {{"timers", QJsonArray()}});
    QVERIFY(QFile::exists(path));
    const std::optional<QJsonObject> imported = DesignerProfileFile::importProfile(nullptr);
    QVERIFY(imported.has_value());
    QCOMPARE(*imported, (QJsonObject {{"timers", QJsonArray()}}));

    // The last import needs two answers, the file dialog and then the warning about the invalid
    // content. Without the message box branch above, it would wait forever.
    files.write("real.json", "not json");
    QVERIFY(!DesignerProfileFile::importProfile(nullptr).has_value());
}

// Creates the QApplication that the widgets and the real dialogs need. The .moc include follows
// because the Q_OBJECT class lives in this source file.
QTEST_MAIN(tst_DesignerProfileFile)
#include "tst_designerprofilefile.moc"
