// The profile folders as the library reads and writes them, without a window.
#include <testfiles.h>

#include <gamepad/profiles/gamepadprofilemeta.h>
#include <gamepad/profiles/gamepadprofilestore.h>
#include <gamepad/profiles/profilefiles.h>
#include <gamepad/profiles/profilethumbnail.h>

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Kept as raw bytes because it is written straight to overlay.json; thumbnailAndRendering parses
// it where an object is needed.
const QByteArray Overlay = R"({"type": "InteractiveOverlay", "version": 2, "nodes": []})";
// A well-formed UUID, used both as the folder name and as the id inside meta.json.
const QString Id = QStringLiteral("2f1d8a3c-58b0-4c7e-9d41-5e1f0a7b6c23");

// Returns the bytes of a meta.json holding only a type and an id, changed by the given members. A
// null value removes its key, so {"id": null} leaves the type alone.
QByteArray meta(const QJsonObject &members)
{
    QJsonObject object {{"type", "GamepadDefinderMeta"}, {"id", Id}};
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it.value().isNull())
            object.remove(it.key());
        else
            object.insert(it.key(), it.value());
    }
    return QJsonDocument(object).toJson();
}

} // namespace

class tst_GamepadProfileStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void foldersThatAreProfiles_data();
    void foldersThatAreProfiles();
    void fileNamesStayInTheFolder_data();
    void fileNamesStayInTheFolder();
    void copyImageOntoItselfTouchesNothing_data();
    void copyImageOntoItselfTouchesNothing();
    void sanitizeFileName_data();
    void sanitizeFileName();
    void thumbnailAndRendering();

private:
    // One folder for the whole run; init empties it before each test function and each data row.
    QTemporaryDir m_root;
};

void tst_GamepadProfileStore::init()
{
    QVERIFY(m_root.isValid());
    // This removes the root folder itself along with its content, so it has to be created again.
    QDir(m_root.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_root.path()));
}

void tst_GamepadProfileStore::foldersThatAreProfiles_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("metaFile");
    QTest::addColumn<bool>("withOverlay");
    QTest::addColumn<bool>("listed");

    QTest::newRow("valid") << Id << meta({}) << true << true;
    // The id is taken from meta.json, so the folder itself may have any name.
    QTest::newRow("folder name no id") << "any name" << meta({}) << true << true;
    // Empty bytes mean that no meta.json is written at all.
    QTest::newRow("no meta.json") << Id << QByteArray() << true << false;
    QTest::newRow("meta.json not an object") << Id << QByteArray("[1, 2]") << true << false;
    QTest::newRow("meta.json broken") << Id << QByteArray("{\"type\":") << true << false;
    // The type is compared with its case: the same word in small letters is refused.
    QTest::newRow("other type") << Id << meta({{"type", "gamepaddefindermeta"}}) << true << false;
    QTest::newRow("no id") << Id << meta({{"id", QJsonValue::Null}}) << true << false;
    QTest::newRow("id not a uuid") << Id << meta({{"id", "pad-1"}}) << true << false;
    // A valid meta.json is not enough: without its overlay file the folder is not listed.
    QTest::newRow("no overlay file") << Id << meta({}) << false << false;
}

void tst_GamepadProfileStore::foldersThatAreProfiles()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, metaFile);
    QFETCH(bool, withOverlay);
    QFETCH(bool, listed);

    const QDir dir(QDir(m_root.path()).filePath(folder));
    QVERIFY(QDir().mkpath(dir.path()));
    if (!metaFile.isEmpty())
        QVERIFY(TestFiles::write(dir.filePath("meta.json"), metaFile));
    if (withOverlay)
        QVERIFY(TestFiles::write(dir.filePath("overlay.json"), Overlay));

    // A folder that fails a check is left out of the list; loadAll gives no entry for it.
    const QList<GamepadProfile> profiles = GamepadProfileStore(m_root.path()).loadAll();
    QCOMPARE(profiles.size(), listed ? 1 : 0);
    if (listed) {
        // These are the defaults for members that meta.json doesn't have. No image file was
        // written, so a profile is listed even when its picture is absent.
        QCOMPARE(profiles.at(0).name, QStringLiteral("Gamepad"));
        QCOMPARE(profiles.at(0).imagePath, dir.filePath("image.png"));
        QCOMPARE(profiles.at(0).deviceName, QString());
    }
}

void tst_GamepadProfileStore::fileNamesStayInTheFolder_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("overlayFile");
    // A name that is not a plain file name is replaced by image.png, not repaired.
    QTest::addColumn<QString>("expectedImage");

    QTest::newRow("plain names") << "pad.jpg"
                                 << "overlay.json"
                                 << "pad.jpg";
    QTest::newRow("parent folder") << "../../secret.png"
                                   << "overlay.json"
                                   << "image.png";
    QTest::newRow("absolute path") << "/etc/passwd"
                                   << "overlay.json"
                                   << "image.png";
    // The backslash is refused on every platform, also where it would be an ordinary character in
    // a file name.
    QTest::newRow("backslash") << "..\\x.png"
                               << "overlay.json"
                               << "image.png";
    QTest::newRow("dot dot") << ".."
                             << "overlay.json"
                             << "image.png";
    // The overlay name is checked apart from the image name, and falls back to overlay.json in the
    // profile's own folder.
    QTest::newRow("overlay outside") << "image.png"
                                     << "../other/overlay.json"
                                     << "image.png";
}

