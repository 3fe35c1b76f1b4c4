/*
 * Drives the device card delegate over a model with a single card, by painting into an image and
 * by calling its event handlers directly. A test sets role values on CardModel, then renders the
 * card, sends a mouse event or asks for a tooltip, and checks pixels, signals, the model or the
 * text shown. Positions come from DeviceCardGeometry, whose own numbers are pinned by one test, so
 * the painting and click tests rest on that one. MenuDelegate answers the context menu in place of
 * a user, which keeps the tests from blocking.
 */
#include <device/cards/devicecardgeometry.h>
#include <device/cards/deviceitemdelegate.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolTip>

#include <devicecardprobe.h>

namespace {

// The numbers are private to this test. The delegate has to find its data through the role names
// in allRoles, which is why a test can take a role away by removing its name.
enum Role {
    Usn = Qt::UserRole + 1,
    Name,
    Ip,
    Selected,
    Connected,
    Videos,
    Json,
    Image,
    Model,
    ConInterface,
    UdpBindOk,
    UdpBindError,
    UpdateStatus,
    DeviceVersion,
    LatestVersion,
    UpdateDescription,
    OfficialVersion
};

// Maps each number to the name the delegate looks up, spelled exactly as here. The tooltip test
// also reads the table backwards, from name to number, so the names must stay unique.
QHash<int, QByteArray> allRoles()
{
    return {{Usn, "usn"},
            {Name, "name"},
            {Ip, "ip"},
            {Selected, "selected"},
            {Connected, "isConnected"},
            {Videos, "videoInterfaces"},
            {Json, "json"},
            {Image, "image"},
            {Model, "modelString"},
            {ConInterface, "ConInterface"},
            {UdpBindOk, "udpBindOk"},
            {UdpBindError, "udpBindError"},
            {UpdateStatus, "updateStatus"},
            {DeviceVersion, "deviceVersion"},
            {LatestVersion, "latestVersion"},
            {UpdateDescription, "updateDescription"},
            {OfficialVersion, "officialVersion"}};
}

// A device list of one card whose roles and values each test sets, and whose
// selection may refuse a change as the real list does for an unreachable row.
class CardModel : public QStandardItemModel
{
public:
    // Starts with a card that has nothing to warn about: the UDP bind succeeded and the version is
    // official. Roles left unset, such as selected, isConnected and json, give an invalid
    // QVariant, so a test has to set them if it needs them.
    explicit CardModel(const QHash<int, QByteArray> &roles = allRoles())
    {
        setItemRoleNames(roles);
        auto *item = new QStandardItem;
        // The value that the signal tests expect back as first argument, and that the tooltip
        // shows after "USN: ".
        item->setData(QStringLiteral("uuid:cam-1"), Usn);
        item->setData(QStringLiteral("Nacelle avant"), Name);
        item->setData(true, UdpBindOk);
        item->setData(true, OfficialVersion);
        // The model takes ownership of the item, so nothing deletes it here.
        appendRow(item);
    }
    // The path the delegate writes through. A refusal returns false and leaves the value as it
    // was, which is all the delegate learns about it.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        return refuse ? false : QStandardItemModel::setData(index, value, role);
    }
    // Calls the base class directly and so passes by refuse: a test can still prepare the card
    // while changes by the delegate are turned down.
    void set(int role, const QVariant &value) { QStandardItemModel::setData(index(0, 0), value, role); }
    // Asks for a new index on each call, since a QModelIndex is not meant to be kept across
    // changes of the model.
    QModelIndex card() const { return index(0, 0); }
    bool refuse = false;
};

// Chooses the context menu's entry by its text, and keeps what was offered.
class MenuDelegate : public DeviceItemDelegate
{
public:
    // Compared with the whole text of an action, doubled ampersands included. Left empty it
    // matches none of the named entries, which plays a menu closed without a choice.
    QString choose;
    // The texts in menu order, with "-" for a separator; the entries of a submenu follow its
    // title.
    QStringList offered;
    QHash<QString, bool> enabled;

protected:
    // Takes the place of showing the menu, which would wait for input. The result is an action of
    // the given menu, or null if none matches.
    QAction *execMenu(QMenu *menu, const QPoint &) override
    {
        QAction *chosen = nullptr;
        collect(menu, chosen);
        return chosen;
    }

private:
    // Walks the menu depth first and returns the match through the reference, so a hit inside a
    // submenu reaches the caller without being passed up level by level.
    void collect(QMenu *menu, QAction *&chosen)
    {
        for (QAction *action : menu->actions()) {
            if (action->isSeparator()) {
                offered << QStringLiteral("-");
                continue;
            }
            offered << action->text();
            enabled.insert(action->text(), action->isEnabled());
            // An action that opens a submenu is listed but cannot be the choice itself, since the
            // text is compared in the other branch alone.
            if (action->menu())
                collect(action->menu(), chosen);
            else if (action->text() == choose)
                chosen = action;
        }
    }
};

// Stands in for the option a view would fill in. The font is fixed because the size of the update
// badge is measured with it, and a test finds that badge by the same measurement.
QStyleOptionViewItem optionAt(const QRect &rect, QStyle::State state = QStyle::State_Enabled)
{
    QStyleOptionViewItem option;
    option.rect = rect;
    option.state = state;
    option.font = QFont(QStringLiteral("DejaVu Sans"), 9);
    return option;
}

// The size the delegate asks for in sizeHint, placed at the origin, so item coordinates are also
// image coordinates.
const QRect itemRect(0, 0, 200, 240);

