// The gamepad profile library driven as the operator drives it: real clicks
// and keys on the library window, its questions answered through the seam,
// real profile folders checked after each step, and gamepads played by the
// scripted joystick layer.
#include "scriptedjoystickbackend.h"

#include <scratchdisk.h>
#include <screenshotpath.h>
#include <testfiles.h>

#include <gamepad/devices/controlmanette.h>
#include <gamepad/devices/gamepadmanager.h>
#include <gamepad/devices/gamepadprofilelookup.h>
#include <gamepad/devices/gamepadprompts.h>
#include <gamepad/overlay/interactiveoverlay.h>
#include <gamepad/overlay/toucharea.h>
#include <gamepad/profiles/gamepaddefinder.h>
#include <gamepad/profiles/gamepadinputlistener.h>
#include <gamepad/profiles/gamepadprofilemeta.h>
#include <gamepad/profiles/gamepadprofilestore.h>
#include <gamepad/profiles/profilefiles.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>

namespace {

using Answerer = std::function<PromptReply(const PromptRequest &)>;
// Gamepad inputs as their keys, with the axis value or 1 for a press and 0
// for a release.
using Inputs = QList<QPair<QString, double>>;

// Text that is not a JSON object gives an empty object here, so a later check on a key compares
// against an empty value and fails with a readable message instead of crashing.
QJsonObject readObject(const QString &path)
{
    return QJsonDocument::fromJson(TestFiles::read(path)).object();
}

// Returns the path only once the picture is on disk and an empty string if saving failed, so a
// caller can test the result or pass it straight on. The format is explicit, so the file's suffix
// does not decide what is written.
QString writePicture(const QString &path, const char *format, QColor colour = Qt::blue)
{
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, format))
        return {};
    return path;
}

// A one-pixel GIF: Qt reads GIF but does not write it.
const QByteArray OnePixelGif = QByteArray::fromHex(
    "47494638396101000100800000ff00000000002c00000000010001000002024401003b");

// Tells what the bytes are, whatever the file is called: PNG data in a file named image.gif gives
// "png", and a text file named image.bmp gives an empty array.
QByteArray formatOf(const QString &path)
{
    QImageReader reader(path);
    // Without this the reader would let the suffix guide it, and the GIF and BMP rows of
    // changeImage depend on the suffix being ignored.
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

} // namespace

// The tests share one scripted backend, one GamepadManager and one work folder for the whole run,
// while each opens its own library window. QtTest runs the slots in declaration order, with init
// and cleanup around each test and each data row, so no test may rely on profiles, gamepads or
// answers left by another.
class tst_GamepadDefinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void createRenameDuplicateDelete();
    void contextMenuEntries_data();
    void contextMenuEntries();
    void changeImage_data();
    void changeImage();
    void associationFollowsTheCombo();
    void listening_data();
    void listening();
    void triggerQuestionIsRemembered();
    void attachingKeepsTheDeviceListConnection();
    void gamepadThatGoesAndComesBack();
    void autosaveAndSaveBeforeSwitching();
    void fullDiskKeepsTheFormerProfile();
    void libraryScreenshot();

private:
    void installAnswers();
    void plug(const QJsonArray &joysticks);
    ControlManette *waitForPad(const QString &name);
    // Answers the window's questions in order; a question nobody expected
    // fails the test.
    void expect(std::deque<Answerer> answers);
    std::unique_ptr<GamepadDefinder> openLibrary();
    QString createThroughWindow(GamepadDefinder &library, const QString &name, const QString &picture,
                                const QString &gamepad = {});
    void chooseInContextMenu(GamepadDefinder &library, int row, const QString &entry);
    // The entries of the list's menu opened at `where`, with whether each is
    // enabled; separators as empty texts.
    QList<QPair<QString, bool>> menuEntries(GamepadDefinder &library, const QPoint &where);
    // The row must exist, since at() does not accept an index out of range.
    QString folderOf(const GamepadDefinder &library, int row) const { return library.profiles().at(row).folder; }

    // Holds the joystick script and the source pictures, and is removed with the test object. It
    // is not emptied between tests, so a name such as a.png is simply written again.
    QTemporaryDir m_work;
    // The JSON file that stands for the plugged joysticks; the backend is built on this path and
    // plug() rewrites it.
    QString m_script;
    // Must outlive the GamepadManager, see cleanupTestCase.
    std::unique_ptr<ScriptedJoystickBackend> m_backend;
    // Answers still to be given, the next one in front. Whatever remains after a test makes
    // cleanup fail.
    std::deque<Answerer> m_answers;
    // The questions asked through the seam since init, unexpected ones included; its size shows
    // whether a step asked anything.
    QList<PromptRequest> m_asked;
};

// The order matters: the script file exists before the backend is built on it, and the backend
// exists before the manager is first fetched. The answers come last, before any window can ask.
void tst_GamepadDefinder::initTestCase()
{
    QVERIFY(m_work.isValid());
    m_script = m_work.filePath(QStringLiteral("joysticks.json"));
    plug({});
    m_backend = std::make_unique<ScriptedJoystickBackend>(m_script);
    GamepadManager::instance(this);
    installAnswers();
}

// Routes the window's questions into the queue. Besides the start of the run, libraryScreenshot
// calls this again after it has removed the handler to get real message boxes.
void tst_GamepadDefinder::installAnswers()
{
    GamepadPrompts::setHandler([this](const PromptRequest &request, const GamepadPrompts::Answer &answer) {
        m_asked.append(request);
        if (m_answers.empty()) {
            qWarning() << "unexpected question" << request.title << request.text;
            // A default reply is still handed over so that the asker gets its callback and the
            // test can go on to its own checks; the warning above puts the question in the log.
            answer({});
            return;
        }
        // The answerer is copied and taken off the queue before it is used. Delivering the reply
        // can make the window ask its next question at once, and that nested call must find the
        // following answerer in front, not this one.
        const Answerer next = m_answers.front();
        m_answers.pop_front();
        answer(next(request));
    });
}

