// The ring menu: its geometry and hit test, the corrections of its
// properties, its items and actions, pointer handling through the window
// system, and what it paints.
#define QTEST_QPA_MOUSE_HANDLING

#include <widgets/StargateRingMenu/ringgeometry.h>
#include <widgets/StargateRingMenu/stargateringmenu.h>

#include <QAction>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A white window holding a ring of 300 x 300 px at (50, 50), shown without a
// shadow so that pixels read back as painted.
struct RingWindow
{
    // Declared before `ring`, whose initialiser takes its address. The window also owns the ring
    // as its child, so the struct needs no destructor of its own.
    QWidget window;
    StargateRingMenu *ring = new StargateRingMenu(&window);

    // Items are named "Item0", "Item1" and so on, with labels "Item 0", "Item 1". Passing 0 leaves
    // the ring empty for tests that add their own actions or want none.
    explicit RingWindow(int items = 4)
    {
        // The white ground is a reference colour: paintsNothing() compares against it exactly, and
        // paintsHoverAndDimming() relies on it shining through a disabled item.
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        window.setGeometry(100, 100, 400, 400);
        // Puts the ring's centre at (150, 150) in its own coordinates. With the default 1 px
        // border and 64 px band the radii are 85 and 149, which the sample points in the tests
        // below assume.
        ring->setGeometry(50, 50, 300, 300);
        ring->setShadowEnabled(false);
        for (int i = 0; i < items; ++i)
            ring->addRingAction(QIcon(), QStringLiteral("Item %1").arg(i), QStringLiteral("Item%1").arg(i));
    }

    // Mouse events here travel through the window system, so a test has to wait for exposure
    // before it presses or moves. Returns false on a timeout, hence the QVERIFY around the calls.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // A point of the band in the middle of item i of a full ring of n items
    // (default angles), in ring coordinates.
    static QPoint middleOf(int index, int count, double radius = 117.0)
    {
        // The added half step aims at the middle of an item instead of its starting edge. Item 2
        // of 4 gives -90 + 2.5 * 90 = 135 degrees, and at radius 117, halfway between 85 and 149,
        // that is the point (67, 67). The sine is subtracted below because y grows downwards.
        const double angle = qDegreesToRadians(-90.0 + (index + 0.5) * 360.0 / count);
        return QPoint(qRound(150 + std::cos(angle) * radius), qRound(150 - std::sin(angle) * radius));
    }

    QColor pixel(const QPoint &ringPoint)
    {
        // Grabs the whole window and not just the ring, so that translucent parts of the ring are
        // blended with the white behind them. The point therefore has to be mapped from ring to
        // window coordinates.
        return window.grab().toImage().pixelColor(ring->mapTo(&window, ringPoint));
    }
};

} // namespace

// Qt Test runs the private slots in order and pairs each test with the slot of the same name plus
// `_data`, once per row. Every test builds its own ring, so the only state they share is the real
// mouse pointer, which init() resets before each of them.
class tst_StargateRingMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void hitTest_data();
    void hitTest();
    void foldsAnglesUpright_data();
    void foldsAnglesUpright();

    void defaults();
    void propertyCorrections_data();
    void propertyCorrections();
    void hookRunsBeforeTheNotification();
    void shadowComesBackFresh();

    void ringActions();
    void actionChangesAreCopied();

    void clickTriggersTheAction();
    void clickNeedsPressAndReleaseOnOneItem_data();
    void clickNeedsPressAndReleaseOnOneItem();
    void disabledAndDestroyedActions();
    void receiverMayDeleteTheRing();
    void hoverAndLeave();

    void paintsHoverAndDimming();
    void paintsSeparators_data();
    void paintsSeparators();
    void paintsLabelsNotSpacers();
    void paintsNothing_data();
    void paintsNothing();
    void styleSheetBackground();
};

// The test windows cover 400 x 400 px from (100, 100), so this position lies well outside them and
// a window that opens does not find the pointer already over its ring.
void tst_StargateRingMenu::initTestCase()
{
    QCursor::setPos(1500, 1000);
}

void tst_StargateRingMenu::init()
{
    // Real pointer moves of an earlier test must not reach this one.
    QCursor::setPos(1500, 1000);
    // Delivers whatever the cursor move queued before the next test creates its window; left in
    // the queue, it could change a hover index there.
    QCoreApplication::processEvents();
}

