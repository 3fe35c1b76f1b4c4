/*
 * Checks how an InteractiveOverlay is written to JSON and read back: positions, titles, states,
 * input keys and device numbers, from sound and from damaged documents. Before each test function
 * or data row, init() builds a 600 by 400 overlay holding a 400 by 400 picture, which Contain
 * places unscaled at (100, 0); the expected pixel positions follow from that. The reading tests
 * hand a document to fromJson() and compare bindings(), and several write the result out again
 * with toJson(). Small helpers turn literals into documents and compare rectangles within a
 * tolerance.
 */
#include "overlaytestkit.h"

#include <gamepad/actions/actiontoolbox.h>
#include <gamepad/overlay/interactiveoverlay.h>
#include <gamepad/overlay/overlaymapping.h>
#include <gamepad/overlay/toucharea.h>

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace OverlayTestKit;

namespace {

// Text that does not parse gives an empty object rather than a failure. A slip in a literal
// therefore shows up as a document without a type, which fromJson() refuses.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

QJsonObject withNodes(const QJsonArray &nodes)
{
    return QJsonObject {{QStringLiteral("type"), QStringLiteral("InteractiveOverlay")},
                        {QStringLiteral("version"), 2},
                        {QStringLiteral("nodes"), nodes}};
}

QPixmap picture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::darkGray);
    return pixmap;
}

// Pixel rectangles may differ by one pixel per value, since saving turns pixels into fractions and
// loading rounds them back. A width of 80 thus matches 79 or 81, but not 82.
bool near(const QRect &a, const QRect &b)
{
    return qAbs(a.x() - b.x()) <= 1 && qAbs(a.y() - b.y()) <= 1 && qAbs(a.width() - b.width()) <= 1
           && qAbs(a.height() - b.height()) <= 1;
}

bool near(const QRectF &a, const QRectF &b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9 && qAbs(a.width() - b.width()) < 1e-9
           && qAbs(a.height() - b.height()) < 1e-9;
}

} // namespace

class tst_OverlayFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around every test function and every row of a _data()
    // function, so no test sees nodes or counters left by another.
    void init();
    void cleanup();

    void roundTripOnARealFile();
    void legacyPixelFile();
    void refused_data();
    void refused();
    void onlyTheTypeClearsTheOverlay();
    void emptyOverlay();
    void versionTwoIsNormalised();
    void inputDerivation_data();
    void inputDerivation();
    void identifiers_data();
    void identifiers();
    void elementThatIsNoObject();
    void damagedNumbers();
    void onlyTheFirstActiveAndListening();
    void generatedTitlesFollowTheirAction();

private:
    std::unique_ptr<InteractiveOverlay> makeOverlay() const;

    std::unique_ptr<InteractiveOverlay> m_overlay;
};

// Kept apart from init() so that the round trip can build a second overlay with the same size,
// picture and scale mode; pixel geometries could not be compared otherwise. The picture fits the
// 400 high widget at scale 1 and is centred with 100 pixels at each side, so a fraction f maps to
// x = 100 + 400 * f and y = 400 * f.
std::unique_ptr<InteractiveOverlay> tst_OverlayFile::makeOverlay() const
{
    auto overlay = std::make_unique<InteractiveOverlay>();
    overlay->resize(600, 400);
    overlay->setBackgroundPixmap(picture(QSize(400, 400)));
    overlay->setBackgroundScaleMode(OverlayLines::Contain);
    return overlay;
}

void tst_OverlayFile::init()
{
    m_overlay = makeOverlay();
}

void tst_OverlayFile::cleanup()
{
    m_overlay.reset();
}