QImage render(DeviceItemDelegate &delegate, const QModelIndex &index, QStyle::State state = QStyle::State_Enabled)
{
    QImage image(itemRect.size(), QImage::Format_ARGB32_Premultiplied);
    // Gives pixels outside the card a known colour. A fresh QImage holds undefined data, and the
    // tests look just outside the card for the selection ring.
    image.fill(Qt::black);
    QPainter painter(&image);
    delegate.paint(&painter, optionAt(itemRect, state), index);
    return image;
}

// Passes a mouse event straight to editorEvent, so no view is needed. The result tells whether the
// delegate handled it. Despite the name, the type can be changed to a press or a double click.
bool release(DeviceItemDelegate &delegate, CardModel &model, Qt::MouseButton button, const QPoint &pos,
             QEvent::Type type = QEvent::MouseButtonRelease)
{
    QMouseEvent event(type, QPointF(pos), QPointF(pos), button, button, Qt::NoModifier);
    return delegate.editorEvent(&event, &model, optionAt(itemRect), model.card());
}

QColor pixel(const QImage &image, const QPoint &at)
{
    return image.pixelColor(at);
}

} // namespace

class TestDeviceItemDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test and each data row. QPixmapCache is shared by the whole
    // process, so a picture left by an earlier test could otherwise hide a failed load.
    void init() { QPixmapCache::clear(); }

    void sizeHintIgnoresTheModel_data();
    void sizeHintIgnoresTheModel();
    void cardGeometry();
    void chipLayout_data();
    void chipLayout();
    void chipEntries_data();
    void chipEntries();
    void subnetReadings_data();
    void subnetReadings();

    void paintsStateColours();
    void paintsUpdateBadgeOnlyWhenAvailable_data();
    void paintsUpdateBadgeOnlyWhenAvailable();
    void paintsUnofficialGlow_data();
    void paintsUnofficialGlow();
    void paintsNoVideoAndWarnings();
    void missingPictureIsNotCached();

    void leftClicks_data();
    void leftClicks();
    void refusedSelectionIsAsked();
    void otherMouseEventsGoToTheBase();
    void contextMenu_data();
    void contextMenu();
    void networkJoinEntry_data();
    void networkJoinEntry();
    void tooltips_data();
    void tooltips();
};

void TestDeviceItemDelegate::sizeHintIgnoresTheModel_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("withIndex");
    QTest::newRow("no index") << QRect(0, 0, 10, 10) << false;
    QTest::newRow("model says otherwise") << QRect(5, 5, 640, 480) << true;
}

// The item's own size hint of 999 x 999 and the rectangle of the option must both be ignored, with
// or without a valid index.
void TestDeviceItemDelegate::sizeHintIgnoresTheModel()
{
    QFETCH(QRect, rect);
    QFETCH(bool, withIndex);
    CardModel model;
    model.item(0)->setSizeHint(QSize(999, 999));
    DeviceItemDelegate delegate;
    QCOMPARE(delegate.sizeHint(optionAt(rect), withIndex ? model.card() : QModelIndex()), QSize(200, 240));
}

// Pins the layout for an item of 200 x 240. The sums follow QRect, whose right and bottom are left
// + width - 1 and top + height - 1.
void TestDeviceItemDelegate::cardGeometry()
{
    const DeviceCardGeometry geometry(QRect(QPoint(0, 0), QSize(200, 240)));
    // A margin of 6 on each side leaves 188 x 228. The card thus covers x 6 to 193 and y 6 to 233,
    // and its centre is at (99, 119).
    QCOMPARE(geometry.card, QRect(6, 6, 188, 228));
    // 88 wide around the centre x of 99, so it starts at 55 and ends at 142; from y 22 it reaches
    // down to 109.
    QCOMPARE(geometry.image, QRect(99 - 44, 22, 88, 88));
    QCOMPARE(geometry.chipsRow.width(), 164);
    // Starts 40 above the card's bottom edge at 233, so at y 193. The width leaves 12 on each side
    // of the card: 188 - 24 = 164.
    QCOMPARE(geometry.chipsRow, QRect(18, 233 - 40, 164, 28));
    // Fills the gap between picture and chips: from 10 below the picture, y 119, to 6 above the
    // chips at 193, which leaves a height of 68.
    QCOMPARE(geometry.textBlock, QRect(18, 109 + 10, 164, 193 - 6 - 119));
    QCOMPARE(geometry.deleteButton, QRect(6, 6, 24, 24));
    // 26 wide and high, and set 38 back from the card's right and bottom edges at 193 and 233, so
    // it starts at (155, 195).
    QCOMPARE(geometry.checkBadge, QRect(193 - 38, 233 - 38, 26, 26));
    // Placed from the picture's right edge at 142. It overlaps the picture but starts two pixels
    // above it, which the tooltip rows make use of.
    QCOMPARE(geometry.linkStatus, QRect(142 - 26, 20, 28, 28));
    // An argument of 2 takes 52 from the 164, and the rest stays centred in the row. For 9 the
    // width stops at 0 and does not become negative.
    QCOMPARE(geometry.chipsArea(2).width(), 112);
    QCOMPARE(geometry.chipsArea(2).center(), geometry.chipsRow.center());
    QCOMPARE(geometry.chipsArea(9).width(), 0);
    // Chips are 20 wide with gaps of 8, so n of them span 28n - 8. In 164 there is room for six
    // (160); with nine streams an overflow chip makes it seven. In 112 there is room for four
    // (104), plus the overflow chip.
    QCOMPARE(
        DeviceItemDelegate::layoutVideoChips(geometry.chipsArea(0), QStringList(9, QStringLiteral("udp://x"))).size(),
        7);
    QCOMPARE(
        DeviceItemDelegate::layoutVideoChips(geometry.chipsArea(2), QStringList(9, QStringLiteral("udp://x"))).size(),
        5);
}