// Taken down in the reverse order of initTestCase. The handler goes first because it captures this
// object, then the manager, and the backend it was set up on last.
void tst_GamepadDefinder::cleanupTestCase()
{
    GamepadPrompts::setHandler({});
    delete GamepadManager::instance();
    m_backend.reset();
}

// Deletes the profiles from disk before each test and data row, so row numbers and profile counts
// start from zero. A window opened afterwards creates the folder again.
void tst_GamepadDefinder::init()
{
    QDir(gamepadProfilesRoot()).removeRecursively();
    m_asked.clear();
    m_answers.clear();
}

// Runs after the test's local objects are gone, so questions asked while a window is being
// destroyed have already used their answers. Waiting for the gamepad list to empty keeps a later
// test from finding the previous "Pad One" in place of its own.
void tst_GamepadDefinder::cleanup()
{
    plug({});
    QTRY_VERIFY_WITH_TIMEOUT(GamepadManager::instance()->gamepads().isEmpty(), 5000);
    QVERIFY2(m_answers.empty(), "a question the test expected was not asked");
}

// Replaces the whole set of joysticks: one that is left out counts as unplugged, and an empty
// array unplugs them all. The change is noticed later, so callers wait for its effect. A failed
// check here returns from this function only, not from the test that called it.
void tst_GamepadDefinder::plug(const QJsonArray &joysticks)
{
    QVERIFY(TestFiles::write(m_script, QJsonDocument(QJsonObject {{"joysticks", joysticks}}).toJson()));
}

// Gives the gamepad with exactly this name, or null after 5 seconds. The comparison respects
// letter case, which associationFollowsTheCombo needs to tell "Pad One" from "pad one".
ControlManette *tst_GamepadDefinder::waitForPad(const QString &name)
{
    ControlManette *found = nullptr;
    auto lookFor = [&] {
        // The manager's entries are guarded pointers that may have turned null, so they are tested
        // before the name is read.
        for (const QPointer<ControlManette> &pad : GamepadManager::instance()->gamepads()) {
            if (pad && pad->name() == name)
                found = pad;
        }
        return found != nullptr;
    };
    // qWaitFor keeps the event loop running between attempts, which lets the manager take in a
    // script that plug() has just written.
    if (!QTest::qWaitFor(lookFor, 5000))
        qWarning() << "no gamepad named" << name;
    return found;
}

// Replaces whatever is still queued, so cleanup checks only the last set given. Call it before the
// action, because most questions are asked and answered inside the click or call that follows.
void tst_GamepadDefinder::expect(std::deque<Answerer> answers)
{
    m_answers = std::move(answers);
}

// The caller owns the window and can destroy it in mid-test with reset(), which some tests do to
// check what its destruction releases or saves.
std::unique_ptr<GamepadDefinder> tst_GamepadDefinder::openLibrary()
{
    auto library = std::make_unique<GamepadDefinder>();
    library->resize(1366, 700);
    library->show();
    if (!QTest::qWaitForWindowExposed(library.get()))
        qWarning() << "library window not shown";
    // No window manager hands out the focus here: the shortcuts go to the
    // window Qt takes as active.
    QApplication::setActiveWindow(library.get());
    return library;
}

// Creates a profile the operator's way and returns its folder, or an empty string if no profile
// was added. The window asks exactly three things in this order: the name, the picture, then the
// gamepad. All of it happens within the click, so the result can be read straight after.
QString tst_GamepadDefinder::createThroughWindow(GamepadDefinder &library, const QString &name, const QString &picture,
                                                 const QString &gamepad)
{
    expect({
        [name](const PromptRequest &request) {
            // Kind, title and text must all match before the name is given; any other question
            // receives a default reply instead.
            return request.kind == PromptRequest::Kind::TextInput && request.title == "Nouveau gamepad"
                           && request.text == "Gamepad"
                       ? PromptReply(true, name)
                       : PromptReply();
        },
        [picture](const PromptRequest &request) {
            return request.kind == PromptRequest::Kind::OpenFile ? PromptReply(picture) : PromptReply();
        },
        [gamepad](const PromptRequest &request) {
            // A connected gamepad that no profile holds is offered, else the
            // operator is told that there is none.
            if (request.kind == PromptRequest::Kind::ItemChoice)
                return PromptReply(!gamepad.isEmpty(), gamepad);
            // The third answer fits both situations. With "Pad One" passed in, the choice is
            // accepted with that name; with no name, an offered gamepad is declined, and if none
            // is free the message just gets its Ok.
            return PromptReply(QMessageBox::Ok);
        },
    });
    // The count tells a new profile from an old one: without it, a creation that came to nothing
    // would return the folder of the profile that was already last.
    const int before = library.profiles().size();
    QTest::mouseClick(library.findChild<QPushButton *>(QStringLiteral("pushButtonAdd")), Qt::LeftButton);
    if (library.profiles().size() != before + 1)
        return {};
    return library.profiles().constLast().folder;
}

// Opens the real context menu on a row and picks an entry by its text. The timer is queued before
// the menu event because the menu holds up sendEvent until it closes, so the choice has to be made
// from inside the menu's own event loop. This also keeps the locals captured by reference alive.
void tst_GamepadDefinder::chooseInContextMenu(GamepadDefinder &library, int row, const QString &entry)
{
    auto *list = library.findChild<QListWidget *>(QStringLiteral("listWidget"));
    const QPoint where = list->visualItemRect(list->item(row)).center();
    bool chosen = false;
    QTimer::singleShot(0, this, [&] {
        // If no menu appears, this returns from the lambda only; `chosen` then stays false and the
        // check at the end fails the test.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), 5000);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        for (QAction *action : menu->actions()) {
            // A disabled entry counts as absent, as the operator could not pick it.
            if (action->text() == entry && action->isEnabled()) {
                chosen = true;
                // The popup is closed before the action runs, so that it is out of the way when
                // the action asks its questions or changes the list.
                menu->close();
                action->trigger();
                return;
            }
        }
        // Reached when the entry was not found. The menu must still be closed, or sendEvent would
        // not return.
        menu->close();
    });
    // The event goes to the viewport, which is where a scrolling list receives its mouse and menu
    // events, with the same point given in viewport and in screen coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, where, list->viewport()->mapToGlobal(where));
    QApplication::sendEvent(list->viewport(), &event);
    QVERIFY2(chosen, qPrintable(entry));
}