void tst_OverlayFile::roundTripOnARealFile()
{
    m_overlay->setExternalServices(OverlayTestKit::catalogue());
    m_overlay->addPastille(QPoint(150, 100), QStringLiteral("joy_1"));
    m_overlay->addPastille(QPoint(300, 200), QString());
    m_overlay->addPastille(QPoint(450, 300), QStringLiteral("Croix"));
    m_overlay->addPastille(QPoint(200, 300), QStringLiteral("Gâchette"));
    // A copy of the list, taken before the nodes change. Its pastille and box pointers show the
    // widgets as they are later, but isJoy and stringKey keep the values of this moment.
    const QList<PastilleBinding> nodes = m_overlay->bindings();
    nodes.at(0).pastille->setFreeAspect(true);
    drag(nodes.at(0).box, QPoint(10, 10), QPoint(-20, 40), 5);
    // The second learns button 3, the third stays listening, the fourth is
    // active.
    nodes.at(1).pastille->startListening();
    // The key is given in capitals and expected back as but_3, so the overlay has to store it in
    // lower case.
    m_overlay->completeListening(QStringLiteral("BUT_3"));
    nodes.at(2).pastille->startListening();
    nodes.at(3).pastille->setActive(true);

    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("overlay.json"));
    QString error;
    QVERIFY2(writeJsonObjectFile(path, m_overlay->toJson(), &error), qPrintable(error));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), m_overlay->toJsonBytes(true));

    QJsonDocument document;
    QVERIFY2(readJsonDocumentFile(path, &document, &error), qPrintable(error));
    auto restored = makeOverlay();
    QSignalSpy dirty(restored.get(), &InteractiveOverlay::dirty);
    QVERIFY(restored->fromJson(document.object()));
    QVERIFY(dirty.count() >= 4);

    const QList<PastilleBinding> back = restored->bindings();
    QCOMPARE(back.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const PastilleBinding &was = nodes.at(i);
        const PastilleBinding &is = back.at(i);
        QVERIFY2(near(is.pastille->geometry(), was.pastille->geometry()), qPrintable(QString::number(i)));
        QVERIFY2(near(is.box->geometry(), was.box->geometry()), qPrintable(QString::number(i)));
        QCOMPARE(is.pastille->title(), was.pastille->title());
        QCOMPARE(is.pastille->freeAspect(), was.pastille->freeAspect());
        QCOMPARE(is.pastille->id(), was.pastille->id());
        QCOMPARE(is.pastille->state(), was.pastille->state());
        // Compared with the live list, not with nodes: the second node still had a generated joy
        // key when the copy was made and has but_3 since it learnt the button.
        QCOMPARE(is.isJoy, m_overlay->bindings().at(i).isJoy);
        QCOMPARE(is.stringKey, m_overlay->bindings().at(i).stringKey);
        QCOMPARE(is.deviceType, QStringLiteral("gamepade"));
    }
    QCOMPARE(back.at(1).stringKey, QStringLiteral("but_3"));
    QVERIFY(!back.at(1).isJoy);
    QCOMPARE(restored->listeningPastille(), back.at(2).pastille.data());
    QCOMPARE(restored->activePastille(), back.at(3).pastille.data());
}

void tst_OverlayFile::legacyPixelFile()
{
    QJsonDocument document;
    QString error;
    QVERIFY2(readJsonDocumentFile(QStringLiteral(TEST_DATA_DIR "/legacy-overlay.json"), &document, &error),
             qPrintable(error));
    QVERIFY(m_overlay->fromJson(document.object()));

    // Saved at 800 x 400 over the whole widget; the 400 x 400 picture lay at
    // (200, 0) then.
    const PastilleBinding node = m_overlay->bindings().first();
    // In the old 800 by 400 layout these fractions stand for the pixels 200 + 0.5 * 400 = 400 and
    // 0.5 * 400 = 200, with a size of 80 by 40; the box starts at (200, 0) and is 200 by 40.
    QVERIFY(near(node.pastilleRect, QRectF(0.5, 0.5, 0.2, 0.1)));
    QVERIFY(near(node.boxRect, QRectF(0.0, 0.0, 0.5, 0.1)));
    // Now the picture lies at (100, 0) in 600 x 400.
    QCOMPARE(node.pastille->geometry(), QRect(300, 200, 80, 40));
    QCOMPARE(node.box->pos(), QPoint(100, 0));
    QCOMPARE(node.pastille->id(), QUuid(QStringLiteral("6f1c2b7e-3d4a-4e5f-8a9b-0c1d2e3f4a5b")));
    QCOMPARE(node.stringKey, QStringLiteral("but_2"));
    QVERIFY(!node.isJoy);
    // The widget's own mode is never the file's.
    QCOMPARE(m_overlay->backgroundScaleMode(), OverlayLines::Contain);

    // Written again, the file is in the picture's coordinates.
    const QJsonObject again = m_overlay->toJson();
    QCOMPARE(again.value("version").toInt(), 2);
    QCOMPARE(again.value("coordSpace").toString(), QStringLiteral("background"));
    const QJsonObject pastille = again.value("nodes").toArray().at(0).toObject().value("pastille").toObject();
    // 0.2 is a fraction of the picture's width, 80 of 400 pixels. Of the old 800 wide widget it
    // would be 0.1.
    QVERIFY(qAbs(pastille.value("w").toDouble() - 0.2) < 1e-9);
}