// Column pictures counts the chips that stand for a stream, overflow is the text of the extra chip
// or empty, and firstX is the left edge of the first chip.
void TestDeviceItemDelegate::chipLayout_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("overflow");
    QTest::addColumn<int>("firstX");

    // A 164 wide row from x 18 has its centre at 99; six chips span 160.
    QTest::newRow("seven in the full row") << QRect(18, 193, 164, 28) << 7 << 6 << "+1" << 99 - 80;
    // Six chips span 160 of 164. All streams have a place, so no overflow chip is added.
    QTest::newRow("six fit exactly") << QRect(18, 193, 164, 28) << 6 << 6 << QString() << 99 - 80;
    // Three chips span 76 and four would need 104. The centre of x 0 to 99 is 49, so the first
    // chip starts at 49 - 38 = 11, and the two streams left over become "+2".
    QTest::newRow("five in 100") << QRect(0, 0, 100, 28) << 5 << 3 << "+2" << 49 - 38;
    QTest::newRow("one chip centred") << QRect(0, 0, 100, 28) << 1 << 1 << QString() << 49 - 10;
    // 19 is one pixel short of a chip. The list stays empty: there is no overflow chip either,
    // although three streams are waiting.
    QTest::newRow("too narrow for one") << QRect(0, 0, 19, 28) << 3 << 0 << QString() << 0;
    QTest::newRow("no width") << QRect(0, 0, 0, 28) << 3 << 0 << QString() << 0;
}

void TestDeviceItemDelegate::chipLayout()
{
    QFETCH(QRect, area);
    QFETCH(int, entries);
    QFETCH(int, pictures);
    QFETCH(QString, overflow);
    QFETCH(int, firstX);

    QStringList streams;
    for (int i = 0; i < entries; ++i)
        streams << QStringLiteral("Cam %1|rtsp://10.0.0.5/%1").arg(i);
    const QList<VideoChip> chips = DeviceItemDelegate::layoutVideoChips(area, streams);
    QCOMPARE(chips.size(), pictures + (overflow.isEmpty() ? 0 : 1));
    // An empty list ends the test here, because first and last below must not be called on one.
    if (chips.isEmpty())
        return;
    QCOMPARE(chips.first().rect.left(), firstX);
    for (int i = 0; i < chips.size(); ++i) {
        // The overflow chip takes the next step of 28 like any other. The first position comes
        // from the picture chips alone, so adding it does not shift them.
        QCOMPARE(chips.at(i).rect, QRect(firstX + 28 * i, area.center().y() - 10, 20, 20));
        // Index pictures is the place right after the last stream. Without an overflow the loop
        // ends before it, so no chip may claim to be one.
        QCOMPARE(chips.at(i).isOverflow(), i == pictures);
    }
    if (!overflow.isEmpty()) {
        // An overflow chip carries its count in text; label, kind and tooltip are empty, which
        // keeps it apart from a real stream.
        QCOMPARE(chips.last().text, overflow);
        QVERIFY(chips.last().label.isEmpty());
        QVERIFY(chips.last().kind.isEmpty());
        QVERIFY(chips.last().tooltip().isEmpty());
    }
}

// An entry is split at its first bar into label and text. The kind comes from how the text begins,
// without regard to case, and the tooltip is the label, a line break and the text, or the text
// alone.
void TestDeviceItemDelegate::chipEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("label and url") << "Jour|rtsp://10.0.0.5:8554/day"
                                   << "Jour"
                                   << "rtsp://10.0.0.5:8554/day"
                                   << "rtsp"
                                   << "Jour\nrtsp://10.0.0.5:8554/day";
    QTest::newRow("no bar") << "udp://239.1.1.1:5000"
                            << ""
                            << "udp://239.1.1.1:5000"
                            << "udp"
                            << "udp://239.1.1.1:5000";
    // A bar in first place leaves no label, so the entry is not split. The text then begins with
    // the bar and not with http, and the kind stays empty.
    QTest::newRow("bar first") << "|http://cam/mjpeg"
                               << ""
                               << "|http://cam/mjpeg"
                               << ""
                               << "|http://cam/mjpeg";
    // The kind is found in lower case, while the text keeps the spelling that was announced.
    QTest::newRow("capital scheme") << "IR|RTSP://cam/ir"
                                    << "IR"
                                    << "RTSP://cam/ir"
                                    << "rtsp"
                                    << "IR\nRTSP://cam/ir";
    QTest::newRow("rtp") << "rtp://cam"
                         << ""
                         << "rtp://cam"
                         << "rtp"
                         << "rtp://cam";
    // https shares the kind of http, as both begin with the same four letters.
    QTest::newRow("http") << "Web|https://cam/x"
                          << "Web"
                          << "https://cam/x"
                          << "http"
                          << "Web\nhttps://cam/x";
    // The text needs no scheme: beginning with "av" in any case is enough for the kind av1.
    QTest::newRow("anything av") << "Avion|AVcodec"
                                 << "Avion"
                                 << "AVcodec"
                                 << "av1"
                                 << "Avion\nAVcodec";
    QTest::newRow("other scheme") << "srt://cam:9000"
                                  << ""
                                  << "srt://cam:9000"
                                  << ""
                                  << "srt://cam:9000";
    // Everything behind the first bar belongs to the text, the second bar included. It begins with
    // "b", so the udp further on gives no kind.
    QTest::newRow("second bar kept") << "a|b|udp://x"
                                     << "a"
                                     << "b|udp://x"
                                     << ""
                                     << "a\nb|udp://x";
}

