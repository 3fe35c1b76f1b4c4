// Profiles leaving the library: exchange documents (what a document may
// bring in, the round trips through a file and the clipboard that the
// operator starts from the library window) and PNG snapshots.
#include "fakejoystickbackend.h"

#include <testfiles.h>

#include <gamepad/devices/gamepadmanager.h>
#include <gamepad/devices/gamepadprompts.h>
#include <gamepad/overlay/interactiveoverlay.h>
#include <gamepad/profiles/gamepaddefinder.h>
#include <gamepad/profiles/gamepadprofileexchange.h>
#include <gamepad/profiles/gamepadprofilestore.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QMimeData>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// An overlay with no nodes, enough for a document or a stored profile to be accepted.
const QJsonObject Overlay {{"type", "InteractiveOverlay"}, {"nodes", QJsonArray()}};

// Builds a document that can be imported, then applies the changes: a null value removes its key,
// any other value replaces or adds it. For example {"overlay": null} gives a document without an
// overlay, while {"imageExt": "JPG"} adds a suffix to the default ones.
QJsonObject document(const QJsonObject &changes)
{
    QJsonObject result {{"type", "TalvekGamepad"},
                        {"name", "Pad"},
                        {"overlay", Overlay},
                        {"imageBase64", QString::fromLatin1(QByteArray("picture").toBase64())}};
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value().isNull())
            result.remove(it.key());
        else
            result.insert(it.key(), it.value());
    }
    return result;
}

} // namespace

class tst_GamepadProfileExchange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void documentsThatComeIn_data();
    void documentsThatComeIn();
    void clipboardData_data();
    void clipboardData();
    void fileAndClipboardRoundTrips();
    void snapshotsOfEveryProfile();

private:
    std::unique_ptr<FakeJoystickBackend> m_backend;
    // Each prompt shown since init, oldest first. The handler answers with the value m_answerPath
    // has at that moment, so a test sets the path before it starts the action.
    QList<PromptRequest> m_asked;
    QString m_answerPath;
};

void tst_GamepadProfileExchange::init()
{
    m_backend = std::make_unique<FakeJoystickBackend>();
    // Profiles left on disk by an earlier test would upset the exact counts that the tests below
    // expect.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Gamepads").removeRecursively();
    m_asked.clear();
    // Answers at once with OK, in place of a dialog, so an action started by a test does not wait
    // for the operator.
    GamepadPrompts::setHandler([this](const PromptRequest &request, const GamepadPrompts::Answer &answer) {
        m_asked.append(request);
        PromptReply reply;
        reply.path = m_answerPath;
        reply.button = QMessageBox::Ok;
        answer(reply);
    });
}

void tst_GamepadProfileExchange::cleanup()
{
    // The handler holds this object's pointer, so it is taken out before anything else is torn
    // down.
    GamepadPrompts::setHandler({});
    // The manager is deleted while the backend it reads still exists.
    delete GamepadManager::instance();
    m_backend.reset();
}

void tst_GamepadProfileExchange::documentsThatComeIn_data()
{
    // The changes are applied by document(); the second column is the image file name expected in
    // the new profile.
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<QString>("image"); // empty: refused
    QTest::newRow("no suffix") << QJsonObject() << "image.png";
    // The suffix is lowered, so "JPG" gives image.jpg.
    QTest::newRow("suffix in capitals") << QJsonObject {{"imageExt", "JPG"}} << "image.jpg";
    // A suffix with path characters is not used at all: the name falls back to image.png, which
    // keeps the file in the profile's folder.
    QTest::newRow("suffix naming a folder") << QJsonObject {{"imageExt", "/../../x"}} << "image.png";
    // Nine letters are too many, and the suffix falls back to png in the same way.
    QTest::newRow("suffix too long") << QJsonObject {{"imageExt", "abcdefghi"}} << "image.png";
    // This is the type of an overlay, not of an exchange document, so an overlay pasted alone is
    // refused.
    QTest::newRow("other type") << QJsonObject {{"type", "InteractiveOverlay"}} << "";
    QTest::newRow("no overlay") << QJsonObject {{"overlay", QJsonValue::Null}} << "";
    // A profile bound to a device is not taken in, even when the rest of the document is valid.
    QTest::newRow("tied to a gamepad") << QJsonObject {{"deviceName", "Pad One"}} << "";
}