// Each row has to fail on the type alone: the comparison is case sensitive, an absent type is not
// filled in, and a number is not a text.
void tst_OverlayFile::refused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("lower case") << QByteArray(R"({"type": "interactiveoverlay", "nodes": []})");
    QTest::newRow("no type") << QByteArray(R"({"version": 2, "nodes": []})");
    QTest::newRow("type not a text") << QByteArray(R"({"type": 1})");
}

void tst_OverlayFile::refused()
{
    QFETCH(QByteArray, json);
    m_overlay->addPastille(QPoint(100, 100), QStringLiteral("joy_0"));
    // Created after addPastille(), so that signals from adding the node are not counted.
    QSignalSpy dirty(m_overlay.get(), &InteractiveOverlay::dirty);
    QVERIFY(!m_overlay->fromJson(QJsonDocument::fromJson(json).object()));
    QCOMPARE(m_overlay->bindings().size(), 1);
    QVERIFY(m_overlay->bindings().first().pastille->isVisibleTo(m_overlay.get()));
    QCOMPARE(dirty.count(), 0);
}

void tst_OverlayFile::onlyTheTypeClearsTheOverlay()
{
    m_overlay->addPastille(QPoint(100, 100), QString());
    m_overlay->addPastille(QPoint(200, 100), QString());
    QPointer<TouchArea> gone = m_overlay->bindings().first().pastille;
    QVERIFY(m_overlay->fromJson(object(R"({"type": "InteractiveOverlay"})")));
    QVERIFY(m_overlay->bindings().isEmpty());
    // Destruction may wait for the event loop, hence the retry; the QPointer turns null once the
    // widget is gone.
    QTRY_VERIFY(gone.isNull());
    // The counters go on: a new node is not a second "Bouton 1".
    m_overlay->addPastille(QPoint(100, 100), QString());
    QCOMPARE(m_overlay->bindings().first().pastille->title(), QStringLiteral("Bouton 3"));
    QCOMPARE(m_overlay->bindings().first().stringKey, QStringLiteral("joy_2"));
}

void tst_OverlayFile::emptyOverlay()
{
    m_overlay->setBackgroundScaleMode(OverlayLines::Cover);
    const QJsonObject written = m_overlay->toJson();
    QCOMPARE(written, object(R"({"type": "InteractiveOverlay", "version": 2, "coordSpace": "background",
                                 "overlaySize": {"w": 600, "h": 400}, "bgMode": "Cover", "nodes": []})"));
    QVERIFY(!m_overlay->toJsonBytes(false).contains('\n'));
    QVERIFY(m_overlay->toJsonBytes(true).contains('\n'));
}