void TestDeviceItemDelegate::chipEntries()
{
    QFETCH(QString, entry);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QString, tooltip);
    const QList<VideoChip> chips = DeviceItemDelegate::layoutVideoChips(QRect(0, 0, 164, 28), {entry});
    QCOMPARE(chips.size(), 1);
    QCOMPARE(chips.first().label, label);
    QCOMPARE(chips.first().text, text);
    QCOMPARE(chips.first().kind, kind);
    QCOMPARE(chips.first().tooltip(), tooltip);
}

// The rows hold two separate answers: whether the host shares the device's subnet, and whether
// joining the network is offered. Missing or unreadable data gives true for both.
void TestDeviceItemDelegate::subnetReadings_data()
{
    QTest::addColumn<bool>("withRole");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("sameSubnet");
    QTest::addColumn<bool>("joinEnabled");

    QTest::newRow("no json role") << false << QByteArray() << true << true;
    QTest::newRow("empty json") << true << QByteArray() << true << true;
    QTest::newRow("not json") << true << QByteArray("garbage") << true << true;
    QTest::newRow("member missing") << true << QByteArray("{}") << true << true;
    // The member has to be a JSON boolean. The text "false" is not one, so the default of true
    // applies.
    QTest::newRow("string false") << true << QByteArray(R"({"hostSameSubnet":"false"})") << true << true;
    QTest::newRow("false") << true << QByteArray(R"({"hostSameSubnet":false})") << false << true;
    QTest::newRow("true, no addresses") << true << QByteArray(R"({"hostSameSubnet":true})") << true << true;
    QTest::newRow("true, same address")
        << true << QByteArray(R"({"hostSameSubnet":true,"interfaceAddress":"10.0.0.2","srcAddress":"10.0.0.2"})")
        << true << true;
    // Joining is switched off in this row alone: same subnet, both addresses known and different.
    // With equal addresses, or none, it stays on.
    QTest::newRow("true, other address")
        << true << QByteArray(R"({"hostSameSubnet":true,"interfaceAddress":"10.0.0.2","srcAddress":"10.0.0.7"})")
        << true << false;
}

void TestDeviceItemDelegate::subnetReadings()
{
    QFETCH(bool, withRole);
    QFETCH(QByteArray, json);
    QFETCH(bool, sameSubnet);
    QFETCH(bool, joinEnabled);
    QHash<int, QByteArray> roles = allRoles();
    if (!withRole)
        roles.remove(Json);
    CardModel model(roles);
    // Stores the value even when the name of the role was removed, so the row without the role
    // tests a name that cannot be found.
    model.set(Json, json);
    DeviceItemDelegate delegate;
    QCOMPARE(delegate.isHostSameSubnet(model.card()), sameSubnet);
    QCOMPARE(delegate.isNetworkJoinEnabled(model.card()), joinEnabled);
}

// Paints the same card twice with one delegate and changes the roles in between, so the second
// picture also shows that the delegate reads the model anew on each paint.
void TestDeviceItemDelegate::paintsStateColours()
{
    CardModel model;
    DeviceItemDelegate delegate;
    const DeviceCardGeometry geometry(itemRect);

    QImage image = render(delegate, model.card());
    QVERIFY(near(pixel(image, geometry.connectionDot.center()), absentDot));
    // The point is eight pixels left of the badge's centre at half height. It is checked again
    // below, where the selected card must show the badge's colour.
    QVERIFY(!near(pixel(image, geometry.checkBadge.topLeft() + QPoint(5, 13)), checkBadge));
    // Between the card's body colours, from top to bottom.
    const QColor body = pixel(image, QPoint(geometry.card.left() + 30, geometry.card.center().y()));
    // Ranges are used because the colour at half height lies between the two ends of the body and
    // depends on how they are blended.
    QVERIFY(body.red() > 9 && body.red() < 18 && body.blue() > 19 && body.blue() < 37);

    model.set(Connected, true);
    model.set(Selected, true);
    image = render(delegate, model.card());
    QVERIFY(near(pixel(image, geometry.connectionDot.center()), presentDot));
    QVERIFY(near(pixel(image, geometry.checkBadge.topLeft() + QPoint(5, 13)), checkBadge));
    // The selection ring sits one pixel outside the card, where an unselected
    // card leaves the background.
    const QPoint ring(geometry.card.center().x(), geometry.card.top() - 1);
    QVERIFY(near(pixel(image, ring), checkBadge, 90));
    QVERIFY(pixel(render(delegate, model.card(), QStyle::State_MouseOver), QPoint(40, 150)) != body);
}

// Of the status values 0, 2, 3 and 4, just 3 shows a badge; neither an error nor a card that is up
// to date does.
void TestDeviceItemDelegate::paintsUpdateBadgeOnlyWhenAvailable_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("badge");
    QTest::newRow("unknown") << 0 << false;
    QTest::newRow("up to date") << 2 << false;
    QTest::newRow("available") << 3 << true;
    QTest::newRow("error") << 4 << false;
}