// Each row streams its values in the order of the columns, and hitTest() fetches them by column
// name, so a new column has to be added in both functions and in every row.
void tst_StargateRingMenu::hitTest_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("expected");

    // 300 x 300 with a 1 px border: centre (150, 150), outer radius 149,
    // inner radius 149 - 64 = 85. Four items of 90 degrees from straight down,
    // counter-clockwise: 0 lower right, 1 upper right, 2 upper left, 3 lower left.
    const QSize square(300, 300);
    QTest::newRow("straight down starts item 0")
        << square << 1 << 64 << 4 << -90.0 << 360.0 << false << QPoint(150, 250) << 0;
    QTest::newRow("lower right") << square << 1 << 64 << 4 << -90.0 << 360.0 << false << QPoint(220, 220) << 0;
    // A boundary belongs to the item that starts there: (250, 150) is at 0 degrees, 90 from the
    // start, and 90 / 90 = 1.
    QTest::newRow("right edge starts item 1")
        << square << 1 << 64 << 4 << -90.0 << 360.0 << false << QPoint(250, 150) << 1;
    // Straight up is 180 degrees from the start, and 180 / 90 = 2, again an exact boundary.
    QTest::newRow("straight up") << square << 1 << 64 << 4 << -90.0 << 360.0 << false << QPoint(150, 50) << 2;
    QTest::newRow("left") << square << 1 << 64 << 4 << -90.0 << 360.0 << false << QPoint(50, 150) << 3;
    // Both circles count as part of the band. This point is 149 px from the centre, exactly the
    // outer radius; the next row, at 150 px, misses.
    QTest::newRow("on the outer circle") << square << 1 << 64 << 4 << -90.0 << 360.0 << false << QPoint(299, 150) << 1;
    QTest::newRow("just outside") << square << 1 << 64 << 4 << -90.0 << 360.0 << false << QPoint(150, 300) << -1;
    // 235 - 150 = 85 is exactly the inner radius and still hits, while 84 px in the next row falls
    // into the hole.
    QTest::newRow("on the inner circle") << square << 1 << 64 << 4 << -90.0 << 360.0 << false << QPoint(235, 150) << 1;
    QTest::newRow("in the hole") << square << 1 << 64 << 4 << -90.0 << 360.0 << false << QPoint(234, 150) << -1;
    QTest::newRow("centre") << square << 1 << 64 << 4 << -90.0 << 360.0 << false << QPoint(150, 150) << -1;
    // The point lies in the band, so only the missing items make this a miss.
    QTest::newRow("no items") << square << 1 << 64 << 0 << -90.0 << 360.0 << false << QPoint(250, 150) << -1;
    QTest::newRow("one item is the whole ring")
        << square << 1 << 64 << 1 << -90.0 << 360.0 << false << QPoint(50, 150) << 0;
    // -450 is -90 less a full turn, so the items lie as in the rows above: the point at -45
    // degrees is 45 degrees past the start, in item 0.
    QTest::newRow("start beyond a turn") << square << 1 << 64 << 4 << -450.0 << 360.0 << false << QPoint(220, 220) << 0;

    // Clockwise: 0 lower left, 1 upper left, 2 upper right, 3 lower right.
    QTest::newRow("clockwise lower left") << square << 1 << 64 << 4 << -90.0 << 360.0 << true << QPoint(80, 220) << 0;
    QTest::newRow("clockwise straight down")
        << square << 1 << 64 << 4 << -90.0 << 360.0 << true << QPoint(150, 250) << 0;
    // Measured clockwise from straight down, the right side comes after left and up, at 270
    // degrees: 270 / 90 = 3. The same point is item 1 counter-clockwise.
    QTest::newRow("clockwise right") << square << 1 << 64 << 4 << -90.0 << 360.0 << true << QPoint(250, 150) << 3;
    QTest::newRow("clockwise upper right") << square << 1 << 64 << 4 << -90.0 << 360.0 << true << QPoint(220, 80) << 2;

    // Upper half: three items of 60 degrees from the right.
    QTest::newRow("half ring, its start") << square << 1 << 64 << 3 << 0.0 << 180.0 << false << QPoint(250, 150) << 0;
    QTest::newRow("half ring, middle item") << square << 1 << 64 << 3 << 0.0 << 180.0 << false << QPoint(150, 50) << 1;
    // At the very end of the sweep the division gives 180 / 60 = 3, one past the last index. The
    // closing edge is counted to the last item, 2, and not reported as a miss.
    QTest::newRow("half ring, its end is the last item")
        << square << 1 << 64 << 3 << 0.0 << 180.0 << false << QPoint(50, 150) << 2;
    // Straight down is 270 degrees from the start, beyond the 180 the items cover, so the distance
    // alone does not make a hit.
    QTest::newRow("half ring, beyond the sweep")
        << square << 1 << 64 << 3 << 0.0 << 180.0 << false << QPoint(150, 250) << -1;
    // NaN fails every ordered comparison and has no meaningful integer conversion, so an undefined
    // angle must end in -1 and not in an arbitrary index.
    QTest::newRow("start angle not a number")
        << square << 1 << 64 << 4 << qQNaN() << 360.0 << false << QPoint(150, 250) << -1;
    // The point lies exactly on the start angle, but items of zero width cannot be hit, and their
    // width must not be divided by.
    QTest::newRow("empty sweep") << square << 1 << 64 << 4 << -90.0 << 0.0 << false << QPoint(150, 250) << -1;

    // The border insets the ring: radius 150 without, 140 with 10 px.
    QTest::newRow("no border, on the rim")
        << square << 0 << 64 << 4 << -90.0 << 360.0 << false << QPoint(300, 150) << 1;
    // The radius is 150 - 10 = 140, so x = 290 is the last hit on the right and the next row's 291
    // is a miss.
    QTest::newRow("10 px border, on the rim")
        << square << 10 << 64 << 4 << -90.0 << 360.0 << false << QPoint(290, 150) << 1;
    QTest::newRow("10 px border, beyond the rim")
        << square << 10 << 64 << 4 << -90.0 << 360.0 << false << QPoint(291, 150) << -1;
    // The hole never shrinks below 8 px.
    QTest::newRow("thick band, at 8 px") << square << 1 << 200 << 4 << -90.0 << 360.0 << false << QPoint(158, 150) << 1;
    // The band would need an inner radius of 149 - 200 = -51; it is held at 8, which leaves a
    // small hole in the middle.
    QTest::newRow("thick band, at 7 px") << square << 1 << 200 << 4 << -90.0 << 360.0 << false << QPoint(157, 150)
                                         << -1;
    // 400 x 200: the smaller side decides: centre (200, 100), radii 99 and 35.
    const QSize wide(400, 200);
    QTest::newRow("wide widget, on the rim")
        << wide << 1 << 64 << 4 << -90.0 << 360.0 << false << QPoint(299, 100) << 1;
    // Still well inside the 400 px wide widget, but 100 px from the centre and so past the radius
    // of 99: the circle decides, not the widget's rectangle.
    QTest::newRow("wide widget, beyond the rim")
        << wide << 1 << 64 << 4 << -90.0 << 360.0 << false << QPoint(300, 100) << -1;
    QTest::newRow("wide widget, straight down")
        << wide << 1 << 64 << 4 << -90.0 << 360.0 << false << QPoint(200, 199) << 0;
}