// Works like chooseInContextMenu but only reads the entries before closing the menu. If no menu
// opens, the list comes back empty and the caller's comparison fails.
QList<QPair<QString, bool>> tst_GamepadDefinder::menuEntries(GamepadDefinder &library, const QPoint &where)
{
    auto *list = library.findChild<QListWidget *>(QStringLiteral("listWidget"));
    QList<QPair<QString, bool>> entries;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), 5000);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        for (const QAction *action : menu->actions())
            entries.append({action->text(), action->isEnabled()});
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, where, list->viewport()->mapToGlobal(where));
    QApplication::sendEvent(list->viewport(), &event);
    return entries;
}

void tst_GamepadDefinder::contextMenuEntries_data()
{
    QTest::addColumn<bool>("onProfile");
    QTest::newRow("on a profile") << true;
    QTest::newRow("on empty space") << false;
}

// Compares the whole menu, so order, separators and enabled states all count. The entries that act
// on one profile follow `onProfile`; those for the library as a whole stay enabled on empty space.
void tst_GamepadDefinder::contextMenuEntries()
{
    QFETCH(bool, onProfile);

    auto library = openLibrary();
    QVERIFY(!createThroughWindow(*library, "A", writePicture(m_work.filePath("a.png"), "png")).isEmpty());
    auto *list = library->findChild<QListWidget *>(QStringLiteral("listWidget"));
    // For empty space the point is halfway across and 5 pixels above the lower edge, which the
    // single listed profile is expected not to reach.
    const QPoint where = onProfile ? list->visualItemRect(list->item(0)).center()
                                   : QPoint(list->viewport()->width() / 2, list->viewport()->height() - 5);
    const QList<QPair<QString, bool>> expected {
        {QStringLiteral("Nouveau…"), true},
        {QStringLiteral("Importer…"), true},
        {QString(), true},
        {QStringLiteral("Copier"), onProfile},
        {QStringLiteral("Coller"), true},
        {QString(), true},
        {QStringLiteral("Renommer…"), onProfile},
        {QStringLiteral("Dupliquer"), onProfile},
        {QStringLiteral("Changer l’image…"), onProfile},
        {QStringLiteral("Exporter…"), onProfile},
        {QStringLiteral("Snapshot PNG…"), onProfile},
        {QStringLiteral("Snapshots PNG (tous)"), true},
        {QStringLiteral("Supprimer"), onProfile},
    };
    QCOMPARE(menuEntries(*library, where), expected);
}