void TestDeviceItemDelegate::paintsUpdateBadgeOnlyWhenAvailable()
{
    QFETCH(int, status);
    QFETCH(bool, badge);
    CardModel model;
    model.set(UpdateStatus, status);
    DeviceItemDelegate delegate;
    const QImage image = render(delegate, model.card());
    const DeviceCardGeometry geometry(itemRect);
    // The badge is as wide as its text needs, so its place has to be worked out with the same font
    // that the render used.
    const QRect rect = geometry.updateBadge(DeviceCardGeometry::badgeFont(optionAt(itemRect).font));
    // The badge's left end, inside its rounding and clear of its text.
    const QColor left = pixel(image, QPoint(rect.left() + 3, rect.center().y()));
    // Compares two truth values, so a row without a badge fails if the bright colour turns up,
    // just as a row with one fails if it is missing.
    QCOMPARE(left.red() > 200 && left.green() > 100, badge);
}

// In the first row the role has no name but its value is still set to false. No glow may appear: a
// list that cannot tell is not the same as an unofficial version.
void TestDeviceItemDelegate::paintsUnofficialGlow_data()
{
    QTest::addColumn<bool>("withRole");
    QTest::addColumn<bool>("official");
    QTest::addColumn<bool>("glow");
    QTest::newRow("no role") << false << false << false;
    QTest::newRow("official") << true << true << false;
    QTest::newRow("unofficial") << true << false << true;
}

void TestDeviceItemDelegate::paintsUnofficialGlow()
{
    QFETCH(bool, withRole);
    QFETCH(bool, official);
    QFETCH(bool, glow);
    QHash<int, QByteArray> roles = allRoles();
    if (!withRole)
        roles.remove(OfficialVersion);
    CardModel model(roles);
    model.set(OfficialVersion, official);
    const DeviceCardGeometry geometry(itemRect);
    // Two pixels inside the card's left edge at half height, where the glow tints the body.
    const QPoint edge(geometry.card.left() + 2, geometry.card.center().y());
    // The glow has to show in both the plain and the hovered state, since each state draws the
    // card in its own way.
    for (const QStyle::State state : {QStyle::State_Enabled, QStyle::State_MouseOver}) {
        DeviceItemDelegate delegate;
        const QColor colour = pixel(render(delegate, model.card(), state), edge);
        // The body itself has more blue than red, so red leading blue by more than 30 can only
        // come from the glow.
        QCOMPARE(colour.red() > colour.blue() + 30, glow);
    }
}

// The first picture has all three warnings at once: no stream, another subnet while connected, and
// a failed UDP bind. The second removes the cause of each and checks the same places again.
void TestDeviceItemDelegate::paintsNoVideoAndWarnings()
{
    CardModel model;
    model.set(Connected, true);
    model.set(Json, QByteArray(R"({"hostSameSubnet":false})"));
    model.set(UdpBindOk, false);
    DeviceItemDelegate delegate;
    QImage image = render(delegate, model.card());
    const DeviceCardGeometry geometry(itemRect);
    // No warning picture in the process: the amber square stands in for it.
    QVERIFY(near(pixel(image, geometry.chipsRow.center()), QColor(220, 160, 0)));
    QVERIFY(near(pixel(image, geometry.udpBindWarning.center()), QColor(220, 160, 0)));
    // No no-link picture either: a red disc crossed by a white stroke.
    QVERIFY(near(pixel(image, geometry.subnetWarning.topLeft() + QPoint(9, 3)), QColor(210, 80, 80)));
    QVERIFY(near(pixel(image, geometry.subnetWarning.center()), Qt::white, 60));

    // The json role still says that the subnet differs. Disconnecting alone takes the subnet
    // warning away.
    model.set(Connected, false);
    model.set(UdpBindOk, true);
    // srt has no kind of its own, yet it is a stream, so the sign for a card without video must
    // go.
    model.set(Videos, QStringList {QStringLiteral("Jour|srt://cam")});
    image = render(delegate, model.card());
    const QColor plain = pixel(image, geometry.subnetWarning.center());
    QVERIFY(!near(plain, QColor(210, 80, 80)) && !near(plain, Qt::white, 60));
    QVERIFY(!near(pixel(image, geometry.udpBindWarning.center()), QColor(220, 160, 0)));
    QVERIFY(!near(pixel(image, geometry.chipsRow.center()), QColor(220, 160, 0)));
}

void TestDeviceItemDelegate::missingPictureIsNotCached()
{
    CardModel model;
    model.set(Image, QStringLiteral("/nonexistent/picture.png"));
    DeviceItemDelegate delegate;
    render(delegate, model.card());
    QPixmap found;
    // The key is made of the path and the size drawn. If a failed load were kept under it, a
    // picture that turns up at that path later would stay hidden for as long as the entry lives.
    QVERIFY(!QPixmapCache::find(QStringLiteral("img:/nonexistent/picture.png:88x88"), &found));
    // The same rule for a tinted icon. The key holds a double colon because the resource path
    // itself starts with one, followed by the size and the colour.
    QVERIFY(!QPixmapCache::find(QStringLiteral("resTint:")
                                    + QStringLiteral(":/new_icons/Ressources/new_icons/close.png")
                                    + QStringLiteral(":24x24:ffffffff"),
                                &found));

    // A picture that exists is drawn and kept under its size.
    const QString path = QDir::temp().filePath(
        QStringLiteral("tst_deviceitemdelegate_%1.png").arg(QCoreApplication::applicationPid()));
    // The process id in the file name keeps two runs at the same time from writing over each
    // other's picture.
    QImage red(40, 40, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(path));
    model.set(Image, path);
    const QImage image = render(delegate, model.card());
    // Removed as soon as the card is drawn and before the checks, because a failing QVERIFY leaves
    // the function at once and would leave the file behind.
    QFile::remove(path);
    QVERIFY(QPixmapCache::find(QStringLiteral("img:%1:88x88").arg(path), &found));
    QVERIFY(near(pixel(image, DeviceCardGeometry(itemRect).image.center()), Qt::red));
}