// Asks itemAt() directly on a ring that is never shown, so the result depends on the size and
// properties alone and not on any event handling.
void tst_StargateRingMenu::hitTest()
{
    QFETCH(QSize, size);
    QFETCH(int, border);
    QFETCH(int, thickness);
    QFETCH(int, count);
    QFETCH(double, start);
    QFETCH(double, sweep);
    QFETCH(bool, clockwise);
    QFETCH(QPoint, point);
    QFETCH(int, expected);

    StargateRingMenu ring;
    ring.resize(size);
    ring.setBorderWidth(border);
    ring.setRingThickness(thickness);
    ring.setStartAngle(start);
    ring.setSweepAngle(sweep);
    ring.setClockwise(clockwise);
    // The items have neither icon nor text. Such spacers still take up a segment and are reported
    // by the hit test like any other item.
    for (int i = 0; i < count; ++i)
        ring.addRingAction(QIcon(), QString(), QString());
    QCOMPARE(ring.itemAt(point), expected);
}

// An angle is brought into -90 to 90 degrees by whole and half turns, so that content drawn at it
// is not upside down. Both ends of that range stay as they are.
void tst_StargateRingMenu::foldsAnglesUpright_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("upright");
    QTest::newRow("right") << 0.0 << 0.0;
    QTest::newRow("up") << 90.0 << 90.0;
    // 100 - 180 = -80: the same line on the screen, read from its other end.
    QTest::newRow("just past up turns over") << 100.0 << -80.0;
    QTest::newRow("left") << 180.0 << 0.0;
    QTest::newRow("down") << -90.0 << -90.0;
    QTest::newRow("just past down turns over") << -100.0 << 80.0;
    QTest::newRow("beyond a turn") << 370.0 << 10.0;
    // -530 + 360 = -170 is still past straight down, and another half turn gives -170 + 180 = 10.
    QTest::newRow("below minus a turn") << -530.0 << 10.0;
}

void tst_StargateRingMenu::foldsAnglesUpright()
{
    QFETCH(double, angle);
    QFETCH(double, upright);
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero: the rows
    // that expect 0 need exactly 0.
    QCOMPARE(RingGeometry::upright(angle), upright);
}

// Pins the values a ring has before anything is written. Other tests here lean on them, such as
// the border of 1, the thickness of 64 and the start angle of -90 behind the sample points.
void tst_StargateRingMenu::defaults()
{
    StargateRingMenu ring;
    QCOMPARE(ring.ringThickness(), 64);
    QCOMPARE(ring.startAngle(), -90.0);
    QCOMPARE(ring.sweepAngle(), 360.0);
    QCOMPARE(ring.clockwise(), false);
    QCOMPARE(ring.ringColor(), QColor(QStringLiteral("#1c232a")));
    QCOMPARE(ring.hoverColor(), QColor(QStringLiteral("#3fc7ff")));
    QCOMPARE(ring.separatorColor(), QColor(QStringLiteral("#2b333c")));
    QCOMPARE(ring.textColor(), QColor(QStringLiteral("#d0d7de")));
    QCOMPARE(ring.borderColor(), QColor(0, 0, 0, 180));
    QCOMPARE(ring.borderWidth(), 1);
    QCOMPARE(ring.separatorWidth(), 2);
    QCOMPARE(ring.showSeparators(), true);
    QCOMPARE(ring.iconSize(), 24);
    QCOMPARE(ring.contentRadiusRatio(), 0.55);
    QCOMPARE(ring.textRadiusRatio(), 0.78);
    QCOMPARE(ring.textMaxWidth(), 120);
    QCOMPARE(ring.iconRotationMode(), StargateRingMenu::AlignToTangent);
    QCOMPARE(ring.textRotationMode(), StargateRingMenu::AlignToTangent);
    QCOMPARE(ring.shadowEnabled(), true);
    QCOMPARE(ring.shadowBlurRadius(), 32);
    QCOMPARE(ring.shadowOffset(), QPointF(0, 6));
    QCOMPARE(ring.shadowColor(), QColor(0, 0, 0, 160));
    QCOMPARE(ring.sizeHint(), QSize(300, 300));
    QCOMPARE(ring.minimumSizeHint(), QSize(140, 140));
    QCOMPARE(ring.focusPolicy(), Qt::NoFocus);
    // Without tracking, Qt sends move events only while a button is held, and hovering needs them
    // with no button down.
    QVERIFY(ring.hasMouseTracking());
    QVERIFY(ring.testAttribute(Qt::WA_Hover));
    QCOMPARE(ring.hoverIndex(), -1);
    QCOMPARE(ring.pressIndex(), -1);

    // The constructor has to install the effect itself, with the same numbers the shadow
    // properties report, because nothing has been written to them yet.
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(ring.graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->blurRadius(), 32.0);
    QCOMPARE(shadow->offset(), QPointF(0, 6));
    QCOMPARE(shadow->color(), QColor(0, 0, 0, 160));

    // Every property announces itself by its own name.
    const QMetaObject *meta = ring.metaObject();
    // Starting at propertyOffset() skips what QWidget and QObject declare, so the naming rule is
    // checked for the ring's own properties only.
    int own = 0;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i, ++own) {
        const QMetaProperty property = meta->property(i);
        QVERIFY(property.hasNotifySignal());
        QCOMPARE(property.notifySignal().name(), QByteArray(property.name()) + "Changed");
    }
    // Guards against an empty loop and against a property appearing unnoticed: adding one means
    // changing this number, and its default belongs in the checks above.
    QCOMPARE(own, 22);
}