// Takes one profile through its whole life. The steps build on each other: the copy is at row 1
// because the original is at row 0, and the deletions run backwards until the library is empty.
void tst_GamepadDefinder::createRenameDuplicateDelete()
{
    plug({QJsonObject {{"slot", 0}, {"name", "Pad One"}, {"axes", 2}, {"buttons", 12}}});
    ControlManette *pad = waitForPad(QStringLiteral("Pad One"));
    QVERIFY(pad);
    auto library = openLibrary();
    // init removed this folder, so its presence shows that opening the window creates it.
    QVERIFY(QDir(library->profilesRoot()).exists());
    QVERIFY(library->profiles().isEmpty());

    // Created with the free gamepad: ten keys, the picture, the default
    // overlay with its one pastille, the empty action profile.
    const QString picture = writePicture(m_work.filePath(QStringLiteral("pad.png")), "png");
    const QString folder = createThroughWindow(*library, QStringLiteral("Manette A"), picture,
                                               QStringLiteral("Pad One"));
    QVERIFY(!folder.isEmpty());
    const QJsonObject meta = readObject(folder + "/meta.json");
    // QJsonObject returns its keys sorted, hence the alphabetical list. The comparison is exact,
    // so an additional key in meta.json fails as well as a lost one.
    QCOMPARE(QStringList(meta.keys()), QStringList({"config", "createdAt", "deviceName", "id", "image", "modifiedAt",
                                                    "name", "overlayFile", "type", "version"}));
    // The id and the folder name are the same string; code that renames a profile must leave both
    // alone, and the rename below goes on using the same folder.
    QCOMPARE(meta.value("id").toString(), QFileInfo(folder).fileName());
    QCOMPARE(meta.value("name").toString(), QStringLiteral("Manette A"));
    QCOMPARE(meta.value("deviceName").toString(), QStringLiteral("Pad One"));
    QCOMPARE(meta.value("image").toString(), QStringLiteral("image.png"));
    QCOMPARE(formatOf(folder + "/image.png"), QByteArray("png"));
    const QJsonObject overlay = readObject(folder + "/overlay.json");
    QCOMPARE(overlay.value("nodes").toArray().size(), 1);
    const QJsonObject actions = readObject(folder + "/configActionGamepad.json");
    QCOMPARE(QStringList(actions.keys()), QStringList({"bridges", "onClose", "onStartup", "ref", "signals", "timers"}));
    QCOMPARE(library->currentIndex(), 0);
    // The gamepad now finds its profile's mapping file.
    QCOMPARE(pad->noCodeApp(), QStringList {folder + "/configActionGamepad.json"});

    // F2 renames; the time of creation stays.
    expect({[](const PromptRequest &request) {
        // The spaces around the typed name are deliberate: "  Manette B  " must be stored and
        // listed as "Manette B".
        return request.title == "Renommer" ? PromptReply(true, QStringLiteral("  Manette B  ")) : PromptReply();
    }});
    QTest::keyClick(library.get(), Qt::Key_F2);
    // Read without waiting: a rename is written before the key press returns, unlike an overlay
    // edit, which waits for the autosave.
    const QJsonObject renamed = readObject(folder + "/meta.json");
    QCOMPARE(renamed.value("name").toString(), QStringLiteral("Manette B"));
    QCOMPARE(renamed.value("createdAt").toString(), meta.value("createdAt").toString());
    QCOMPARE(library->profiles().at(0).listItem->text(), QStringLiteral("Manette B"));

    // A blank name changes nothing.
    expect({[](const PromptRequest &) { return PromptReply(true, QStringLiteral("   ")); }});
    QTest::keyClick(library.get(), Qt::Key_F2);
    QCOMPARE(readObject(folder + "/meta.json").value("name").toString(), QStringLiteral("Manette B"));

    // Ctrl+D copies the files, unassociated, and selects the copy.
    QTest::keyClick(library.get(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(library->profiles().size(), 2);
    QCOMPARE(library->currentIndex(), 1);
    const QString copy = folderOf(*library, 1);
    QVERIFY(copy != folder);
    const QJsonObject copyMeta = readObject(copy + "/meta.json");
    QCOMPARE(copyMeta.value("name").toString(), QStringLiteral("Manette B (copie)"));
    // A gamepad belongs to one profile at most, so the copy cannot inherit "Pad One".
    QCOMPARE(copyMeta.value("deviceName").toString(), QString());
    QCOMPARE(TestFiles::read(copy + "/configActionGamepad.json"),
             TestFiles::read(folder + "/configActionGamepad.json"));
    QVERIFY(QFileInfo(copy + "/image.png").isFile());

    // Delete asks first; No keeps everything.
    expect({[](const PromptRequest &) { return PromptReply(QMessageBox::No); }});
    // Acts on the current row, which is the copy because duplicating selected it.
    QTest::keyClick(library.get(), Qt::Key_Delete);
    QVERIFY(QFileInfo::exists(copy));
    expect({[](const PromptRequest &request) {
        // The question names the profile, so this also checks that the copy and not the original
        // is about to go.
        return request.text == QStringLiteral("Supprimer « Manette B (copie) » ?") ? PromptReply(QMessageBox::Yes)
                                                                                   : PromptReply();
    }});
    chooseInContextMenu(*library, 1, QStringLiteral("Supprimer"));
    QVERIFY(!QFileInfo::exists(copy));
    QCOMPARE(library->profiles().size(), 1);
    QCOMPARE(library->currentIndex(), 0);

    // The last one goes too: no selection, the editor empty.
    expect({[](const PromptRequest &) { return PromptReply(QMessageBox::Yes); }});
    QTest::keyClick(library.get(), Qt::Key_Delete);
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(library->currentIndex(), -1);
    QVERIFY(library->overlayEditor()->bindings().isEmpty());
    // The pad is still plugged in at this point; it is released because no profile is left to read
    // it for.
    QCOMPARE(library->attachedGamepad(), nullptr);
}

// An empty `fileName` means that the profile's own image.png is chosen again, and an empty
// `writeAs` that no picture is written. `stored` is the expected name in the profile folder and
// `storedAs` the format found in its bytes, empty if they are no picture.
void tst_GamepadDefinder::changeImage_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("writeAs");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("storedAs");

    QTest::newRow("JPEG") << "photo.jpg" << QByteArray("jpeg") << "image.jpg" << QByteArray("jpeg");
    // The stored name keeps the suffix of the chosen file although its content is converted, so
    // image.gif holds PNG data.
    QTest::newRow("GIF read by Qt, kept as PNG data")
        << "photo.gif" << QByteArray("gif") << "image.gif" << QByteArray("png");
    QTest::newRow("PNG") << "other.png" << QByteArray("png") << "image.png" << QByteArray("png");
    QTest::newRow("not a picture, copied as it is") << "notes.bmp" << QByteArray() << "image.bmp" << QByteArray();
    // Source and destination are the same file here, so a replacement that deleted the old file
    // first would lose the picture.
    QTest::newRow("the profile's own picture") << "" << QByteArray() << "image.png" << QByteArray("png");
}

void tst_GamepadDefinder::changeImage()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, writeAs);
    QFETCH(QString, stored);
    QFETCH(QByteArray, storedAs);

    // GIF support depends on the installed image plugins; without it the row could not tell a
    // conversion from a plain copy.
    if (!writeAs.isEmpty() && !QImageReader::supportedImageFormats().contains(writeAs))
        QSKIP("this Qt cannot read the test picture");
    auto library = openLibrary();
    // The first picture is red and the later generated ones are green, so their bytes differ and a
    // mix-up of old and new would show.
    const QString folder = createThroughWindow(*library, "Pad",
                                               writePicture(m_work.filePath("first.png"), "png", Qt::red));
    QVERIFY(!folder.isEmpty());
    // Read before the change, as the reference for the former picture further down.
    const QByteArray ownPicture = TestFiles::read(folder + "/image.png");

    QString picture = folder + "/image.png";
    if (!fileName.isEmpty()) {
        picture = m_work.filePath(fileName);
        if (writeAs.isEmpty())
            QVERIFY(TestFiles::write(picture, "no picture here"));
        else if (writeAs == "gif")
            QVERIFY(TestFiles::write(picture, OnePixelGif));
        else
            QVERIFY(!writePicture(picture, writeAs.constData(), Qt::green).isEmpty());
    }
    expect({[picture](const PromptRequest &request) {
        return request.title == QStringLiteral("Choisir une nouvelle image") ? PromptReply(picture) : PromptReply();
    }});
    chooseInContextMenu(*library, 0, QStringLiteral("Changer l’image…"));

    const QJsonObject meta = readObject(folder + "/meta.json");
    QCOMPARE(meta.value("image").toString(), stored);
    QVERIFY(!meta.value("createdAt").toString().isEmpty());
    QCOMPARE(formatOf(folder + "/" + stored), storedAs);
    // `writeAs` is empty in two rows; `fileName` singles out the text file, which must arrive byte
    // for byte.
    if (writeAs.isEmpty() && !fileName.isEmpty())
        QCOMPARE(TestFiles::read(folder + "/" + stored), QByteArray("no picture here"));
    // The former picture stays beside the new one, whole.
    if (stored != "image.png" || fileName.isEmpty())
        QCOMPARE(TestFiles::read(folder + "/image.png"), ownPicture);
    // The profile in memory must follow the file on disk, or the window would go on using the
    // former picture.
    QCOMPARE(library->profiles().at(0).imagePath, folder + "/" + stored);
}