// (8, 8) lies in the delete button, which covers 6 to 29 both ways; (100, 60) lies on the picture
// and (100, 200) in the row of chips. An empty signal means that none is expected.
void TestDeviceItemDelegate::leftClicks_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("selectedAfter");

    const QByteArray other = R"({"hostSameSubnet":false})";
    // The delete corner is tested before anything else a click can do: the card is selected and
    // stays so.
    QTest::newRow("delete corner, selected and connected")
        << true << true << QByteArray() << QPoint(8, 8) << "requestDelete" << true;
    // A connected device on another subnet cannot be used yet, so the click asks to join its
    // network and the selection is left alone.
    QTest::newRow("other subnet, connected") << true << false << other << QPoint(100, 60) << "requestIpConfig" << false;
    // The same subnet reading without a connection has no such effect, and the click selects as
    // usual.
    QTest::newRow("other subnet, disconnected selects") << false << false << other << QPoint(100, 60) << "" << true;
    QTest::newRow("deselects") << false << true << QByteArray() << QPoint(100, 200) << "" << false;
}

void TestDeviceItemDelegate::leftClicks()
{
    QFETCH(bool, connected);
    QFETCH(bool, selected);
    QFETCH(QByteArray, json);
    QFETCH(QPoint, pos);
    QFETCH(QString, signal);
    QFETCH(bool, selectedAfter);

    CardModel model;
    model.set(Connected, connected);
    model.set(Selected, selected);
    model.set(Json, json);
    DeviceItemDelegate delegate;
    QSignalSpy deletes(&delegate, &DeviceItemDelegate::requestDelete);
    QSignalSpy joins(&delegate, &DeviceItemDelegate::requestIpConfig);
    QSignalSpy toggles(&delegate, &DeviceItemDelegate::toggledSelect);

    QVERIFY(release(delegate, model, Qt::LeftButton, pos));
    QCOMPARE(deletes.size(), signal == QLatin1String("requestDelete") ? 1 : 0);
    QCOMPARE(joins.size(), signal == QLatin1String("requestIpConfig") ? 1 : 0);
    // Where the model accepts the new value, the delegate has written it itself and sends no
    // toggledSelect. The signal is for a model that refuses, as the next test shows.
    QCOMPARE(toggles.size(), 0);
    // The two lists cannot both be filled in this table, so the one that is not empty holds the
    // signal. Its first argument names the device.
    if (!signal.isEmpty())
        QCOMPARE((deletes.isEmpty() ? joins : deletes).first().first().toString(), QStringLiteral("uuid:cam-1"));
    QCOMPARE(model.card().data(Selected).toBool(), selectedAfter);
}

// A click first tries to write the selection into the model. When that is refused, the delegate
// hands the wish on as a signal.
void TestDeviceItemDelegate::refusedSelectionIsAsked()
{
    CardModel model;
    model.refuse = true;
    DeviceItemDelegate delegate;
    QSignalSpy toggles(&delegate, &DeviceItemDelegate::toggledSelect);
    QVERIFY(release(delegate, model, Qt::LeftButton, QPoint(100, 150)));
    QCOMPARE(toggles.size(), 1);
    // The second argument is the state the user asked for, not the state the card is in.
    QCOMPARE(toggles.first(), (QVariantList {QStringLiteral("uuid:cam-1"), true}));

    // Without a selection role there is nothing to change: the base decides.
    QHash<int, QByteArray> roles = allRoles();
    roles.remove(Selected);
    CardModel plain(roles);
    DeviceItemDelegate other;
    QSignalSpy otherToggles(&other, &DeviceItemDelegate::toggledSelect);
    QVERIFY(!release(other, plain, Qt::LeftButton, QPoint(100, 150)));
    QCOMPARE(otherToggles.size(), 0);
}

// Uses MenuDelegate so that a menu opened by mistake would be recorded in offered and would not
// block the run.
void TestDeviceItemDelegate::otherMouseEventsGoToTheBase()
{
    CardModel model;
    MenuDelegate delegate;
    QVERIFY(!release(delegate, model, Qt::RightButton, QPoint(100, 150), QEvent::MouseButtonPress));
    QVERIFY(!release(delegate, model, Qt::LeftButton, QPoint(8, 8), QEvent::MouseButtonDblClick));
    // A middle click on the delete corner does nothing: the place counts for the left button
    // alone.
    QVERIFY(!release(delegate, model, Qt::MiddleButton, QPoint(8, 8)));
    QVERIFY(delegate.offered.isEmpty());
    QVERIFY(!model.card().data(Selected).toBool());
    // The press of a left click goes to the base class and changes nothing. The card reacts on
    // release, so one click cannot toggle the selection twice.
    QVERIFY(!release(delegate, model, Qt::LeftButton, QPoint(100, 150), QEvent::MouseButtonPress));
    QVERIFY(!model.card().data(Selected).toBool());
    // A null event with an invalid index has to be turned down before either is used.
    QVERIFY(!delegate.editorEvent(nullptr, &model, optionAt(itemRect), QModelIndex()));
}