// Separates three outcomes of a write: nothing happens, the appearance hook runs but the value
// ends where it was, or the hook runs and the new value is announced.
void tst_StargateRingMenu::propertyCorrections_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("before"); // written first, when valid
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("notified");
    QTest::addColumn<bool>("hooked"); // appearanceChanged()

    const QVariant none;
    QTest::newRow("thickness raised to 8")
        << QByteArray("ringThickness") << none << QVariant(3) << QVariant(8) << true << true;
    // Writing 3 first stores 8. The raw 5 then differs from 8, so the hook runs and corrects it,
    // but the result equals the old value and no change is announced.
    QTest::newRow("thickness corrected back to the stored 8")
        << QByteArray("ringThickness") << QVariant(3) << QVariant(5) << QVariant(8) << false << true;
    // 64 is already the default, so the write stops before the hook: neither signal is sent.
    QTest::newRow("thickness unchanged") << QByteArray("ringThickness") << none << QVariant(64) << QVariant(64) << false
                                         << false;
    // The 180 written first makes the corrected 360 a real change. The next row starts from the
    // default 360, so the same write of 400 sends no notification there.
    QTest::newRow("sweep above a turn") << QByteArray("sweepAngle") << QVariant(180.0) << QVariant(400.0)
                                        << QVariant(360.0) << true << true;
    QTest::newRow("sweep above a turn, a turn stored")
        << QByteArray("sweepAngle") << none << QVariant(400.0) << QVariant(360.0) << false << true;
    QTest::newRow("negative sweep") << QByteArray("sweepAngle") << none << QVariant(-5.0) << QVariant(0.0) << true
                                    << true;
    // The start angle has no limits to be corrected to, so any turn count is stored as given;
    // hitTest() covers a start beyond a turn.
    QTest::newRow("start angle as written")
        << QByteArray("startAngle") << none << QVariant(45.5) << QVariant(45.5) << true << true;
    QTest::newRow("negative border") << QByteArray("borderWidth") << none << QVariant(-3) << QVariant(0) << true
                                     << true;
    QTest::newRow("negative separator") << QByteArray("separatorWidth") << none << QVariant(-1) << QVariant(0) << true
                                        << true;
    QTest::newRow("icon below 8") << QByteArray("iconSize") << none << QVariant(2) << QVariant(8) << true << true;
    QTest::newRow("content ratio above 1")
        << QByteArray("contentRadiusRatio") << none << QVariant(1.5) << QVariant(1.0) << true << true;
    QTest::newRow("text ratio below 0") << QByteArray("textRadiusRatio") << none << QVariant(-0.2) << QVariant(0.0)
                                        << true << true;
    QTest::newRow("text width below 30") << QByteArray("textMaxWidth") << none << QVariant(10) << QVariant(30) << true
                                         << true;
    QTest::newRow("negative blur") << QByteArray("shadowBlurRadius") << none << QVariant(-4) << QVariant(0) << true
                                   << true;
    // QPointF compares with a relative tolerance of about 1e-12. The difference here is 1e-13
    // against a value of 6, so the offset counts as unchanged and the write has no effect.
    QTest::newRow("offset within Qt's tolerance")
        << QByteArray("shadowOffset") << none << QVariant(QPointF(0, 6.0000000000001)) << QVariant(QPointF(0, 6))
        << false << false;
    QTest::newRow("ring colour") << QByteArray("ringColor") << none << QVariant(QColor(Qt::red))
                                 << QVariant(QColor(Qt::red)) << true << true;
    // fromValue() keeps the enum's own type in the variant, so the value read back can be compared
    // with it directly.
    QTest::newRow("text rotation") << QByteArray("textRotationMode") << none
                                   << QVariant::fromValue(StargateRingMenu::KeepUpright)
                                   << QVariant::fromValue(StargateRingMenu::KeepUpright) << true << true;
}

void tst_StargateRingMenu::propertyCorrections()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, before);
    QFETCH(QVariant, written);
    QFETCH(QVariant, stored);
    QFETCH(bool, notified);
    QFETCH(bool, hooked);

    StargateRingMenu ring;
    // Writing through the meta-object takes the same route as style sheets and setProperty(), and
    // lets one test body serve properties of different types.
    const QMetaProperty meta = ring.metaObject()->property(ring.metaObject()->indexOfProperty(property));
    if (before.isValid())
        QVERIFY(meta.write(&ring, before));
    // Both spies are created after the preparatory write, so its signals are not counted.
    QSignalSpy notify(&ring, meta.notifySignal());
    QSignalSpy appearance(&ring, &StargateRingMenu::appearanceChanged);
    QVERIFY(meta.write(&ring, written));
    QCOMPARE(meta.read(&ring), stored);
    // An exact count also catches a correction that announces itself a second time.
    QCOMPARE(notify.count(), notified ? 1 : 0);
    QCOMPARE(appearance.count(), hooked ? 1 : 0);
}