// Checks that one gamepad serves one profile, ignoring letter case, both when picking from the
// combo and when creating a profile. Two of the three names differ in case only for that purpose.
void tst_GamepadDefinder::associationFollowsTheCombo()
{
    plug({QJsonObject {{"slot", 0}, {"name", "Pad One"}, {"axes", 2}},
          QJsonObject {{"slot", 1}, {"name", "pad one"}, {"axes", 2}},
          QJsonObject {{"slot", 2}, {"name", "Zed Pad"}, {"axes", 2}}});
    QVERIFY(waitForPad("Zed Pad"));
    QVERIFY(waitForPad("pad one"));
    auto library = openLibrary();
    auto *combo = library->findChild<QComboBox *>(QStringLiteral("comboBoxVendorId"));
    QTRY_COMPARE_WITH_TIMEOUT(combo->count(), 3, 5000);
    // No profile exists yet, so the combo lists the gamepads without selecting one.
    QCOMPARE(combo->currentIndex(), -1);

    const QString picture = writePicture(m_work.filePath("a.png"), "png");
    const QString first = createThroughWindow(*library, "A", picture, "Pad One");
    QVERIFY(!first.isEmpty());
    const QString second = createThroughWindow(*library, "B", picture, "Zed Pad");
    QVERIFY(!second.isEmpty());
    QCOMPARE(library->currentIndex(), 1);
    QCOMPARE(combo->currentText(), QStringLiteral("Zed Pad"));

    // "pad one" differs from the first profile's gamepad in letter case only.
    expect({[](const PromptRequest &request) {
        return request.title == "Association"
                       && request.text == QStringLiteral("« pad one » est déjà associé à un autre profil.")
                   ? PromptReply(QMessageBox::Ok)
                   : PromptReply();
    }});
    // findText respects letter case by default, so this finds "pad one" and not "Pad One". The
    // refusal happens inside the call, and the combo is back on "Zed Pad" when it returns.
    combo->setCurrentIndex(combo->findText("pad one"));
    QCOMPARE(combo->currentText(), QStringLiteral("Zed Pad"));
    QCOMPARE(readObject(second + "/meta.json").value("deviceName").toString(), QStringLiteral("Zed Pad"));

    // Its own gamepad again: nothing saved, nothing said.
    QSignalSpy selections(library.get(), &GamepadDefinder::deviceSelectionChanged);
    // Called directly because setting a combo to the index it already has emits no signal, so the
    // slot would not run.
    library->onDeviceComboChanged("Zed Pad");
    QCOMPARE(selections.count(), 0);

    // Picking no gamepad frees the profile and saves it.
    combo->setCurrentIndex(-1);
    // Exactly one notice for the change to no gamepad; the repeated choice above added none.
    QCOMPARE(selections.count(), 1);
    QCOMPARE(readObject(second + "/meta.json").value("deviceName").toString(), QString());
    QCOMPARE(library->attachedGamepad(), nullptr);

    // A new profile offers only the gamepads no profile holds.
    expect({
        [](const PromptRequest &) { return PromptReply(true, QStringLiteral("C")); },
        [picture](const PromptRequest &) { return PromptReply(picture); },
        [](const PromptRequest &request) {
            // The offer compares names exactly: "Pad One" is left out because profile A holds it,
            // while "pad one" still appears. The association check that follows ignores case and
            // refuses it, which is why a fourth question comes.
            return request.items == QStringList({"pad one", "Zed Pad"}) ? PromptReply(true, QStringLiteral("pad one"))
                                                                        : PromptReply();
        },
        [](const PromptRequest &request) {
            return request.text == QStringLiteral("Cette manette est déjà associée à un autre profil.")
                       ? PromptReply(QMessageBox::Ok)
                       : PromptReply();
        },
    });
    library->actionNew();
    QCOMPARE(library->profiles().size(), 3);
    // The refusal concerns the gamepad only: the third profile is still created, without an
    // association.
    QCOMPARE(library->profiles().at(2).deviceName, QString());
}

// An empty `learnt` means that the pastille must keep its title. The threshold of 40 is inclusive
// and applies to the size of the value: 39.9 is ignored, while 40.0 and -40.0 both count.
void tst_GamepadDefinder::listening_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("learnt");
    QTest::newRow("axis below the threshold") << Inputs {{"joy_1", 39.9}} << QString();
    QTest::newRow("axis at the threshold") << Inputs {{"joy_1", 40.0}} << QStringLiteral("joy_1");
    QTest::newRow("axis at the negative threshold") << Inputs {{"joy_0", -40.0}} << QStringLiteral("joy_0");
    QTest::newRow("button release") << Inputs {{"but_4", 0}} << QString();
    QTest::newRow("button press") << Inputs {{"but_4", 1}} << QStringLiteral("but_4");
    QTest::newRow("two axes: the later wins") << Inputs {{"joy_0", 80}, {"joy_1", 90}} << QStringLiteral("joy_1");
}

// Feeds inputs to a listening pastille and checks which key it takes as its title. The signals are
// emitted on the gamepad object itself, past the scripted layer, so the values arrive exactly as
// written in the row.
void tst_GamepadDefinder::listening()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, learnt);

    plug({QJsonObject {{"slot", 0}, {"name", "Pad One"}, {"axes", 2}}});
    ControlManette *pad = waitForPad("Pad One");
    QVERIFY(pad);
    auto library = openLibrary();
    QVERIFY(!createThroughWindow(*library, "A", writePicture(m_work.filePath("a.png"), "png"), "Pad One").isEmpty());
    QCOMPARE(library->attachedGamepad(), pad);
    QVERIFY(pad->isPolling());

    // A new profile's overlay has one pastille, so the first binding is the one to use.
    TouchArea *pastille = library->overlayEditor()->bindings().constFirst().pastille;
    const QString before = pastille->title();
    pastille->startListening();
    QCOMPARE(library->overlayEditor()->listeningPastille(), pastille);
    for (const auto &[key, value] : inputs) {
        // The prefixes "joy_" and "but_" are both four characters long, so "joy_1" gives 1 and
        // "but_4" gives 4.
        const int index = key.mid(4).toInt();
        if (key.startsWith("joy_"))
            Q_EMIT pad->axisChanged(index, value);
        else
            Q_EMIT pad->buttonChanged(index, value != 0);
    }
    if (learnt.isEmpty()) {
        // Nothing happening cannot be waited for, so the test lets two full input windows pass and
        // then checks that the title is unchanged and the pastille still listening.
        QTest::qWait(2 * GamepadInputListener::InputWindowMs);
        QCOMPARE(pastille->title(), before);
        QCOMPARE(library->overlayEditor()->listeningPastille(), pastille);
    } else {
        // The choice is made some time after the input, so the title is polled.
        QTRY_COMPARE_WITH_TIMEOUT(pastille->title(), learnt, 5000);
    }
}