void TestDeviceItemDelegate::contextMenu_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("signal");

    // The entries that follow in every state of the card, in menu order. Selecting and updating
    // come before them.
    const QStringList tail = {"Settings", "Configuration", "Network Join", "-", "Delete", "Restart"};
    QTest::newRow("select") << false << 0 << ""
                            << "Select" << (QStringList {"Select"} + tail) << "toggledSelect";
    // A latest version is known here, but status 2 offers no update. The status decides, and the
    // version just fills in the text.
    QTest::newRow("unselect") << true << 2 << "2.1.0"
                              << "Unselect" << (QStringList {"Unselect"} + tail) << "toggledSelect";
    QTest::newRow("update without version") << false << 3 << ""
                                            << "Update" << (QStringList {"Select", "Update"} + tail) << "requestUpdate";
    QTest::newRow("update to version") << false << 3 << "2.1.0"
                                       << "Update to 2.1.0" << (QStringList {"Select", "Update to 2.1.0"} + tail)
                                       << "requestUpdate";
    // Qt reads a single ampersand in a menu text as the mark of a shortcut letter and does not
    // show it. Doubling it makes "2.1&b" appear as written.
    QTest::newRow("ampersand kept") << false << 3 << "2.1&b"
                                    << "Update to 2.1&&b" << (QStringList {"Select", "Update to 2.1&&b"} + tail)
                                    << "requestUpdate";
    QTest::newRow("configuration") << false << 0 << ""
                                   << "Configuration" << (QStringList {"Select"} + tail) << "requestConfig";
    QTest::newRow("network join") << false << 0 << ""
                                  << "Network Join" << (QStringList {"Select"} + tail) << "requestIpConfig";
    QTest::newRow("delete") << false << 0 << ""
                            << "Delete" << (QStringList {"Select"} + tail) << "requestDelete";
    QTest::newRow("restart") << false << 0 << ""
                             << "Restart" << (QStringList {"Select"} + tail) << "requestRestart";
    // No text is chosen, so execMenu returns null and no signal may follow.
    QTest::newRow("closed") << false << 0 << ""
                            << "" << (QStringList {"Select"} + tail) << "";
}

void TestDeviceItemDelegate::contextMenu()
{
    QFETCH(bool, selected);
    QFETCH(int, status);
    QFETCH(QString, latest);
    QFETCH(QString, choose);
    QFETCH(QStringList, offered);
    QFETCH(QString, signal);

    CardModel model;
    model.set(Selected, selected);
    model.set(UpdateStatus, status);
    model.set(LatestVersion, latest);
    MenuDelegate delegate;
    delegate.choose = choose;
    // Must stay in the same order as the spies in all below: the loop and the lookup pair them by
    // position.
    const QStringList names = {"toggledSelect", "requestConfig",  "requestIpConfig",
                               "requestDelete", "requestRestart", "requestUpdate"};
    QSignalSpy toggles(&delegate, &DeviceItemDelegate::toggledSelect);
    QSignalSpy configs(&delegate, &DeviceItemDelegate::requestConfig);
    QSignalSpy joins(&delegate, &DeviceItemDelegate::requestIpConfig);
    QSignalSpy deletes(&delegate, &DeviceItemDelegate::requestDelete);
    QSignalSpy restarts(&delegate, &DeviceItemDelegate::requestRestart);
    QSignalSpy updates(&delegate, &DeviceItemDelegate::requestUpdate);
    const QList<QSignalSpy *> all = {&toggles, &configs, &joins, &deletes, &restarts, &updates};

    QVERIFY(release(delegate, model, Qt::RightButton, QPoint(100, 150)));
    QCOMPARE(delegate.offered, offered);
    // Checks all six signals, so an entry that sends a second one along with its own fails too.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(all.at(i)->size(), names.at(i) == signal ? 1 : 0);
    if (!signal.isEmpty())
        QCOMPARE(all.at(names.indexOf(signal))->first().first().toString(), QStringLiteral("uuid:cam-1"));
    // The menu passes the state it asks for, which is the opposite of the current one.
    if (signal == QLatin1String("toggledSelect"))
        QCOMPARE(toggles.first().at(1).toBool(), !selected);
    // The menu asks; it does not change the selection itself.
    QCOMPARE(model.card().data(Selected).toBool(), selected);
}

void TestDeviceItemDelegate::networkJoinEntry_data()
{
    // Qt Test looks for a data slot by the test's own name, so the table is shared by this call.
    // Its sameSubnet column is simply not fetched in this test.
    subnetReadings_data();
}

void TestDeviceItemDelegate::networkJoinEntry()
{
    QFETCH(bool, withRole);
    QFETCH(QByteArray, json);
    QFETCH(bool, joinEnabled);
    QHash<int, QByteArray> roles = allRoles();
    if (!withRole)
        roles.remove(Json);
    CardModel model(roles);
    model.set(Json, json);
    MenuDelegate delegate;
    QVERIFY(release(delegate, model, Qt::RightButton, QPoint(100, 150)));
    // value gives false for a missing entry, so the rows that expect true also show that the entry
    // was offered.
    QCOMPARE(delegate.enabled.value(QStringLiteral("Network Join")), joinEnabled);
}