namespace {

// Records the value the ring holds when the virtual hook is entered, which no signal shows, since
// the base class corrects it inside that hook.
class HookedRing : public StargateRingMenu
{
public:
    // Not owned, and used by the hook without a null check, so it must be set before the thickness
    // is first changed.
    QStringList *log = nullptr;

protected:
    void onRingThicknessChanged() override
    {
        log->append(QStringLiteral("hook %1").arg(ringThickness()));
        // The base implementation does the correction and sends appearanceChanged(). Without this
        // call the log would lack "appearance" and the value would stay raw.
        StargateRingMenu::onRingThicknessChanged();
    }
};

} // namespace

// All three stages write to one log, so their order is tested as well as their values. Writing 2
// logs "hook 2", then the appearance signal from within the hook, and last the notification, by
// which time the ring holds 8.
void tst_StargateRingMenu::hookRunsBeforeTheNotification()
{
    QStringList log;
    HookedRing ring;
    ring.log = &log;
    connect(&ring, &StargateRingMenu::appearanceChanged, &ring, [&] { log << QStringLiteral("appearance"); });
    connect(&ring, &StargateRingMenu::ringThicknessChanged, &ring,
            [&] { log << QStringLiteral("notify %1").arg(ring.ringThickness()); });
    ring.setProperty("ringThickness", 2);
    // The hook sees the raw value and corrects it before anyone is told.
    QCOMPARE(log, QStringList({"hook 2", "appearance", "notify 8"}));
}

// Follows the effect object through its life: switching the shadow off destroys it, switching it
// on creates another from the stored properties, and later writes reach that live object.
void tst_StargateRingMenu::shadowComesBackFresh()
{
    StargateRingMenu ring;
    QPointer<QGraphicsEffect> first = ring.graphicsEffect();
    QVERIFY(first);
    ring.setShadowEnabled(false);
    QVERIFY(!ring.graphicsEffect());
    // The QPointer turning null shows that the effect was deleted and not merely detached. A
    // pointer kept from before the switch is therefore no longer usable.
    QVERIFY(!first);

    // With no effect in place these writes can only be stored; the new effect has to pick them up
    // when it is created.
    ring.setShadowBlurRadius(10);
    ring.setShadowOffset(QPointF(3, -2));
    ring.setShadowColor(QColor(10, 20, 30, 40));
    ring.setShadowEnabled(true);
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(ring.graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->blurRadius(), 10.0);
    QCOMPARE(shadow->offset(), QPointF(3, -2));
    QCOMPARE(shadow->color(), QColor(10, 20, 30, 40));

    // The live shadow follows its three properties.
    ring.setShadowBlurRadius(-5);
    ring.setShadowOffset(QPointF(1, 1));
    ring.setShadowColor(Qt::blue);
    // Read through the pointer obtained earlier, so the writes must change the effect in place and
    // not replace it. The blur of -5 arrives corrected to 0.
    QCOMPARE(shadow->blurRadius(), 0.0);
    QCOMPARE(shadow->offset(), QPointF(1, 1));
    QCOMPARE(shadow->color(), QColor(Qt::blue));
}

// Covers both ways to add an item, from parts or from an existing action, and the rules for who
// owns the action and how it gets its object name.
void tst_StargateRingMenu::ringActions()
{
    StargateRingMenu ring;
    QSignalSpy appearance(&ring, &StargateRingMenu::appearanceChanged);
    ring.addRingAction(QIcon(), QStringLiteral("Stow"), QStringLiteral("ActionStow"));
    ring.addRingAction(QIcon(), QString(), QVariant());
    // One appearance signal for each item added, the spacer included.
    QCOMPARE(appearance.count(), 2);
    QCOMPARE(ring.count(), 2);
    QCOMPARE(ring.action(0)->objectName(), QStringLiteral("ActionStow"));
    QCOMPARE(ring.action(0)->text(), QStringLiteral("Stow"));
    QCOMPARE(ring.action(0)->data(), QVariant(QStringLiteral("ActionStow")));
    QCOMPARE(ring.action(0)->parent(), &ring);
    QCOMPARE(ring.item(0).text, QStringLiteral("Stow"));
    // A spacer: nothing to show, no name.
    QCOMPARE(ring.action(1)->objectName(), QString());
    QCOMPARE(ring.item(1).text, QString());
    QVERIFY(ring.item(1).icon.isNull());

    // An action of its own: parentless ones become the ring's and are named
    // after their data; named ones and owned ones keep name and owner.
    QAction free(QStringLiteral("Free"));
    free.setData(7);
    QObject owner;
    // Has a parent and a name, so the ring may change neither. The name must win over the data,
    // which is why the data differs from it. `owner` is destroyed before the ring, so this action
    // goes while the ring still holds its item.
    auto *owned = new QAction(QStringLiteral("Owned"), &owner);
    owned->setObjectName(QStringLiteral("kept"));
    owned->setData(QStringLiteral("ignored"));
    // Created without a parent and never deleted here, because adding it hands ownership to the
    // ring.
    auto *orphan = new QAction(QStringLiteral("Orphan"));
    orphan->setData(QStringLiteral("ActionPilot"));
    ring.addRingAction(owned);
    ring.addRingAction(orphan);
    // A null action is ignored: both counts below stay at 4, two items from the parts and two from
    // the actions.
    ring.addRingAction(nullptr);
    QCOMPARE(ring.count(), 4);
    QCOMPARE(appearance.count(), 4);
    QCOMPARE(owned->parent(), &owner);
    QCOMPARE(owned->objectName(), QStringLiteral("kept"));
    QCOMPARE(orphan->parent(), &ring);
    QCOMPARE(orphan->objectName(), QStringLiteral("ActionPilot"));
    QCOMPARE(ring.item(3).data, QVariant(QStringLiteral("ActionPilot")));
}