void tst_GamepadProfileExchange::documentsThatComeIn()
{
    QFETCH(QJsonObject, changes);
    QFETCH(QString, image);
    QTemporaryDir root;
    GamepadProfileStore store(root.path());
    GamepadProfile profile;
    QString error;
    const bool created = GamepadProfileExchange::createProfileFromExport(store, document(changes), profile, &error);
    QCOMPARE(created, !image.isEmpty());
    // In these rows a refusal is told by the return value alone; the message stays empty.
    QVERIFY(error.isEmpty());
    if (!created) {
        // A refused document must leave nothing behind, not even an empty profile folder.
        QVERIFY(QDir(root.path()).isEmpty());
        return;
    }
    QCOMPARE(QFileInfo(profile.imagePath).fileName(), image);
    QCOMPARE(QFileInfo(profile.imagePath).absolutePath(), profile.folder);
    // The bytes are no real picture, so they can match only if the decoded data is written as it
    // came, without conversion.
    QCOMPARE(TestFiles::read(profile.imagePath), QByteArray("picture"));
    QVERIFY(profile.deviceName.isEmpty());
    // Reads the folder back from disk, which shows that the new profile is complete enough to be
    // listed.
    QCOMPARE(store.loadAll().size(), 1);
}

void tst_GamepadProfileExchange::clipboardData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Holds the start of the message only, since what follows the bracket comes from the parser.
    // Empty means the data is accepted.
    QTest::addColumn<QString>("error");
    QTest::newRow("document") << QJsonDocument(document({})).toJson() << "";
    QTest::newRow("not JSON") << QByteArray("{oops") << "Données presse‑papier invalides (";
    QTest::newRow("other type") << QByteArray(R"({"type": "x"})") << "Type inattendu dans le presse‑papier.";
    // One byte over the limit, reported with the same opening words as broken JSON.
    QTest::newRow("oversized") << QByteArray(GamepadProfileExchange::MaxDocumentBytes + 1, ' ')
                               << "Données presse‑papier invalides (";
}

void tst_GamepadProfileExchange::clipboardData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QJsonObject out;
    QString why;
    QCOMPARE(GamepadProfileExchange::parseClipboardData(bytes, &out, &why), error.isEmpty());
    QCOMPARE(why.left(error.size()), error);
    // The output object is filled on success and left empty on failure.
    QCOMPARE(out.isEmpty(), !error.isEmpty());
}

