/*
 * Tests the gamepad list model against a fake joystick backend, so no hardware is needed. The
 * tests mostly plug or unplug slots on the backend, let the shared GamepadManager run a pass, then
 * check three outputs: the model's rows, the interfaces and JSON carried by
 * selectedInterfacesChanged, and the list saved on disk for the context. The backend must exist
 * before the model, a prepared list must be written before the model loads it, and a gamepad
 * plugged once the model is built shows up after a further pass. The manager and the files are
 * shared state, so the files are removed before each test.
 */
#include "fakejoystickbackend.h"

#include <logcapture.h>
#include <scratchdisk.h>

#include <gamepad/devices/gamepadlistfile.h>
#include <gamepad/devices/gamepadmanager.h>
#include <gamepad/devices/gamepadprompts.h>
#include <gamepad/devices/linkerdevicemodel.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Gamepad::LinkerDeviceModel;
using Model = LinkerDeviceModel;

namespace {

const QString Context = QStringLiteral("pilote");

// A missing file or text that does not parse gives an empty object. Chained lookups on it then
// yield empty values, so a wrong state ends in a failed comparison and not in a crash.
QJsonObject readFile(const QString &context = Context)
{
    QFile file(GamepadListFile::path(context));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Call it before the model loads that context. A QVERIFY that fails here records the failure but
// returns from this helper only, so the calling test still runs on.
void writeFile(const QJsonObject &root, const QString &context = Context)
{
    // Truncate matters when a shorter list replaces a longer one: a leftover tail would make the
    // JSON invalid.
    QFile file(GamepadListFile::path(context));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(root).toJson());
}

// Builds a row as the list file holds it: ids are text, the hexadecimal ones have no 0x prefix,
// and the selection sits one level down under kv. The picture path is expected back from the model
// exactly as stored.
QJsonObject storedRow(const QString &deviceId, bool selected, const QString &name = QStringLiteral("Rangée"))
{
    return {{"deviceId", deviceId},
            {"vendorIdHex", "79"},
            {"productIdHex", "6"},
            {"name", name},
            {"imagePath", "/nowhere/pad.png"},
            {"kv", QJsonObject {{"selected", selected}}}};
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each test function and
// around each data row. A slot ending in _data supplies the rows for the test of the same name.
class tst_GamepadLinkerDeviceModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void rowsFromTheWatcherAndTheFile();
    void rolesOfARow();
    void selectionIsUniqueAndConnects();
    void unpluggedSelectionKeepsAStandBy();
    void standByIdentifiers_data();
    void standByIdentifiers();
    void anotherGamepadLeavesTheLinkedOneCalibrated();
    void deleteDevice();
    void setDataRules();
    void contextChange();
    void autoDetectDrivesTheWatcher();
    void fullDiskKeepsTheFormerList();
    void unreadableListIsKeptAsideAndTold();

private:
    std::unique_ptr<Model> makeModel(const QString &context = Context);
    // One pass of the watcher, with the model's pass after it.
    void pass();
    // The last announcement's interfaces.
    static QList<IComInterface *> announced(const QSignalSpy &spy);

    // Created in init() and released in cleanup(). The models are locals of the test functions, so
    // they are gone by the time cleanup() drops the backend.
    std::unique_ptr<FakeJoystickBackend> m_backend;
};

void tst_GamepadLinkerDeviceModel::init()
{
    m_backend = std::make_unique<FakeJoystickBackend>();
    // The lists outlast a test on disk, so both contexts used here are cleared. Otherwise a row or
    // a selection saved by one test would be loaded by the next.
    for (const QString &context : {Context, QStringLiteral("autre")}) {
        QFile::remove(GamepadListFile::path(context));
        const QDir folder = QFileInfo(GamepadListFile::path(context)).absoluteDir();
        // Copies set aside from unreadable lists go too, because a test below counts them and
        // expects exactly one.
        for (const QString &aside : folder.entryList({QStringLiteral("gamepads.json.unreadable-*")}, QDir::Files))
            QFile::remove(folder.filePath(aside));
    }
}

void tst_GamepadLinkerDeviceModel::cleanup()
{
    m_backend.reset();
}

std::unique_ptr<Model> tst_GamepadLinkerDeviceModel::makeModel(const QString &context)
{
    auto model = std::make_unique<Model>(context);
    // The queued first pass and announcement.
    QCoreApplication::processEvents();
    return model;
}

void tst_GamepadLinkerDeviceModel::pass()
{
    GamepadManager::instance()->discoverDevices();
}

QList<IComInterface *> tst_GamepadLinkerDeviceModel::announced(const QSignalSpy &spy)
{
    // Argument 0 holds the interfaces and argument 1 the matching JSON array. An empty result
    // means either no announcement yet or an announcement of nothing, so a test that must tell
    // them apart has to look at the spy's count.
    return spy.isEmpty() ? QList<IComInterface *>() : spy.last().at(0).value<QList<IComInterface *>>();
}

void tst_GamepadLinkerDeviceModel::rowsFromTheWatcherAndTheFile()
{
    {
        auto model = makeModel();
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->previousCount(), 0);
        // The manager is a child of the model, so Qt deletes it along with the model. Do not keep
        // a pointer to it from one model to the next.
        QCOMPARE(GamepadManager::instance()->parent(), model.get());

        // Slot 2 is plugged before slot 0 so that the order of arrival (2, 0) differs from the USN
        // order (0, 2). The checks before and after the reload can then tell the two apart.
        m_backend->plug(2, QStringLiteral("Deux"), 1, 2);
        pass();
        m_backend->plug(0, QStringLiteral("Zéro"), 1, 2);
        pass();
        // A gamepad seen for the first time comes at the end, unselected.
        QCOMPARE(model->count(), 2);
        QCOMPARE(model->usnForRow(0), QStringLiteral("gp:2"));
        QCOMPARE(model->usnForRow(1), QStringLiteral("gp:0"));
        QVERIFY(!model->isSelected(QStringLiteral("gp:0")));
    }
    // Read after the first model has gone. The lastCount of 2 found here is what the next model
    // reports as previousCount.
    const QJsonObject file = readFile();
    QCOMPARE(file.value("lastCount").toInt(), 2);
    QCOMPARE(file.value("devices").toObject().value("gp:0").toObject().value("name").toString(),
             QStringLiteral("Zéro"));