void tst_GamepadProfileStore::fileNamesStayInTheFolder()
{
    QFETCH(QString, image);
    QFETCH(QString, overlayFile);
    QFETCH(QString, expectedImage);

    const QDir dir(QDir(m_root.path()).filePath(Id));
    QVERIFY(QDir().mkpath(dir.path()));
    // An overlay file outside the folder exists too: it must not be taken.
    QVERIFY(TestFiles::write(QDir(m_root.path()).filePath("other/overlay.json"), Overlay));
    QVERIFY(TestFiles::write(dir.filePath("overlay.json"), Overlay));
    QVERIFY(TestFiles::write(dir.filePath("meta.json"), meta({{"image", image}, {"overlayFile", overlayFile}})));

    GamepadProfile profile;
    // Reads one folder directly, without the store's listing around it. A bad file name does not
    // make the read fail.
    QVERIFY(GamepadProfileMeta::read(dir.path(), profile));
    QCOMPARE(profile.imagePath, dir.filePath(expectedImage));
    QCOMPARE(profile.overlayPath, dir.filePath("overlay.json"));
}

void tst_GamepadProfileStore::copyImageOntoItselfTouchesNothing_data()
{
    QTest::addColumn<bool>("picture");
    QTest::newRow("a picture") << true;
    QTest::newRow("a file that is no picture") << false;
}

void tst_GamepadProfileStore::copyImageOntoItselfTouchesNothing()
{
    QFETCH(bool, picture);

    const QString path = QDir(m_root.path()).filePath("image.png");
    if (picture) {
        // JPEG data under a .png name: loading it and saving it again would change the bytes, so
        // the comparison below notices any rewrite.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path, "jpeg"));
    } else {
        // Bytes that can't be decoded show that the copy succeeds without trying to read a
        // picture.
        QVERIFY(TestFiles::write(path, "bytes"));
    }
    const QByteArray before = TestFiles::read(path);
    QString error;
    QVERIFY(ProfileFiles::copyImage(path, path, &error));
    QCOMPARE(TestFiles::read(path), before);
    // The same file under another spelling: comparing the two paths as plain strings would miss
    // it, and the file would be copied over itself.
    QVERIFY(ProfileFiles::copyImage(QDir(m_root.path()).filePath("./image.png"), path, &error));
    QCOMPARE(TestFiles::read(path), before);
}

void tst_GamepadProfileStore::sanitizeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Spaces, hyphens and digits come through unchanged.
    QTest::newRow("kept") << "Manette de vol-2"
                          << "Manette de vol-2";
    // One underscore for each refused character, dots included: the leading "../" becomes three,
    // then the slash, the colon and the star one each.
    QTest::newRow("path characters") << "../a/b:c*"
                                     << "___a_b_c_";
    // With nothing left but blanks, a fixed name stands in, so the result is never empty here.
    QTest::newRow("only blanks") << "   "
                                 << "Gamepad";
    // Cut to 64 characters, from 80.
    QTest::newRow("long") << QString(80, QLatin1Char('x')) << QString(64, QLatin1Char('x'));
}

void tst_GamepadProfileStore::sanitizeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(ProfileFiles::sanitizeFileName(name), expected);
}

void tst_GamepadProfileStore::thumbnailAndRendering()
{
    const QString picture = QDir(m_root.path()).filePath("pad.png");
    // Twice as wide as high, so it can't fill a 200 by 140 thumbnail without bands above and
    // below.
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picture));

    // Turned into an image because a pixmap's pixels can't be read directly.
    const QImage framed = ProfileThumbnail::profileThumbnail(picture, QSize(200, 140), true).pixmap(200, 140).toImage();
    // Halfway down and four pixels from the left edge lies the green frame; the centre still shows
    // the picture.
    QCOMPARE(framed.pixelColor(4, 70), QColor(0, 180, 0));
    QCOMPARE(framed.pixelColor(100, 70), QColor(Qt::blue));
    const QImage plain = ProfileThumbnail::profileThumbnail(picture, QSize(200, 140), false).pixmap(200, 140).toImage();
    // Scaled by 2, the lesser of 200/100 and 140/50, the picture is 200 by 100 and centred, which
    // leaves 20 white rows at the top and bottom. Row 10 is in the upper band, row 70 in the
    // picture.
    QCOMPARE(plain.pixelColor(100, 10), QColor(Qt::white));
    QCOMPARE(plain.pixelColor(4, 70), QColor(Qt::blue));
    const QImage missing =
        ProfileThumbnail::profileThumbnail(picture + ".none", QSize(200, 140), true).pixmap(200, 140).toImage();
    // A picture that can't be loaded still gives a thumbnail, with a dark grey ground.
    QCOMPARE(missing.pixelColor(4, 4), QColor(Qt::darkGray));

    QString error;
    // An empty overlay and one of another type each give a null pixmap, with a message of their
    // own.
    QVERIFY(ProfileThumbnail::renderProfileImage({}, picture, {}, &error).isNull());
    QCOMPARE(error, QStringLiteral("Overlay vide."));
    QVERIFY(ProfileThumbnail::renderProfileImage({{"type", "other"}}, picture, {}, &error).isNull());
    QCOMPARE(error, QStringLiteral("Format de configuration non reconnu."));
    const QPixmap rendered = ProfileThumbnail::renderProfileImage(QJsonDocument::fromJson(Overlay).object(), picture,
                                                                  QSize(0, 0), &error);
    // An empty size asks for no particular one, and the rendering falls back to 800 by 600.
    QCOMPARE(rendered.size(), QSize(800, 600));
}

// Pixmaps need a GUI application, even though no window is shown.
QTEST_MAIN(tst_GamepadProfileStore)
#include "tst_gamepadprofilestore.moc"