// Either mark is enough for coordinates to count as fractions of the picture: version 2, or a
// coordSpace of background, in capitals too.
void tst_OverlayFile::versionTwoIsNormalised()
{
    // Were it legacy, 0.5 of 800 would be off the picture's centre.
    QVERIFY(m_overlay->fromJson(object(R"({"type": "InteractiveOverlay", "version": 2,
        "overlaySize": {"w": 800, "h": 400}, "bgMode": "Stretch",
        "nodes": [{"title": "joy_0", "pastille": {"x": 0.5, "y": 0.5, "w": 0.1, "h": 0.1}}]})")));
    QCOMPARE(m_overlay->bindings().first().pastilleRect, QRectF(0.5, 0.5, 0.1, 0.1));
    // 100 + 0.5 * 400 = 300 across and 0.1 * 400 = 40 wide. The file's Stretch over the 600 wide
    // widget would have given a width of 60, so this also shows that the mode in the file is not
    // applied.
    QCOMPARE(m_overlay->bindings().first().pastille->geometry(), QRect(300, 200, 40, 40));

    QVERIFY(m_overlay->fromJson(object(R"({"type": "InteractiveOverlay", "coordSpace": "BACKGROUND",
        "overlaySize": {"w": 800, "h": 400},
        "nodes": [{"title": "joy_0", "pastille": {"x": 0.5, "y": 0.5, "w": 0.1, "h": 0.1}}]})")));
    QCOMPARE(m_overlay->bindings().first().pastilleRect, QRectF(0.5, 0.5, 0.1, 0.1));
}

// How a node's input is derived when the file gives a title, a key, a kind or a mix of them.
// nextKey tells what the counter for generated keys learnt from the node: an axis number moves it
// on, so joy_4 is followed by joy_5, whereas but_7 leaves joy_1 as the next.
void tst_OverlayFile::inputDerivation_data()
{
    QTest::addColumn<QByteArray>("node");
    QTest::addColumn<bool>("isJoy");
    QTest::addColumn<QString>("stringKey");
    QTest::addColumn<QString>("nextKey"); // generated for the node added next
    QTest::newRow("title of a button") << QByteArray(R"({"title": " But_7 "})") << false << "but_7"
                                       << "joy_1";
    QTest::newRow("title of an axis") << QByteArray(R"({"title": "joy_4"})") << true << "joy_4"
                                      << "joy_5";
    // The prefix alone makes it a button, but without a number the title is no key, so joy_0 is
    // generated.
    QTest::newRow("title with a button's prefix") << QByteArray(R"({"title": "but_x"})") << false << "joy_0"
                                                  << "joy_1";
    QTest::newRow("any title") << QByteArray(R"({"title": "Croix"})") << true << "joy_0"
                               << "joy_1";
    QTest::newRow("key kept as written") << QByteArray(R"({"title": "a", "src": {"stringKey": "JOY_3"}})") << true
                                         << "JOY_3"
                                         << "joy_4";
    // The key's prefix outweighs the kind given beside it.
    QTest::newRow("key of a button") << QByteArray(R"({"title": "a", "src": {"stringKey": "but_5", "isJoy": true}})")
                                     << false << "but_5"
                                     << "joy_1";
    QTest::newRow("own key, kind given") << QByteArray(
        R"({"title": "a", "src": {"stringKey": "trig", "isJoy": false}})")
                                         << false << "trig"
                                         << "joy_1";
    QTest::newRow("own key, button's prefix")
        << QByteArray(R"({"title": "a", "src": {"stringKey": "but_L"}})") << false << "but_L"
        << "joy_1";
    // Once a kind is given, the title is not used as a key: joy_9 is not taken over, nor does it
    // move the counter to joy_10.
    QTest::newRow("kind without a key") << QByteArray(R"({"title": "joy_9", "src": {"isJoy": false}})") << false
                                        << "joy_0"
                                        << "joy_1";
    QTest::newRow("kind not a bool") << QByteArray(R"({"title": "a", "src": {"isJoy": "no"}})") << true << "joy_0"
                                     << "joy_1";
}

void tst_OverlayFile::inputDerivation()
{
    QFETCH(QByteArray, node);
    QFETCH(bool, isJoy);
    QFETCH(QString, stringKey);
    QFETCH(QString, nextKey);
    QVERIFY(m_overlay->fromJson(withNodes({QJsonDocument::fromJson(node).object()})));
    // Both checks on read come before the next addPastille(), because growing the list may move
    // its elements and leave the reference dangling.
    const PastilleBinding &read = m_overlay->bindings().first();
    QCOMPARE(read.isJoy, isJoy);
    QCOMPARE(read.stringKey, stringKey);
    m_overlay->addPastille(QPoint(10, 10), QString());
    QCOMPARE(m_overlay->bindings().last().stringKey, nextKey);
}

// Identifiers may come as JSON numbers or as texts. A text follows the C prefixes, so 0x10 is 16
// and 010 is 8. A value that cannot be used falls back to 0 for deviceId and to 1 for packetId.
void tst_OverlayFile::identifiers_data()
{
    QTest::addColumn<QByteArray>("src");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<int>("deviceId");
    QTest::addColumn<int>("packetId");
    QTest::newRow("hexadecimal text") << QByteArray(R"({"deviceId": "0x10", "packetId": " 7 "})") << "gamepade" << 16
                                      << 7;
    QTest::newRow("octal text") << QByteArray(R"({"deviceId": "010"})") << "gamepade" << 8 << 1;
    QTest::newRow("fractions truncated") << QByteArray(R"({"deviceId": 2.9, "packetId": -1.5})") << "gamepade" << 2
                                         << -1;
    QTest::newRow("no number") << QByteArray(R"({"deviceId": "two", "packetId": true})") << "gamepade" << 0 << 1;
    // 1e12 exceeds the largest int, 2147483647, and gives the default instead of a clamped value.
    QTest::newRow("beyond an int") << QByteArray(R"({"deviceId": 1e12})") << "gamepade" << 0 << 1;
    QTest::newRow("device type") << QByteArray(R"({"deviceType": "controler", "deviceId": 3})") << "controler" << 3
                                 << 1;
    QTest::newRow("empty device type") << QByteArray(R"({"deviceType": "", "deviceId": 3})") << "gamepade" << 3 << 1;
}

void tst_OverlayFile::identifiers()
{
    QFETCH(QByteArray, src);
    QFETCH(QString, deviceType);
    QFETCH(int, deviceId);
    QFETCH(int, packetId);
    const QJsonObject node {{QStringLiteral("title"), QStringLiteral("joy_0")},
                            {QStringLiteral("src"), QJsonDocument::fromJson(src).object()}};
    QVERIFY(m_overlay->fromJson(withNodes({node})));
    const PastilleBinding &read = m_overlay->bindings().first();
    QCOMPARE(read.deviceType, deviceType);
    QCOMPARE(read.deviceId, deviceId);
    QCOMPARE(read.packetId, packetId);
    // toInt() returns 0 for a text, so getting 16 back shows that a node read with 0x10 is written
    // again with a real number.
    const QJsonObject written = m_overlay->toJson().value("nodes").toArray().at(0).toObject().value("src").toObject();
    QCOMPARE(written.value("deviceId").toInt(), deviceId);
    QCOMPARE(written.value("packetId").toInt(), packetId);
}

// An element that is no object, or one whose title is no text, still becomes a node with default
// values, so the later nodes keep their places in the list.
void tst_OverlayFile::elementThatIsNoObject()
{
    QVERIFY(m_overlay->fromJson(withNodes({5, QJsonObject {{QStringLiteral("title"), 12}}})));
    QCOMPARE(m_overlay->bindings().size(), 2);
    for (const PastilleBinding &node : m_overlay->bindings()) {
        QCOMPARE(node.pastille->title(), QStringLiteral("Bouton"));
        QCOMPARE(node.pastilleRect, QRectF(0.1, 0.1, 0.05, 0.05));
        QCOMPARE(node.boxRect, QRectF(0.2, 0.2, 0.18, 0.06));
        QCOMPARE(node.pastille->state(), TouchArea::Normal);
        QVERIFY(!node.pastille->freeAspect());
        QVERIFY(!node.autoTitle);
    }
    // 0.1 of the 400 x 400 picture that lies at (100, 0).
    QCOMPARE(m_overlay->bindings().first().pastille->geometry(), QRect(140, 40, 20, 20));
}

// Converting a double outside the range of int is undefined in C++, so values such as 1e300 must
// not reach the pixel geometry unchecked. The negative overlaySize adds an unusable reference
// size.
void tst_OverlayFile::damagedNumbers()
{
    // Far beyond any screen, negative and not numbers at all: the nodes are
    // placed somewhere, at least a pixel large, and the file reads on.
    QVERIFY(m_overlay->fromJson(object(R"({"type": "InteractiveOverlay", "version": 1,
        "overlaySize": {"w": -3, "h": 1e300}, "nodes": [
        {"title": "a", "pastille": {"x": 1e300, "y": -1e300, "w": -5, "h": "big"}},
        {"title": "b", "toolbox": {"x": 1e20, "y": 0, "w": 1e300, "h": 1e-300}}]})")));
    QCOMPARE(m_overlay->bindings().size(), 2);
    for (const PastilleBinding &node : m_overlay->bindings()) {
        QVERIFY(node.pastille->width() >= 1 && node.pastille->height() >= 1);
        QVERIFY(node.box->width() >= 1);
    }
    QVERIFY(!m_overlay->toJsonBytes(true).isEmpty());
}

// Active and listening are separate places with room for one node each. The first claimant in file
// order gets the place, a later one falls back to Normal, and so does a state that is not known.
void tst_OverlayFile::onlyTheFirstActiveAndListening()
{
    QVERIFY(m_overlay->fromJson(object(R"({"type": "InteractiveOverlay", "nodes": [
        {"title": "a", "state": "Active"}, {"title": "b", "state": " active "},
        {"title": "c", "state": "Listening"}, {"title": "d", "state": "listening"}, {"title": "e", "state": "odd"}]})")));
    const QList<PastilleBinding> nodes = m_overlay->bindings();
    const TouchArea::State expected[] = {TouchArea::Active, TouchArea::Normal, TouchArea::Listening, TouchArea::Normal,
                                         TouchArea::Normal};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(nodes.at(i).pastille->state(), expected[i]);
    QCOMPARE(m_overlay->activePastille(), nodes.at(0).pastille.data());
    QCOMPARE(m_overlay->listeningPastille(), nodes.at(2).pastille.data());
    const QJsonArray written = m_overlay->toJson().value("nodes").toArray();
    QCOMPARE(written.at(0).toObject().value("state").toString(), QStringLiteral("Active"));
    QCOMPARE(written.at(2).toObject().value("state").toString(), QStringLiteral("Listening"));
    QCOMPARE(written.at(4).toObject().value("state").toString(), QStringLiteral("Normal"));
}

// A title the overlay generated gives way to the name of the chosen action, while a title from the
// file stays. An empty title in the file counts as a request to generate one.
void tst_OverlayFile::generatedTitlesFollowTheirAction()
{
    m_overlay->setExternalServices(OverlayTestKit::catalogue());
    QVERIFY(m_overlay->fromJson(object(R"({"type": "InteractiveOverlay", "nodes": [
        {"title": ""}, {"title": "Croix"}]})")));
    const QList<PastilleBinding> nodes = m_overlay->bindings();
    QCOMPARE(nodes.at(0).pastille->title(), QStringLiteral("Bouton 1"));
    QVERIFY(nodes.at(0).autoTitle);
    QVERIFY(!nodes.at(1).autoTitle);
    QVERIFY(chooseAction(nodes.at(0).box, QStringLiteral("capture")));
    QVERIFY(chooseAction(nodes.at(1).box, QStringLiteral("setZoom")));
    QCOMPARE(nodes.at(0).pastille->title(), QStringLiteral("capture"));
    QCOMPARE(nodes.at(1).pastille->title(), QStringLiteral("Croix"));
}

QTEST_MAIN(tst_OverlayFile)
#include "tst_overlayfile.moc"