    // The file holds no order: a load gives the USNs in order.
    m_backend->unplug(0);
    // With both slots empty, the rows of the second model can come from the file alone, which is
    // why they are not connected.
    m_backend->unplug(2);
    auto model = makeModel();
    QCOMPARE(model->previousCount(), 2);
    QCOMPARE(model->usnForRow(0), QStringLiteral("gp:0"));
    QCOMPARE(model->usnForRow(1), QStringLiteral("gp:2"));
    QCOMPARE(model->data(model->index(0), Model::NameRole).toString(), QStringLiteral("Zéro"));
    QCOMPARE(model->data(model->index(0), Model::ConnectedRole).toBool(), false);
    // The USN lookup is case-sensitive, and a row past the end gives an empty string.
    QCOMPARE(model->indexOfUsn(QStringLiteral("GP:0")), -1);
    QCOMPARE(model->usnForRow(7), QString());
}

void tst_GamepadLinkerDeviceModel::rolesOfARow()
{
    m_backend->plug(1, QStringLiteral("Manette"), 0x045e, 0x028e, 3, 11);
    // Stored rows load first, so gp:6 and gp:7 take rows 0 and 1, and the plugged gp:1 is appended
    // as row 2 although its USN sorts before them. The gp:7 entry has only a deviceId, to exercise
    // the fallbacks.
    writeFile({{"devices", QJsonObject {{"gp:6", storedRow("6", false)}, {"gp:7", QJsonObject {{"deviceId", "7"}}}}},
               {"lastCount", 2}});
    auto model = makeModel();
    QCOMPARE(model->usnForRow(2), QStringLiteral("gp:1"));
    const QModelIndex present = model->index(2);
    const QModelIndex stored = model->index(0);
    const QModelIndex bare = model->index(1);

    QCOMPARE(model->data(present, Model::UsnRole).toString(), QStringLiteral("gp:1"));
    QCOMPARE(model->data(present, Qt::DisplayRole).toString(), QStringLiteral("Manette"));
    // Ids are shown in lower-case hexadecimal without leading zeros, so 0x045e becomes 45e. A row
    // without vendor and product ids falls back to its deviceId, as in "ID:7".
    QCOMPARE(model->data(present, Model::IpRole).toString(), QStringLiteral("VID:45e PID:28e"));
    QCOMPARE(model->data(stored, Model::IpRole).toString(), QStringLiteral("VID:79 PID:6"));
    QCOMPARE(model->data(bare, Model::IpRole).toString(), QStringLiteral("ID:7"));
    QCOMPARE(model->data(present, Model::ModelRole).toString(), QStringLiteral("45e-28e"));
    QCOMPARE(model->data(stored, Model::ModelRole).toString(), QStringLiteral("79-6"));
    QCOMPARE(model->data(present, Model::VideoInterfacesRole).toStringList(),
             (QStringList {"Axes|axis://3", "Buttons|btn://11"}));
    QCOMPARE(model->data(present, Model::ConnectedRole).toBool(), true);
    QCOMPARE(model->data(present, Model::ProductRole).toString(), QStringLiteral("Manette"));
    QCOMPARE(model->data(stored, Model::ProductRole).toString(), QStringLiteral("Rangée"));
    QCOMPARE(model->data(present, Model::ImageRole).toString(),
             QStringLiteral(":/new/prefix1/ressources/menette_id_654.png"));
    QCOMPARE(model->data(stored, Model::ImageRole).toString(), QStringLiteral("/nowhere/pad.png"));
    QVERIFY(!model->data(bare, Model::ImageRole).isValid());
    QCOMPARE(model->data(present, Qt::SizeHintRole).toSize(), QSize(300, 240));
    QVERIFY(!model->data(present, Qt::ToolTipRole).isValid());
    QVERIFY(!model->data(model->index(3), Model::UsnRole).isValid());

    // The JSON differs with the origin of the row: a gamepad from the watcher gives a numeric
    // deviceId and ids with 0x, while a stored row gives its deviceId back as text. The connected
    // key is false here although ConnectedRole is true for the same row, so the two are not
    // interchangeable.
    const QJsonObject json = QJsonDocument::fromJson(model->data(present, Model::JsonRole).toByteArray()).object();
    QCOMPARE(json.value("deviceId").toInt(), 1);
    QCOMPARE(json.value("vendorId").toString(), QStringLiteral("0x45e"));
    QCOMPARE(json.value("productId").toString(), QStringLiteral("0x28e"));
    QCOMPARE(json.value("connected").toBool(), false);
    QVERIFY(json.value("kv").isObject());
    const QJsonObject storedJson = QJsonDocument::fromJson(model->data(stored, Model::JsonRole).toByteArray()).object();
    QCOMPARE(storedJson.value("deviceId").toString(), QStringLiteral("6"));
    QCOMPARE(storedJson.value("kv").toObject().value("selected").toBool(), false);

    // Adding or removing a role means changing this count. The role names are compared as literals
    // because a view binds to them by name.
    QCOMPARE(model->roleNames().size(), 11);
    QCOMPARE(model->roleNames().value(Model::ConnectedRole), QByteArray("isConnected"));
    QCOMPARE(model->roleNames().value(Model::LinkStateRole), QByteArray("linkState"));
    // 35 is 1 + 2 + 32: selectable, editable and enabled. An invalid index has no flags at all.
    QCOMPARE(int(model->flags(present)), 35);
    QCOMPARE(int(model->flags(QModelIndex())), 0);
}