// The values map goes from role name to value and covers just what a row changes on the standard
// card. An empty tooltip means that none may be shown.
void TestDeviceItemDelegate::tooltips_data()
{
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("tooltip");

    const DeviceCardGeometry g(itemRect);
    const QPoint picture = g.image.center();
    // The link zone begins at y 20 and the picture at y 22, so y 21 is in the zone but above the
    // picture. Over the picture itself the USN would answer first, which is why the row that
    // points at the zone's centre has an empty USN.
    const QPoint aboveImage(g.linkStatus.center().x(), g.image.top() - 1);
    QTest::newRow("usn on the picture") << QVariantMap() << picture << "USN: uuid:cam-1";
    // Tooltips are read as rich text, so characters such as "<" in a device's value have to be
    // escaped to appear as they are.
    QTest::newRow("usn escaped") << QVariantMap {{"usn", "<b>x</b>"}} << picture << "USN: &lt;b&gt;x&lt;/b&gt;";
    QTest::newRow("no usn, nothing under") << QVariantMap {{"usn", ""}} << picture << "";
    QTest::newRow("no usn, link zone of a selected card")
        << QVariantMap {{"usn", ""}, {"selected", true}} << QPoint(g.linkStatus.center()) << "DeviceLinker: déconnecté";
    // ConInterface 3 and 2 both read as connected, 1 as connecting, and a missing value as
    // disconnected. The zone answers on a selected card only.
    QTest::newRow("link connected") << QVariantMap {{"selected", true}, {"ConInterface", 3}} << aboveImage
                                    << "DeviceLinker: connecté";
    QTest::newRow("link degraded") << QVariantMap {{"selected", true}, {"ConInterface", 2}} << aboveImage
                                   << "DeviceLinker: connecté";
    QTest::newRow("link waiting") << QVariantMap {{"selected", true}, {"ConInterface", 1}} << aboveImage
                                  << "DeviceLinker: connexion en cours";
    QTest::newRow("link zone, unselected") << QVariantMap() << aboveImage << "";
    // The point (40, 23) is right of the delete button, which ends at x 29, and left of the
    // picture, which starts at 55.
    const QPoint badge(g.card.left() + 34, g.card.top() + 17);
    // The lines are joined with "<br>", and parts that are not set are left out: the bare row
    // below has no version after the colon, so the colon goes too.
    QTest::newRow("update badge") << QVariantMap {{"updateStatus", 3},
                                                  {"latestVersion", "2.1.0"},
                                                  {"deviceVersion", "2.0.3"},
                                                  {"updateDescription", "Correctifs"}}
                                  << badge << "Mise a jour disponible : 2.1.0<br>Actuel : 2.0.3<br>Correctifs";
    QTest::newRow("update badge, bare") << QVariantMap {{"updateStatus", 3}} << badge << "Mise a jour disponible";
    QTest::newRow("no badge") << QVariantMap {{"updateStatus", 2}} << badge << "";
    QTest::newRow("subnet") << QVariantMap {{"isConnected", true}, {"json", QByteArray(R"({"hostSameSubnet":false})")}}
                            << QPoint(g.subnetWarning.center()) << "Reseau: sous-reseau different";
    QTest::newRow("udp bind") << QVariantMap {{"udpBindOk", false}} << QPoint(g.udpBindWarning.center())
                              << "DeviceLinker: echec bind UDP";
    // A reason given by the model replaces the general text and is not added to it.
    QTest::newRow("udp bind, reason") << QVariantMap {{"udpBindOk", false}, {"udpBindError", "port 5000 pris"}}
                                      << QPoint(g.udpBindWarning.center()) << "port 5000 pris";
    // Seven streams fill the six places of the full row and leave one for the overflow chip, so a
    // single list serves all three rows. The second stream gets no label.
    QStringList streams;
    for (int i = 0; i < 7; ++i)
        streams << QStringLiteral("Cam %1|rtsp://cam/%1").arg(i);
    streams[1] = QStringLiteral("udp://239.0.0.1:5000");
    const QList<VideoChip> chips = DeviceItemDelegate::layoutVideoChips(g.chipsArea(0), streams);
    // The chip's own tooltip has a line break between label and text; shown as rich text it
    // becomes "<br>".
    QTest::newRow("chip with label") << QVariantMap {{"videoInterfaces", streams}} << chips.at(0).rect.center()
                                     << "Cam 0<br>rtsp://cam/0";
    QTest::newRow("chip without label") << QVariantMap {{"videoInterfaces", streams}} << chips.at(1).rect.center()
                                        << "udp://239.0.0.1:5000";
    QTest::newRow("overflow chip") << QVariantMap {{"videoInterfaces", streams}} << chips.last().rect.center() << "";
}

void TestDeviceItemDelegate::tooltips()
{
    QFETCH(QVariantMap, values);
    QFETCH(QPoint, pos);
    QFETCH(QString, tooltip);

    CardModel model;
    const QHash<int, QByteArray> roles = allRoles();
    // key turns a role name back into its number. A name that is not in the table would give 0,
    // which is Qt::DisplayRole, so the names in the rows have to match allRoles.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        model.set(roles.key(it.key().toUtf8()), it.value());
    QListView view;
    view.setModel(&model);
    view.resize(400, 400);
    view.show();
    // The view has to be on screen, because the tooltip is placed by global coordinates and
    // belongs to a visible widget.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QToolTip::hideText();
    // Hiding may take effect after a delay. Without the wait, the text of the previous row could
    // still be up and be read as this row's result.
    QTRY_VERIFY(!QToolTip::isVisible());

    DeviceItemDelegate delegate;
    QHelpEvent event(QEvent::ToolTip, pos, view.viewport()->mapToGlobal(pos));
    const bool shown = delegate.helpEvent(&event, &view, optionAt(itemRect), model.card());
    // helpEvent has to report whether it showed something, so the empty rows are checked by this
    // value and the text is compared for the others.
    QCOMPARE(shown, !tooltip.isEmpty());
    if (shown)
        QCOMPARE(QToolTip::text(), tooltip);
}

// Creates a full QApplication, which the views, menus, pixmaps and tooltips used here need. The
// moc file below belongs to the Q_OBJECT class defined in this source.
QTEST_MAIN(TestDeviceItemDelegate)
#include "tst_deviceitemdelegate.moc"