// Some triggers report an axis and a button for one pull, and the operator decides which to keep.
// The first half answers and ticks the box, the second shows that the answer is applied to the
// same gamepad without asking.
void tst_GamepadDefinder::triggerQuestionIsRemembered()
{
    plug({QJsonObject {{"slot", 0}, {"name", "Pad One"}, {"axes", 2}}});
    ControlManette *pad = waitForPad("Pad One");
    QVERIFY(pad);
    auto library = openLibrary();
    QVERIFY(!createThroughWindow(*library, "A", writePicture(m_work.filePath("a.png"), "png"), "Pad One").isEmpty());
    TouchArea *pastille = library->overlayEditor()->bindings().constFirst().pastille;

    // The trigger sends an axis and a button: the operator takes the axis and
    // asks to be remembered.
    expect({[](const PromptRequest &request) {
        PromptReply reply;
        // The number of choices is tested before the first one is read, since at() needs a valid
        // index. The reply is filled in only when title, choices and check box all match.
        if (request.title == "Gâchette détectée" && request.choices.size() == 2
            && request.choices.at(0).text == QStringLiteral("Utiliser l’axe (joy_1)")
            && request.checkBox == QStringLiteral("Se souvenir pour « Pad One »")) {
            reply.choice = 0;
            reply.checked = true;
        }
        return reply;
    }});
    // The axis and the button are sent back to back so that both fall within one input window and
    // count as one trigger.
    pastille->startListening();
    Q_EMIT pad->axisChanged(1, 100);
    Q_EMIT pad->buttonChanged(7, true);
    QTRY_COMPARE_WITH_TIMEOUT(pastille->title(), QStringLiteral("joy_1"), 5000);

    // Next time the same gamepad is not asked again.
    const int asked = m_asked.size();
    pastille->startListening();
    // Other numbers and the reverse order this time, button first. That joy_0 still wins shows
    // that the remembered preference for the axis decides, not the order of arrival or the
    // particular axis.
    Q_EMIT pad->buttonChanged(6, true);
    Q_EMIT pad->axisChanged(0, -100);
    QTRY_COMPARE_WITH_TIMEOUT(pastille->title(), QStringLiteral("joy_0"), 5000);
    QCOMPARE(m_asked.size(), asked);

    // Inputs with no pastille listening change nothing.
    Q_EMIT pad->buttonChanged(2, true);
    QTest::qWait(2 * GamepadInputListener::InputWindowMs);
    QCOMPARE(pastille->title(), QStringLiteral("joy_0"));
}

// The window must release only a connection it made itself. "Listed" is connected beforehand, as
// the device list would do it, and "Spare" is left for the window to connect; the two are then
// compared as profiles are switched and the window goes.
void tst_GamepadDefinder::attachingKeepsTheDeviceListConnection()
{
    plug({QJsonObject {{"slot", 0}, {"name", "Listed"}, {"axes", 2}},
          QJsonObject {{"slot", 1}, {"name", "Spare"}, {"axes", 2}}});
    ControlManette *listed = waitForPad("Listed");
    ControlManette *spare = waitForPad("Spare");
    QVERIFY(listed && spare);
    // The device list selected this one: it polls and is calibrated.
    listed->comConnect(QString());
    QTRY_VERIFY_WITH_TIMEOUT(listed->isReady(), 5000);
    // Disconnects even if a check returns early. It is declared before the window, so the window
    // is destroyed first and its release of the gamepad is over by then.
    auto restore = qScopeGuard([listed] { listed->comDisconnect(); });

    auto library = openLibrary();
    const QString picture = writePicture(m_work.filePath("a.png"), "png");
    QVERIFY(!createThroughWindow(*library, "Listed", picture, "Listed").isEmpty());
    QCOMPARE(library->attachedGamepad(), listed);
    QVERIFY(listed->isReady());
    // Creating the second profile selects it, which makes the window leave "Listed" and attach
    // "Spare".
    QVERIFY(!createThroughWindow(*library, "Spare", picture, "Spare").isEmpty());
    QCOMPARE(library->attachedGamepad(), spare);
    QVERIFY(spare->isPolling());
    // Leaving the first profile left the device list's gamepad as it was.
    QVERIFY(listed->isPolling());
    QVERIFY(listed->isReady());

    // The one the window connected itself is released with the window.
    library->selectRow(0);
    // Row 0 takes the window back to "Listed", and "Spare" stops polling because the window had
    // started it.
    QVERIFY(!spare->isPolling());
    // "Listed" is attached again at this moment, so this checks the release on destruction as well
    // as the one on switching.
    library.reset();
    QVERIFY(listed->isPolling());
}