void tst_GamepadLinkerDeviceModel::selectionIsUniqueAndConnects()
{
    m_backend->plug(0, QStringLiteral("A"), 1, 2);
    m_backend->plug(1, QStringLiteral("B"), 1, 2);
    auto model = makeModel();
    // Created after makeModel() has run the queued first announcement, so the spy holds only what
    // the selections below cause.
    QSignalSpy announcements(model.get(), &Model::selectedInterfacesChanged);
    const QString a = QStringLiteral("gp:0");
    const QString b = QStringLiteral("gp:1");
    auto *padA = qobject_cast<ControlManette *>(GamepadManager::instance()->gamepads().at(0));
    auto *padB = qobject_cast<ControlManette *>(GamepadManager::instance()->gamepads().at(1));

    model->setSelected(a, true);
    QVERIFY(padA->isPolling());
    // In these tests link state 2 goes with a selected gamepad that polls, and 0 with one that
    // does not.
    QCOMPARE(model->data(model->index(0), Model::LinkStateRole).toInt(), 2);
    QCOMPARE(announced(announcements), QList<IComInterface *> {padA});
    const QJsonArray infos = announcements.last().at(1).toJsonArray();
    QCOMPARE(infos.size(), 1);
    QCOMPARE(infos.at(0).toObject().keys(),
             (QStringList {"deviceId", "imagePath", "name", "productIdHex", "vendorIdHex"}));
    QCOMPARE(infos.at(0).toObject().value("deviceId").toString(), QStringLiteral("0"));

    // Attached elsewhere already, as the profile library does: the link is
    // still seen as made.
    padB->comConnect(QString());
    model->setSelected(b, true);
    QCOMPARE(model->data(model->index(1), Model::LinkStateRole).toInt(), 2);
    QVERIFY(!model->isSelected(a));
    QVERIFY(!padA->isPolling());
    QCOMPARE(model->data(model->index(0), Model::LinkStateRole).toInt(), 0);
    QVERIFY(padB->isPolling());
    QCOMPARE(announced(announcements), QList<IComInterface *> {padB});
    // The move is saved for both rows: the former selection is written as false, not merely left
    // out.
    const QJsonObject devices = readFile().value("devices").toObject();
    QCOMPARE(devices.value(a).toObject().value("kv").toObject().value("selected").toBool(), false);
    QCOMPARE(devices.value(b).toObject().value("kv").toObject().value("selected").toBool(), true);

    // Selecting the selected row writes nothing and still announces.
    QVERIFY(QFile::remove(GamepadListFile::path(Context)));
    const int before = announcements.count();
    QVERIFY(model->setData(model->index(1), true, Model::SelectedRole));
    QVERIFY(!QFile::exists(GamepadListFile::path(Context)));
    QCOMPARE(announcements.count(), before + 1);

    // Without unique selection both stay selected.
    model->setUniqSelection(false);
    model->setSelected(a, true);
    QCOMPARE(announced(announcements), (QList<IComInterface *> {padA, padB}));
    model->setSelected(a, false);
    QVERIFY(!padA->isPolling());
    // An unknown USN selects nothing, so B alone is still what is announced.
    model->setSelected(QStringLiteral("gp:9"), true);
    QCOMPARE(announced(announcements), QList<IComInterface *> {padB});
}