// An item holds copies of its action's text, icon and enabled state. The ring has to refresh them
// when the action changes, and only in the items that belong to that action.
void tst_StargateRingMenu::actionChangesAreCopied()
{
    StargateRingMenu ring;
    ring.addRingAction(QIcon(), QStringLiteral("A"), QStringLiteral("a"));
    auto *second = new QAction(QStringLiteral("B"));
    ring.addRingAction(second);
    ring.addRingAction(second); // the same action twice: both items follow it
    QSignalSpy appearance(&ring, &StargateRingMenu::appearanceChanged);

    second->setText(QStringLiteral("B2"));
    QCOMPARE(ring.item(1).text, QStringLiteral("B2"));
    QCOMPARE(ring.item(2).text, QStringLiteral("B2"));
    QCOMPARE(ring.item(0).text, QStringLiteral("A"));
    // A lower bound only, since two items follow this action and the number of repaint requests
    // for one change is not part of the contract.
    QVERIFY(appearance.count() >= 1);

    second->setEnabled(false);
    QVERIFY(!ring.item(1).enabled);
    QVERIFY(!ring.isItemEnabled(1));
    QVERIFY(ring.isItemEnabled(0));

    // An icon needs a real pixmap behind it, or isNull() would stay true whether or not the copy
    // was made.
    QPixmap red(16, 16);
    red.fill(Qt::red);
    ring.action(0)->setIcon(QIcon(red));
    QVERIFY(!ring.item(0).icon.isNull());
}

// Follows one click through its stages: the press remembers the item, the release on the same item
// sends itemClicked and triggers the action, and the ring passes that on as actionTriggered with
// index and action.
void tst_StargateRingMenu::clickTriggersTheAction()
{
    RingWindow w;
    QVERIFY(w.show());
    QSignalSpy clicked(w.ring, &StargateRingMenu::itemClicked);
    QSignalSpy triggered(w.ring, &StargateRingMenu::actionTriggered);
    QSignalSpy actionSpy(w.ring->action(2), &QAction::triggered);

    QTest::mousePress(w.ring, Qt::LeftButton, {}, RingWindow::middleOf(2, 4));
    QCOMPARE(w.ring->pressIndex(), 2);
    QTest::mouseRelease(w.ring, Qt::LeftButton, {}, RingWindow::middleOf(2, 4));
    // The remembered press is cleared by the release, so that a later release cannot complete an
    // old click.
    QCOMPARE(w.ring->pressIndex(), -1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), 2);
    QCOMPARE(actionSpy.count(), 1);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(triggered.first().at(0).toInt(), 2);
    QCOMPARE(triggered.first().at(1).value<QAction *>(), w.ring->action(2));
}

void tst_StargateRingMenu::clickNeedsPressAndReleaseOnOneItem_data()
{
    // The button travels as an int and is cast back in the test, which spares registering the enum
    // as a metatype.
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("pressIndex");

    QTest::newRow("released on another item")
        << int(Qt::LeftButton) << RingWindow::middleOf(0, 4) << RingWindow::middleOf(1, 4) << 0;
    // The centre of the ring is no item, so the release gives -1 and does not match the pressed 0.
    QTest::newRow("released in the hole") << int(Qt::LeftButton) << RingWindow::middleOf(0, 4) << QPoint(150, 150) << 0;
    // Press and release agree here, both being -1, which must not pass for a click on one item.
    QTest::newRow("pressed in the hole") << int(Qt::LeftButton) << QPoint(150, 150) << QPoint(150, 150) << -1;
    QTest::newRow("right button") << int(Qt::RightButton) << RingWindow::middleOf(0, 4) << RingWindow::middleOf(0, 4)
                                  << -1;
}

// Besides the missing signals it checks that the press index falls back to -1 after the release,
// whichever way the click failed.
void tst_StargateRingMenu::clickNeedsPressAndReleaseOnOneItem()
{
    QFETCH(int, button);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, pressIndex);

    RingWindow w;
    QVERIFY(w.show());
    QSignalSpy clicked(w.ring, &StargateRingMenu::itemClicked);
    QSignalSpy triggered(w.ring, &StargateRingMenu::actionTriggered);
    QTest::mousePress(w.ring, Qt::MouseButton(button), {}, press);
    QCOMPARE(w.ring->pressIndex(), pressIndex);
    QTest::mouseRelease(w.ring, Qt::MouseButton(button), {}, release);
    QCOMPARE(w.ring->pressIndex(), -1);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(triggered.count(), 0);
}