void tst_GamepadProfileExchange::fileAndClipboardRoundTrips()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The standard location need not exist yet, and saving an image does not create folders.
    QDir().mkpath(data);
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(data + "/pad.png"));
    GamepadProfileStore store;
    GamepadProfile free;
    GamepadProfile tied;
    QString error;
    QVERIFY(store.create("Libre", data + "/pad.png", {}, Overlay, free, &error));
    QVERIFY(store.create("Lié", data + "/pad.png", "Pad One", Overlay, tied, &error));

    GamepadDefinder library;
    library.show();
    QCOMPARE(library.profiles().size(), 2);
    // The order of the rows is not assumed. With two profiles, 1 - freeRow is the row of the other
    // one.
    const int freeRow = library.profiles().at(0).name == "Libre" ? 0 : 1;

    // A profile tied to a gamepad leaves neither way.
    library.selectRow(1 - freeRow);
    // Emptied first, so that the format check below can't be misled by older content.
    QGuiApplication::clipboard()->clear();
    // The action is called by name through the meta-object; a missing or renamed slot makes
    // invokeMethod return false.
    QVERIFY(QMetaObject::invokeMethod(&library, "actionCopy"));
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.last().title, QStringLiteral("Copier"));
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(GamepadProfileExchange::MimeType));

    // Export to a file, import it: a second profile of the same name.
    library.selectRow(freeRow);
    // The same answer serves twice: as the target of the export and as the source of the import.
    m_answerPath = data + "/out.talvek.json";
    QVERIFY(QMetaObject::invokeMethod(&library, "actionExport"));
    QVERIFY(QFile::exists(m_answerPath));
    QVERIFY(QMetaObject::invokeMethod(&library, "actionImport"));
    QCOMPARE(library.profiles().size(), 3);
    // The imported profile is appended as the third row and becomes the selected one.
    QCOMPARE(library.currentIndex(), 2);
    QCOMPARE(library.profiles().at(2).name, QStringLiteral("Libre"));
    QCOMPARE(TestFiles::read(library.profiles().at(2).imagePath), TestFiles::read(free.imagePath));

    // Copy, then paste as plain text only, as from a text editor.
    library.selectRow(freeRow);
    QVERIFY(QMetaObject::invokeMethod(&library, "actionCopy"));
    // Taken out before setText, which replaces the whole clipboard content, the custom format
    // included. The paste then has only plain text to work from.
    const QString text = QGuiApplication::clipboard()->mimeData()->text();
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(GamepadProfileExchange::MimeType));
    QGuiApplication::clipboard()->setText(text);
    QVERIFY(QMetaObject::invokeMethod(&library, "actionPaste"));
    QCOMPARE(library.profiles().size(), 4);

    // An empty clipboard says so.
    QGuiApplication::clipboard()->clear();
    const qsizetype before = m_asked.size();
    QVERIFY(QMetaObject::invokeMethod(&library, "actionPaste"));
    QCOMPARE(m_asked.size(), before + 1);
    QCOMPARE(m_asked.last().text, QStringLiteral("Aucune configuration Talvek trouvée dans le presse‑papier."));
    // A separate store counts the folders on disk: two created, one imported, one pasted.
    QCOMPARE(store.loadAll().size(), 4);
}

void tst_GamepadProfileExchange::snapshotsOfEveryProfile()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(data + "/pad.png"));
    GamepadProfileStore store;
    GamepadProfile profile;
    QString error;
    QVERIFY(store.create("Pad", data + "/pad.png", {}, Overlay, profile, &error));
    QVERIFY(store.create("Pad", data + "/pad.png", {}, Overlay, profile, &error));
    QVERIFY(store.create("Broken", data + "/pad.png", {}, Overlay, profile, &error));
    // The variable still holds the profile created last, so the damage hits "Broken" and neither
    // of the two named "Pad".
    QVERIFY(TestFiles::write(profile.overlayPath, "{oops"));

    GamepadDefinder library;
    library.resize(800, 600);
    library.show();
    // The selected profile is drawn from the editor: one that is not broken.
    library.selectRow(library.profiles().at(0).name == "Broken" ? 1 : 0);
    // A blank folder gives -1, which differs from 0, the count when nothing could be written.
    QCOMPARE(library.exportSnapshotsToDir("  "), -1);
    const QString out = data + "/shots";
    // Takes the name Pad.png beforehand. The two "Pad" profiles must then move on to Pad_1.png and
    // Pad_2.png and leave these bytes as they are.
    QVERIFY(TestFiles::write(out + "/Pad.png", "taken"));
    // One profile unreadable: the others are still written, under free names.
    QCOMPARE(library.exportSnapshotsToDir(out), 2);
    QCOMPARE(TestFiles::read(out + "/Pad.png"), QByteArray("taken"));
    for (const char *name : {"/Pad_1.png", "/Pad_2.png"})
        QVERIFY(!QImage(out + name).isNull());
    QVERIFY(!QFile::exists(out + "/Broken.png"));

    // The whole library from the menu's entry, the folder asked for.
    m_answerPath = data + "/menu";
    QVERIFY(QMetaObject::invokeMethod(&library, "actionSnapshotAll"));
    QCOMPARE(m_asked.last().title, QStringLiteral("Snapshots PNG"));
    // The report names the failed profile after the count; only the start is compared, as the
    // reason after it comes from the reader.
    QVERIFY(m_asked.last().text.startsWith(QStringLiteral("Snapshots générés : 2\nErreurs :\nBroken : ")));
}

// The library window and the clipboard need a full GUI application.
QTEST_MAIN(tst_GamepadProfileExchange)
#include "tst_gamepadprofileexchange.moc"