// An unplugged gamepad is destroyed and returns as a new object, so nothing may hold on to the old
// pointer. The association lives in meta.json by name and survives the gap.
void tst_GamepadDefinder::gamepadThatGoesAndComesBack()
{
    const QJsonObject padOne {{"slot", 0}, {"name", "Pad One"}, {"axes", 2}};
    plug({padOne});
    // A guarded pointer, because the object is deleted on unplugging: it turns null, which the
    // wait below relies on, where a plain pointer would dangle.
    QPointer<ControlManette> pad = waitForPad("Pad One");
    QVERIFY(pad);
    auto library = openLibrary();
    const QString folder = createThroughWindow(*library, "A", writePicture(m_work.filePath("a.png"), "png"), "Pad One");
    QVERIFY(!folder.isEmpty());
    QCOMPARE(library->attachedGamepad(), pad.data());
    auto *combo = library->findChild<QComboBox *>(QStringLiteral("comboBoxVendorId"));
    // Listening is on when the gamepad goes, so the removal happens in the middle of a capture.
    library->overlayEditor()->bindings().constFirst().pastille->startListening();

    // Unplugged while the window reads it: released, the combo emptied, the
    // association kept on disk.
    plug({});
    QTRY_VERIFY_WITH_TIMEOUT(pad.isNull(), 5000);
    QCOMPARE(library->attachedGamepad(), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(combo->count(), 0, 5000);
    QCOMPARE(readObject(folder + "/meta.json").value("deviceName").toString(), QStringLiteral("Pad One"));

    // Back again: listed, and read once its profile is chosen again.
    plug({padOne});
    ControlManette *back = waitForPad("Pad One");
    QVERIFY(back);
    QTRY_COMPARE_WITH_TIMEOUT(combo->count(), 1, 5000);
    QCOMPARE(combo->currentText(), QStringLiteral("Pad One"));
    // Being listed and shown by name does not attach it; the window waits for a choice.
    QCOMPARE(library->attachedGamepad(), nullptr);
    // Going through -1 is needed because index 0 is already current and setting it again would
    // emit nothing. The detour clears the name on disk and the next line stores it again, hence
    // the last check.
    combo->setCurrentIndex(-1);
    combo->setCurrentIndex(0);
    QCOMPARE(library->attachedGamepad(), back);
    QCOMPARE(readObject(folder + "/meta.json").value("deviceName").toString(), QStringLiteral("Pad One"));
}

// Two ways for an edit to reach the disk: the delayed autosave, and the immediate save when
// another profile is selected. Node counts tell them apart, starting from the one pastille of a
// new overlay.
void tst_GamepadDefinder::autosaveAndSaveBeforeSwitching()
{
    auto library = openLibrary();
    const QString picture = writePicture(m_work.filePath("a.png"), "png");
    const QString first = createThroughWindow(*library, "A", picture);
    QVERIFY(!first.isEmpty());
    const QString second = createThroughWindow(*library, "B", picture);
    QVERIFY(!second.isEmpty());
    // Waits until the creation itself has been saved, so that the modified state checked below
    // comes from the edit.
    QTRY_VERIFY_WITH_TIMEOUT(!library->isModified(), 5000);

    // An edit is saved 250 ms after the last change, without a click.
    library->overlayEditor()->addPastille(QPoint(50, 50), QStringLiteral("but_9"));
    QVERIFY(library->isModified());
    // One default pastille plus the added one makes 2.
    QTRY_COMPARE_WITH_TIMEOUT(readObject(second + "/overlay.json").value("nodes").toArray().size(), 2, 5000);
    QVERIFY(!library->isModified());
    QVERIFY(!readObject(second + "/meta.json").value("createdAt").toString().isEmpty());

    // An edit not yet saved goes to disk before another profile is shown.
    library->overlayEditor()->addPastille(QPoint(80, 80), QStringLiteral("but_10"));
    // Follows the edit with no event loop in between, so the autosave timer cannot have fired and
    // the third node can only come from the save made by the switch.
    library->selectRow(0);
    QCOMPARE(library->currentIndex(), 0);
    QCOMPARE(readObject(second + "/overlay.json").value("nodes").toArray().size(), 3);
    // The first profile still has its single node, so the edit was not written into the profile
    // being shown next.
    QCOMPARE(readObject(first + "/overlay.json").value("nodes").toArray().size(), 1);

    // Reopened, the library lists both from their folders.
    library.reset();
    auto again = openLibrary();
    QCOMPARE(again->profiles().size(), 2);
}

// Once the disk is full, each save must report its failure and leave the old files byte for byte.
// The disk is declared first and so destroyed last, after the window, whose destruction still
// tries to write.
void tst_GamepadDefinder::fullDiskKeepsTheFormerProfile()
{
    ScratchDisk disk(2 * 1024 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // Set before the window opens, because the profile folder is derived from this variable.
    qputenv("XDG_DATA_HOME", disk.path().toUtf8());
    auto restore = qScopeGuard([dataHome] { qputenv("XDG_DATA_HOME", dataHome); });

    auto library = openLibrary();
    // Makes sure that the window really works on the scratch disk before that disk is filled;
    // otherwise the writes below would succeed.
    QVERIFY(library->profilesRoot().startsWith(disk.path()));
    const QString picture = writePicture(m_work.filePath("a.png"), "png");
    const QString folder = createThroughWindow(*library, "Whole", picture);
    QVERIFY(!folder.isEmpty());
    const QString second = createThroughWindow(*library, "Second", picture);
    QVERIFY(!second.isEmpty());
    library->selectRow(0);
    // Pending saves must finish first, or the reference copies read next could already be out of
    // date.
    QTRY_VERIFY_WITH_TIMEOUT(!library->isModified(), 5000);
    const QByteArray meta = TestFiles::read(folder + "/meta.json");
    const QByteArray overlay = TestFiles::read(folder + "/overlay.json");
    // From here on the saves are expected to fail.
    QVERIFY(disk.fill());

    // A rename that cannot be written says so and leaves meta.json whole.
    expect({
        [](const PromptRequest &) { return PromptReply(true, QStringLiteral("Renamed")); },
        [](const PromptRequest &request) {
            return request.title == "Renommer" && request.text.startsWith("Impossible d’écrire meta.json : ")
                           && request.text.contains("Écriture incomplète dans")
                       ? PromptReply(QMessageBox::Ok)
                       : PromptReply();
        },
    });
    library->actionRename();
    QCOMPARE(TestFiles::read(folder + "/meta.json"), meta);

    // An edit that cannot be saved keeps the profile selected, its files
    // whole.
    library->overlayEditor()->addPastille(QPoint(60, 60), QStringLiteral("but_2"));
    library->overlayEditor()->addPastille(QPoint(90, 60), QStringLiteral("but_3"));
    expect({
        [](const PromptRequest &request) {
            return request.icon == QMessageBox::Critical && request.title == "Sauvegarde"
                           && request.text.startsWith("Échec sauvegarde config : ")
                       ? PromptReply(QMessageBox::Ok)
                       : PromptReply();
        },
    });
    // Selecting another row saves the edited profile first; as that fails, the selection must stay
    // on row 0, or the edit would be lost.
    library->selectRow(1);
    QCOMPARE(library->currentIndex(), 0);
    QCOMPARE(TestFiles::read(folder + "/overlay.json"), overlay);
    QCOMPARE(TestFiles::read(folder + "/meta.json"), meta);
    // The autosave that was pending tries again and fails the same way.
    expect({[](const PromptRequest &) { return PromptReply(QMessageBox::Ok); }});
    // The retry comes from a timer, so the test runs the event loop until the queued answer has
    // been used. The queue must be empty before the next expect() replaces it.
    QTRY_VERIFY_WITH_TIMEOUT(m_answers.empty(), 5000);

    // A new profile that cannot be made leaves no half-made folder.
    const QStringList before = QDir(library->profilesRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    expect({
        [](const PromptRequest &) { return PromptReply(true, QStringLiteral("Full")); },
        [picture](const PromptRequest &) { return PromptReply(picture); },
        [](const PromptRequest &) { return PromptReply(QMessageBox::Ok); },
        [](const PromptRequest &request) {
            // The fourth question is the failure message: name, picture and the notice about
            // gamepads come first, and the write fails only afterwards.
            return request.title == "Création" ? PromptReply(QMessageBox::Ok) : PromptReply();
        },
    });
    library->actionNew();
    // The folder names are compared as well as the profile count, since a leftover folder would
    // not show in the open window's list.
    QCOMPARE(QDir(library->profilesRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), before);
    QCOMPARE(library->profiles().size(), 2);

    // Closing with the unsaved edit keeps the window open.
    expect({[](const PromptRequest &) { return PromptReply(QMessageBox::Ok); }});
    // close() returns false when the window refuses the close event, which it does while the edit
    // cannot be saved.
    QVERIFY(!library->close());
    QVERIFY(library->isVisible());
    // The destruction's last save fails too, and says so once more.
    expect({[](const PromptRequest &) { return PromptReply(QMessageBox::Ok); }});
    // Done explicitly, while the answer is queued and the full disk is still mounted under the
    // changed variable.
    library.reset();
}

// Saves two pictures for the eye: the library with a good and a broken image, and the trigger
// question as a real message box. The second half doubles as a check of the box itself, which the
// other tests replace by the seam.
void tst_GamepadDefinder::libraryScreenshot()
{
    plug({QJsonObject {{"slot", 0}, {"name", "Pad One"}, {"axes", 2}},
          QJsonObject {{"slot", 1}, {"name", "Pad Two"}, {"axes", 2}}});
    QVERIFY(waitForPad("Pad Two"));
    auto library = openLibrary();
    QVERIFY(!createThroughWindow(*library, "Manette de vol",
                                 writePicture(m_work.filePath("a.png"), "png", Qt::darkCyan), "Pad One")
                 .isEmpty());
    const QString broken = m_work.filePath("broken.png");
    QVERIFY(TestFiles::write(broken, "not a picture"));
    // A file that is no picture still makes a profile. "Pad Two" is free and therefore offered,
    // and the missing gamepad argument declines it.
    QVERIFY(!createThroughWindow(*library, "Sans image", broken).isEmpty());
    library->selectRow(0);
    QTest::qWait(100);
    const QString path = screenshotPath(QStringLiteral("gamepad-profile-library.png"));
    QVERIFY(library->grab().save(path));
    qInfo() << "screenshot" << path;

    // The trigger question as the operator sees it, the real box over the
    // window: ticked, and answered with the axis.
    ControlManette *pad = library->attachedGamepad();
    QVERIFY(pad);
    TouchArea *pastille = library->overlayEditor()->bindings().constFirst().pastille;
    // With no handler the prompts show real boxes. The guard on the next line puts the scripted
    // answers back for whatever runs afterwards, even if a check fails early.
    GamepadPrompts::setHandler({});
    auto restore = qScopeGuard([this] { installAnswers(); });
    QString shot;
    // The box is answered from a timer because the test itself is busy waiting for the title. It
    // looks every 20 ms and goes away with this function, along with the locals its lambda refers
    // to.
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            // The visible box that has a check box is taken to be the trigger question; others are
            // passed over.
            if (!box || !box->isVisible() || !box->checkBox())
                continue;
            // Stopped before the click, so that a further tick cannot handle the same box again.
            answerer.stop();
            shot = screenshotPath(QStringLiteral("gamepad-trigger-question.png"));
            box->grab().save(shot);
            box->checkBox()->setChecked(true);
            // The axis button may be first or last in the list, so its text decides which one is
            // clicked.
            box->buttons().constFirst()->text().startsWith(QStringLiteral("Utiliser l’axe"))
                ? box->buttons().constFirst()->click()
                : box->buttons().constLast()->click();
        }
    });
    answerer.start(20);
    pastille->startListening();
    // The script gives this gamepad two axes, yet index 2 works because the signal is emitted
    // directly on the object. 70 is above the threshold of 40, so it counts together with the
    // button.
    Q_EMIT pad->axisChanged(2, 70);
    Q_EMIT pad->buttonChanged(8, true);
    QTRY_COMPARE_WITH_TIMEOUT(pastille->title(), QStringLiteral("joy_2"), 10000);
    // Still empty if no box was ever found, so a title learnt without asking would fail here.
    QVERIFY(!shot.isEmpty());
    qInfo() << "screenshot" << shot;
}

// Supplies main() with a QApplication, which the widgets need; the moc file below is included
// because the test class is declared in a source file.
QTEST_MAIN(tst_GamepadDefinder)
#include "tst_gamepaddefinder.moc"