void tst_StargateRingMenu::disabledAndDestroyedActions()
{
    RingWindow w;
    QVERIFY(w.show());
    w.ring->action(1)->setEnabled(false);
    QSignalSpy disabledTriggered(w.ring->action(1), &QAction::triggered);
    // Items outlive their actions, so the indices of the others do not shift and item 3 can still
    // be addressed below.
    delete w.ring->action(3);
    QSignalSpy clicked(w.ring, &StargateRingMenu::itemClicked);
    QSignalSpy triggered(w.ring, &StargateRingMenu::actionTriggered);
    QSignalSpy hovered(w.ring, &StargateRingMenu::actionHovered);

    // Clicking a disabled action only says which item was clicked.
    QTest::mouseClick(w.ring, Qt::LeftButton, {}, RingWindow::middleOf(1, 4));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(disabledTriggered.count(), 0);
    QCOMPARE(triggered.count(), 0);

    // A destroyed action's item keeps its copy: it still hovers and clicks.
    QCOMPARE(w.ring->item(3).text, QStringLiteral("Item 3"));
    // The click on item 1 may already have caused hover signals, so the count is compared with
    // this baseline and not with zero.
    const int actionsHovered = hovered.count();
    QTest::mouseMove(w.ring, RingWindow::middleOf(3, 4));
    QTRY_COMPARE(w.ring->hoverIndex(), 3);
    // The hover index did move to 3, but with no action left there is nothing to announce through
    // actionHovered.
    QCOMPARE(hovered.count(), actionsHovered);
    QTest::mouseClick(w.ring, Qt::LeftButton, {}, RingWindow::middleOf(3, 4));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.last().first().toInt(), 3);
    QCOMPARE(triggered.count(), 0);
}

// A click may close and destroy the menu from within its own signal. After sending itemClicked the
// ring must check that it still exists before it touches its members or triggers an action.
void tst_StargateRingMenu::receiverMayDeleteTheRing()
{
    auto w = std::make_unique<RingWindow>();
    QVERIFY(w->show());
    QPointer<StargateRingMenu> ring = w->ring;
    // A direct connection runs the deletion inside the signal, while the ring's release handler is
    // still on the call stack; a queued one would miss the case under test.
    connect(
        ring, &StargateRingMenu::itemClicked, ring, [&ring] { delete ring; }, Qt::DirectConnection);
    QTest::mouseClick(ring, Qt::LeftButton, {}, RingWindow::middleOf(0, 4));
    // Deleting the ring also removed it from its parent's children, so the window does not delete
    // it again when `w` goes out of scope.
    QVERIFY(!ring);
}

// The counts build on each other: itemHovered goes to 1 on item 2, to 2 in the hole, to 3 on item
// 0, and stays there when the pointer leaves the ring.
void tst_StargateRingMenu::hoverAndLeave()
{
    RingWindow w;
    QVERIFY(w.show());
    QSignalSpy itemHovered(w.ring, &StargateRingMenu::itemHovered);
    QSignalSpy actionHovered(w.ring, &StargateRingMenu::actionHovered);

    QTest::mouseMove(w.ring, RingWindow::middleOf(2, 4));
    QTRY_COMPARE(w.ring->hoverIndex(), 2);
    QCOMPARE(itemHovered.count(), 1);
    QCOMPARE(itemHovered.last().first().toInt(), 2);
    QCOMPARE(actionHovered.count(), 1);
    QCOMPARE(actionHovered.last().at(1).value<QAction *>(), w.ring->action(2));

    // Moving within the item says nothing new.
    QTest::mouseMove(w.ring, RingWindow::middleOf(2, 4, 100));
    // Radius 100 is still within the band of 85 to 149 and the angle is the same, so the index
    // stays 2 and no signal is due.
    QCOMPARE(itemHovered.count(), 1);

    // Into the hole: -1 is announced, with no action.
    QTest::mouseMove(w.ring, QPoint(150, 150));
    QTRY_COMPARE(w.ring->hoverIndex(), -1);
    QCOMPARE(itemHovered.count(), 2);
    QCOMPARE(itemHovered.last().first().toInt(), -1);
    QCOMPARE(actionHovered.count(), 1);

    // Leaving the widget clears the hover silently.
    QTest::mouseMove(w.ring, RingWindow::middleOf(0, 4));
    QTRY_COMPARE(w.ring->hoverIndex(), 0);
    QCOMPARE(itemHovered.count(), 3);
    // The ring starts at (50, 50) in the window, so (10, 10) is outside the widget itself and
    // causes a leave event, unlike the hole before.
    QTest::mouseMove(&w.window, QPoint(10, 10));
    QTRY_COMPARE(w.ring->hoverIndex(), -1);
    QCOMPARE(itemHovered.count(), 3);
}

void tst_StargateRingMenu::paintsHoverAndDimming()
{
    RingWindow w;
    QVERIFY(w.show());
    w.ring->action(1)->setEnabled(false);
    QTest::mouseMove(w.ring, RingWindow::middleOf(2, 4));
    QTRY_COMPARE(w.ring->hoverIndex(), 2);

    // The three states are read from one picture, so they can be compared with each other without
    // a repaint in between.
    const QImage image = w.window.grab().toImage();
    const auto at = [&](int index) {
        return image.pixelColor(w.ring->mapTo(&w.window, RingWindow::middleOf(index, 4)));
    };
    const QColor normal = at(0);
    const QColor dimmed = at(1);
    const QColor hovered = at(2);
    // The default ring is a dark slate; the hovered segment is sky blue.
    QVERIFY2(normal.blue() < 80 && normal.red() < 60, qPrintable(normal.name()));
    // Bounds leave some room around the default hover colour #3fc7ff, which is red 63, green 199
    // and blue 255.
    QVERIFY2(hovered.blue() > 200 && hovered.green() > 150 && hovered.red() < 130, qPrintable(hovered.name()));
    // A disabled item lets the white window show through.
    QVERIFY2(dimmed.lightness() > normal.lightness() + 60, qPrintable(dimmed.name()));
}