void tst_GamepadLinkerDeviceModel::unpluggedSelectionKeepsAStandBy()
{
    m_backend->plug(3, QStringLiteral("Manette"), 0x79, 0x6);
    auto model = makeModel();
    const QString usn = QStringLiteral("gp:3");
    model->setSelected(usn, true);
    QSignalSpy announcements(model.get(), &Model::selectedInterfacesChanged);
    // A QPointer, because the gamepad object is destroyed some time after the unplug and the test
    // needs to see it turn null.
    QPointer<ControlManette> pad = GamepadManager::instance()->gamepads().at(0).data();

    m_backend->unplug(3);
    pass();
    QCOMPARE(model->data(model->index(0), Model::SelectedRole).toBool(), true);
    QCOMPARE(model->data(model->index(0), Model::ConnectedRole).toBool(), false);
    QCOMPARE(model->data(model->index(0), Model::LinkStateRole).toInt(), 0);
    // A selected row whose gamepad is absent is announced through another ControlManette, owned by
    // the model and carrying the same slot number. Listeners thus keep an interface for the
    // selection while nothing is plugged in.
    const QList<IComInterface *> standBy = announced(announcements);
    QCOMPARE(standBy.size(), 1);
    QVERIFY(standBy.at(0) != pad.data());
    QCOMPARE(qobject_cast<ControlManette *>(standBy.at(0))->deviceId(), 3);
    QCOMPARE(standBy.at(0)->parent(), model.get());
    QCOMPARE(announcements.last().at(1).toJsonArray().at(0).toObject().value("name").toString(),
             QStringLiteral("Manette"));
    // The deletion need not happen within the pass, so the check runs the event loop while it
    // waits.
    QTRY_VERIFY(!pad);
    QCOMPARE(model->interfaceForRow(0), standBy.at(0));

    // Back in the same slot: the gamepad itself is announced and connected.
    QPointer<QObject> standByObject = standBy.at(0);
    m_backend->plug(3, QStringLiteral("Manette"), 0x79, 0x6);
    pass();
    ControlManette *back = GamepadManager::instance()->gamepads().at(0);
    QCOMPARE(announced(announcements), QList<IComInterface *> {back});
    QVERIFY(back->isPolling());
    QCOMPARE(model->data(model->index(0), Model::LinkStateRole).toInt(), 2);
    // The stand-by is dropped once the real gamepad takes over. From then on the raw pointer in
    // the standBy list dangles, so only the QPointer may be looked at.
    QTRY_VERIFY(!standByObject);
}