void tst_StargateRingMenu::paintsSeparators_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("red");
    QTest::newRow("four items") << 4 << true << true;
    QTest::newRow("switched off") << 4 << false << false;
    // A single item fills the whole ring and has no neighbour to be separated from.
    QTest::newRow("one item has none") << 1 << true << false;
}

void tst_StargateRingMenu::paintsSeparators()
{
    QFETCH(int, items);
    QFETCH(bool, show);
    QFETCH(bool, red);

    RingWindow w(items);
    w.ring->setSeparatorColor(Qt::red);
    // Wide enough that the sampled pixel lies fully inside the line and is not mixed with the
    // segment colour at a smoothed edge.
    w.ring->setSeparatorWidth(4);
    w.ring->setShowSeparators(show);
    QVERIFY(w.show());
    // With four items one boundary lies straight to the right of the centre;
    // sample it clear of the labels.
    const QColor boundary = w.pixel(QPoint(150 + 95, 150));
    // Without a separator the pixel shows the dark ring colour, whose red part is far below 200,
    // so the test tells the two cases apart in both directions.
    const bool isRed = boundary.red() > 200 && boundary.green() < 60 && boundary.blue() < 60;
    QVERIFY2(isRed == red, qPrintable(boundary.name()));
}

void tst_StargateRingMenu::paintsLabelsNotSpacers()
{
    // Two items of the upper half: a labelled one on the right, a spacer on
    // the left, the labels in pure green.
    RingWindow w(0);
    // Two items share 180 degrees from the right: the first covers 0 to 90, the upper right
    // quarter, and the second 90 to 180, the upper left.
    w.ring->setStartAngle(0);
    w.ring->setSweepAngle(180);
    w.ring->setTextColor(Qt::green);
    w.ring->addRingAction(QIcon(), QStringLiteral("WWWW"), QStringLiteral("Wide"));
    w.ring->addRingAction(QIcon(), QString(), QVariant());
    QVERIFY(w.show());

    const QImage image = w.ring->grab().toImage();
    int right = 0;
    int left = 0;
    // Only the rows above the centre are scanned, where both items lie; x = 150 then divides the
    // label's side from the spacer's.
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 300; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Accepts nearly pure green only, which leaves out the faint edge pixels of the
            // letters and the ring's own dark colours.
            if (c.green() > 200 && c.red() < 100 && c.blue() < 100)
                ++(x > 150 ? right : left);
        }
    }
    // The number of green pixels depends on the font, so only a clear presence is asked for. The
    // spacer's side must have none at all.
    QVERIFY2(right > 20, qPrintable(QString::number(right)));
    QCOMPARE(left, 0);
}

void tst_StargateRingMenu::paintsNothing_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<double>("sweep");

    QTest::newRow("no items") << 0 << 360.0;
    // With four items this leaves 0.025 degrees each, too little to draw.
    QTest::newRow("sweep of 0.1 degree") << 4 << 0.1;
    // A style sheet or a script may write 0 / 0: the ring draws nothing
    // rather than arcs through undefined points.
    QTest::newRow("sweep not a number") << 4 << qQNaN();
}

void tst_StargateRingMenu::paintsNothing()
{
    QFETCH(int, items);
    QFETCH(double, sweep);

    RingWindow w(items);
    w.ring->setSweepAngle(sweep);
    QVERIFY(w.show());
    const QImage image = w.window.grab().toImage();
    // The first four points are 100 px from the centre, inside the band. The last is 148 px away,
    // just within the outer radius of 149, and would show a rim or border that was still drawn.
    for (const QPoint &p : {QPoint(150, 50), QPoint(150, 250), QPoint(50, 150), QPoint(250, 150), QPoint(2, 150)})
        QCOMPARE(image.pixelColor(w.ring->mapTo(&w.window, p)), QColor(Qt::white));
}

// Two things must work together: the style's own background behind the ring, and its `qproperty-`
// entries, which Qt writes through the property system when the widget is polished. That happens
// by the time it is shown, so the values are read after show().
void tst_StargateRingMenu::styleSheetBackground()
{
    RingWindow w;
    w.ring->setStyleSheet(
        QStringLiteral("StargateRingMenu { background: rgb(0, 255, 0); "
                       "qproperty-ringColor: rgb(200, 0, 0); qproperty-ringThickness: 3; }"));
    QVERIFY(w.show());
    // The corner lies outside the disc: only the style's background is there.
    QCOMPARE(w.pixel(QPoint(5, 5)), QColor(0, 255, 0));
    // Style sheets write the appearance through the same corrections.
    QCOMPARE(w.ring->ringColor(), QColor(200, 0, 0));
    // The 3 from the style sheet was raised to the minimum, as for any other write.
    QCOMPARE(w.ring->ringThickness(), 8);
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_StargateRingMenu)
#include "tst_stargateringmenu.moc"