void tst_GamepadLinkerDeviceModel::standByIdentifiers_data()
{
    // The stored id is text and the interface needs a number: "5" gives 5, while "0" and text that
    // is no number both give -1.
    QTest::addColumn<QString>("storedId");
    QTest::addColumn<int>("expectedId");

    QTest::newRow("slot 5") << "5" << 5;
    QTest::newRow("slot 0") << "0" << -1;
    QTest::newRow("not a number") << "manette" << -1;
}

void tst_GamepadLinkerDeviceModel::standByIdentifiers()
{
    QFETCH(QString, storedId);
    QFETCH(int, expectedId);
    // Nothing is plugged in, so the selected row can only be announced through a stand-by.
    writeFile({{"devices", QJsonObject {{"gp:x", storedRow(storedId, true)}}}, {"lastCount", 1}});
    auto model = makeModel();
    QSignalSpy announcements(model.get(), &Model::selectedInterfacesChanged);
    // The announcement made during loading came before the spy existed, so this call asks for
    // another one.
    model->syncSelected();
    const QList<IComInterface *> standBy = announced(announcements);
    QCOMPARE(standBy.size(), 1);
    QCOMPARE(qobject_cast<ControlManette *>(standBy.at(0))->deviceId(), expectedId);
    QCOMPARE(standBy.at(0)->status(), IComInterface::noCom);
    // The JSON keeps the stored text even where the interface's own id became -1.
    QCOMPARE(announcements.last().at(1).toJsonArray().at(0).toObject().value("deviceId").toString(), storedId);
}

void tst_GamepadLinkerDeviceModel::anotherGamepadLeavesTheLinkedOneCalibrated()
{
    m_backend->plug(0, QStringLiteral("A"), 1, 2, 1);
    auto model = makeModel();
    model->setSelected(QStringLiteral("gp:0"), true);
    ControlManette *pad = GamepadManager::instance()->gamepads().at(0);
    // Readiness takes a while after the connection, hence a limit of 30 seconds in place of the
    // default of 5. The last check of the test does not wait, so a calibration started over by the
    // arrival of B would show as not ready.
    QTRY_VERIFY_WITH_TIMEOUT(pad->isReady(), 30000);
    m_backend->plug(4, QStringLiteral("B"), 1, 2);
    pass();
    QCOMPARE(model->count(), 2);
    QVERIFY(pad->isReady());
}

void tst_GamepadLinkerDeviceModel::deleteDevice()
{
    m_backend->plug(0, QStringLiteral("A"), 1, 2);
    auto model = makeModel();
    const QString usn = QStringLiteral("gp:0");
    // This renames the row so that its later return under the name A shows that the override was
    // deleted with it.
    QVERIFY(model->setData(model->index(0), QStringLiteral("Ma manette"), Model::NameRole));
    model->setSelected(usn, true);
    ControlManette *pad = GamepadManager::instance()->gamepads().at(0);
    QSignalSpy count(model.get(), &Model::countChanged);

    QVERIFY(!model->deleteDevice(QStringLiteral("gp:5")));
    QVERIFY(model->deleteDevice(usn));
    QCOMPARE(model->count(), 0);
    QCOMPARE(count.count(), 1);
    QVERIFY(!pad->isPolling());
    QVERIFY(readFile().value("devices").toObject().isEmpty());

    // The gamepad never left slot 0, so the model picks it up again as if new: one row,
    // unselected, without its former name.
    pass();
    model->onManagerChanged();
    QCOMPARE(model->count(), 1);
    QVERIFY(!model->isSelected(usn));
    QCOMPARE(model->data(model->index(0), Model::NameRole).toString(), QStringLiteral("A"));
}

void tst_GamepadLinkerDeviceModel::setDataRules()
{
    m_backend->plug(0, QStringLiteral("A"), 1, 2);
    auto model = makeModel();
    const QModelIndex row = model->index(0);
    QVERIFY(model->setData(row, QStringLiteral("Nom"), Model::NameRole));
    QCOMPARE(model->data(row, Model::NameRole).toString(), QStringLiteral("Nom"));

    // The same name again: nothing is written.
    QVERIFY(QFile::remove(GamepadListFile::path(Context)));
    QVERIFY(model->setData(row, QStringLiteral("Nom"), Model::NameRole));
    QVERIFY(!QFile::exists(GamepadListFile::path(Context)));

    // Four refusals: a picture that is neither text nor an icon, a role that cannot be edited, a
    // row past the end and an invalid index.
    QVERIFY(!model->setData(row, 42, Model::ImageRole));
    QVERIFY(!model->setData(row, 1, Model::UsnRole));
    QVERIFY(!model->setData(model->index(5), QStringLiteral("x"), Model::NameRole));
    QVERIFY(!model->setData(QModelIndex(), QStringLiteral("x"), Model::NameRole));

    QVERIFY(model->setData(row, QStringLiteral("/images/pad.png"), Model::ImageRole));
    QCOMPARE(model->data(row, Model::ImageRole).toString(), QStringLiteral("/images/pad.png"));
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    QVERIFY(model->setData(row, QIcon(pixmap), Model::ImageRole));
    QCOMPARE(model->data(row, Model::ImageRole).userType(), int(QMetaType::QIcon));
    QVERIFY(!model->data(row, Qt::DecorationRole).value<QIcon>().isNull());

    QVERIFY(model->setData(row, QStringLiteral("Produit"), Model::ProductRole));
    const QJsonObject kv = readFile().value("devices").toObject().value("gp:0").toObject().value("kv").toObject();
    QCOMPARE(kv.value("product").toString(), QStringLiteral("Produit"));
    QCOMPARE(kv.value("nameOverride").toString(), QStringLiteral("Nom"));
    // The icon took the place of the path set before it, and the saved row then has no imagePath,
    // so an icon does not survive a reload.
    QVERIFY(!kv.contains("imagePath"));
}

void tst_GamepadLinkerDeviceModel::contextChange()
{
    m_backend->plug(0, QStringLiteral("A"), 1, 2);
    // The second list is written up front but read only at the switch. Its lastCount of 4 differs
    // from its single row, so previousCount can only have come from the file.
    writeFile({{"devices", QJsonObject {{"gp:6", storedRow("6", false)}}}, {"lastCount", 4}}, QStringLiteral("autre"));
    auto model = makeModel();
    model->setSelected(QStringLiteral("gp:0"), true);
    ControlManette *pad = GamepadManager::instance()->gamepads().at(0);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);

    // Setting the current context again must not reset the model, since a reset makes views drop
    // their state.
    QVERIFY(model->setProperty("context", Context));
    QCOMPARE(reset.count(), 0);

    QSignalSpy announcements(model.get(), &Model::selectedInterfacesChanged);
    QVERIFY(model->setProperty("context", QStringLiteral("autre")));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model->previousCount(), 4);
    QCOMPARE(model->usnForRow(0), QStringLiteral("gp:6"));
    QVERIFY(announced(announcements).isEmpty());
    // The former context's gamepad no longer polls for nobody.
    QVERIFY(!pad->isPolling());
    // The switch loads the stored row alone. The gamepad still plugged in joins as a second row
    // when the model next looks at the manager.
    model->onManagerChanged();
    QCOMPARE(model->count(), 2);

    // A pseudo never leaves the data folder.
    const QString hostile = GamepadListFile::path(QStringLiteral("../../x"));
    // The section call drops the last two parts of the folder path: "/data/app/gamepads/pilote"
    // would give "/data/app". The path built from the pseudo with dots must still begin there.
    QVERIFY(QFileInfo(hostile).absoluteFilePath().startsWith(
        QFileInfo(GamepadListFile::path(Context)).absoluteDir().absolutePath().section(QLatin1Char('/'), 0, -3)));
    QVERIFY(!hostile.contains(QLatin1String("/../")));
}

void tst_GamepadLinkerDeviceModel::autoDetectDrivesTheWatcher()
{
    auto model = makeModel();
    GamepadManager *watcher = GamepadManager::instance();
    // Watching is turned off before the plug, so the row can only come from turning it on again.
    // No pass() and no event loop run in between: setting the property is itself enough to insert
    // the row.
    QVERIFY(model->setProperty("autoDetect", false));
    QVERIFY(!watcher->isWatching());
    m_backend->plug(2, QStringLiteral("A"), 1, 2);
    QSignalSpy rows(model.get(), &QAbstractItemModel::rowsInserted);
    QVERIFY(model->setProperty("autoDetect", true));
    QVERIFY(watcher->isWatching());
    QCOMPARE(rows.count(), 1);
    QCOMPARE(model->count(), 1);
}

// A list whose last byte went missing is the operator's list all the same:
// it is kept aside, the operator is told where, and the list that starts
// empty and is saved at the end does not replace it.
void tst_GamepadLinkerDeviceModel::unreadableListIsKeptAsideAndTold()
{
    writeFile({{"devices", QJsonObject {{"usb-1", storedRow("usb-1", false, "Manette du pilote")}}}, {"lastCount", 1}});
    QFile file(GamepadListFile::path(Context));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The trim comes first because the indented JSON ends with a line break. Chopping that byte
    // alone would leave a valid list, whereas chopping after the trim removes the closing brace.
    QByteArray text = file.readAll().trimmed();
    file.close();
    text.chop(1);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    QList<GamepadPrompts::Request> told;
    // Takes the place of the message box: it records the request and answers at once, so the test
    // does not block on a dialog.
    GamepadPrompts::setHandler([&told](const GamepadPrompts::Request &request, const GamepadPrompts::Answer &answer) {
        told.append(request);
        answer({QMessageBox::Ok});
    });
    // The handler refers to the local list told, so it must not outlive this function. The guard
    // removes it even when a failed check returns early, and runs before told is destroyed.
    auto restore = qScopeGuard([] { GamepadPrompts::setHandler({}); });
    LogCapture log;
    {
        auto model = makeModel();
        QCOMPARE(model->rowCount(), 0);
    }
    const QDir folder = QFileInfo(GamepadListFile::path(Context)).absoluteDir();
    const QStringList aside = folder.entryList({QStringLiteral("gamepads.json.unreadable-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(folder.filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Compared byte for byte, so the copy must be the damaged text itself and not a rewritten
    // list.
    QCOMPARE(kept.readAll(), text);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().icon, QMessageBox::Warning);
    QVERIFY2(told.first().text.contains(QDir::toNativeSeparators(folder.filePath(aside.first()))),
             qPrintable(told.first().text));
    QVERIFY(log.contains(QStringLiteral("kept as")));
    // The new list is written beside the copy.
    QVERIFY(readFile().contains(QStringLiteral("devices")));
}

void tst_GamepadLinkerDeviceModel::fullDiskKeepsTheFormerList()
{
    // A disk of 1 MiB can be filled quickly. Where one cannot be set up, the test is skipped and
    // gives the reason.
    ScratchDisk disk(1024 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // The list's path follows this variable, so it has to be set before the model loads.
    qputenv("XDG_DATA_HOME", disk.path().toLocal8Bit());
    m_backend->plug(0, QStringLiteral("A"), 1, 2);
    {
        auto model = makeModel();
        QVERIFY(model->setData(model->index(0), QStringLiteral("Avant"), Model::NameRole));
        // The order matters: "Avant" is saved while there is room, and only then is the disk
        // filled, so the save of "Après" fails. setData() still returns true, because the row did
        // change in memory; the failure is told in the log.
        QVERIFY(disk.fill());
        LogCapture log;
        QVERIFY(model->setData(model->index(0), QStringLiteral("Après"), Model::NameRole));
        QVERIFY(log.contains(QStringLiteral("[Gamepad] gamepad list not saved:")));
    }
    // Read while the variable still points to the full disk, as the path would lead elsewhere
    // afterwards. The comparison waits until the variable is restored, so that its failure cannot
    // skip the restoring.
    const QJsonObject kv = readFile().value("devices").toObject().value("gp:0").toObject().value("kv").toObject();
    if (dataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
    QCOMPARE(kv.value("nameOverride").toString(), QStringLiteral("Avant"));
}

// QPixmap and QIcon need a GUI application object, so the variant of this macro without a GUI
// would not do. The moc include below is needed because the Q_OBJECT class is declared in a source
// file.
QTEST_MAIN(tst_GamepadLinkerDeviceModel)
#include "tst_gamepadlinkerdevicemodel.moc"
