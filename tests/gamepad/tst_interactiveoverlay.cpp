/*
 * Drives InteractiveOverlay in a shown window as an operator would, through context menus, clicks,
 * drags and action choices, and then checks the bindings it keeps. Each binding ties a pastille,
 * its action box and a line to an input key, and stores positions as fractions of the content
 * rectangle. init() builds a new window and overlay before each test or data row; cleanup()
 * destroys them and clears the prompt handler. Menu entries are picked by their exact French text,
 * so a changed label fails these tests.
 */
#include "overlaytestkit.h"

#include <gamepad/actions/actiontoolbox.h>
#include <gamepad/overlay/interactiveoverlay.h>
#include <gamepad/overlay/toucharea.h>

#include <screenshotpath.h>

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace OverlayTestKit;

namespace {

// A gamepad's outline with its two sticks and four buttons, the picture an
// operator places pastilles on.
QPixmap gamepadPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(QColor(236, 239, 244));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes are placed and sized as fractions of the picture, so the 200 x 200 and 400 x 400
    // versions in contentRectangle() show the same drawing at two scales.
    const double w = size.width();
    const double h = size.height();
    painter.setPen(QPen(QColor(60, 64, 72), 4));
    painter.setBrush(QColor(92, 98, 110));
    painter.drawRoundedRect(QRectF(w * 0.1, h * 0.25, w * 0.8, h * 0.5), h * 0.2, h * 0.2);
    painter.setBrush(QColor(40, 44, 52));
    painter.drawEllipse(QPointF(w * 0.3, h * 0.55), h * 0.09, h * 0.09);
    painter.drawEllipse(QPointF(w * 0.6, h * 0.6), h * 0.09, h * 0.09);
    const QColor buttons[] = {QColor(52, 199, 89), QColor(255, 59, 48), QColor(0, 122, 255), QColor(255, 204, 0)};
    const QPointF centre(w * 0.75, h * 0.42);
    // Fractions of width and height around the centre. At 200 x 200 the centre is (150, 84), the
    // first button lies 14 pixels below it at (150, 98), and each button has a radius of 7.
    const QPointF offsets[] = {{0, 0.07}, {0.05, 0}, {-0.05, 0}, {0, -0.07}};
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(buttons[i]);
        painter.drawEllipse(centre + QPointF(offsets[i].x() * w, offsets[i].y() * h), h * 0.035, h * 0.035);
    }
    return picture;
}

} // namespace

class tst_InteractiveOverlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void placingFromTheMenu();
    void menuEntries_data();
    void menuEntries();
    void clickReportsOnlyInNormalMode();
    void modeLocksNodes();
    void movingAndResizingKeepFractions();
    void contentRectangle_data();
    void contentRectangle();
    void listeningHandOver();
    void completeListening_data();
    void completeListening();
    void completeListeningWithoutListener();
    void activeHandOver();
    void deletingTheHolders();
    void renamingThroughTheSeam();
    void titlesKeptInStep();
    void untitledNodeFollowsItsAction();
    void catalogue();
    void firstToolboxSettings();
    void modeIsAMetaType();
    void screenshots();

private:
    // Owns the overlay as its parent; resetting it destroys both.
    std::unique_ptr<QWidget> m_window;
    // Turns null with the window, so it never dangles between tests.
    QPointer<InteractiveOverlay> m_overlay;
};

void tst_InteractiveOverlay::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(800, 600);
    m_overlay = new InteractiveOverlay(m_window.get());
    m_overlay->setGeometry(0, 0, 800, 600);
    m_window->show();
    // Visibility checks, mouse input and popups need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_InteractiveOverlay::cleanup()
{
    m_window.reset();
    // Takes back the answers a test may have installed, so they cannot reply to prompts of the
    // next one.
    OverlayPrompts::setHandler({});
}

void tst_InteractiveOverlay::placingFromTheMenu()
{
    QSignalSpy dirty(m_overlay, &InteractiveOverlay::dirty);
    QStringList offered;
    QVERIFY(chooseFromMenu(m_overlay, QPoint(200, 150), QStringLiteral("Ajouter une pastille ici"), &offered));
    QCOMPARE(offered, QStringList {QStringLiteral("Ajouter une pastille ici")});
    QVERIFY(dirty.count() >= 1);
    QVERIFY(chooseFromMenu(m_overlay, QPoint(420, 330), QStringLiteral("Ajouter une pastille ici")));

    const QList<PastilleBinding> &bindings = m_overlay->bindings();
    QCOMPARE(bindings.size(), 2);
    const QPoint clicks[] = {{200, 150}, {420, 330}};
    for (int i = 0; i < 2; ++i) {
        const PastilleBinding &node = bindings.at(i);
        // Titles count from 1 and keys from 0: the first node is "Bouton 1" on "joy_0".
        QCOMPARE(node.pastille->title(), QStringLiteral("Bouton %1").arg(i + 1));
        QCOMPARE(node.stringKey, QStringLiteral("joy_%1").arg(i));
        QVERIFY(node.isJoy);
        QCOMPARE(node.deviceType, QStringLiteral("gamepade"));
        QCOMPARE(node.deviceId, 0);
        QCOMPARE(node.packetId, 1);
        QVERIFY(node.autoTitle);
        // The pastille is 56 pixels wide and centred on the click. QRect::center() rounds down for
        // even sizes: a click at (200, 150) puts the corner at (172, 122) and center() at (199,
        // 149), hence the added pixel.
        QCOMPARE(node.pastille->geometry().center() + QPoint(1, 1), clicks[i]);
        // The box starts at a fixed offset from the pastille's corner: (292, 142) for the first
        // node.
        QCOMPARE(node.box->pos(), node.pastille->pos() + QPoint(120, 20));
        QVERIFY(node.pastille->isVisible());
        QVERIFY(node.box->isVisible());
        QVERIFY(node.lineId > 0);
        // Stored as fractions of the 800 x 600 overlay, since there is no picture: x is 172 / 800
        // = 0.215 and the width 56 / 800 = 0.07 for the first node.
        QCOMPARE(node.pastilleRect,
                 QRectF(node.pastille->x() / 800.0, node.pastille->y() / 600.0, 56 / 800.0, 56 / 600.0));
    }
}

void tst_InteractiveOverlay::menuEntries_data()
{
    QTest::addColumn<InteractiveOverlay::Mode>("mode");
    QTest::addColumn<bool>("onPastille");
    QTest::addColumn<QStringList>("entries");
    const QStringList normal {QStringLiteral("Ajouter une pastille ici"), QStringLiteral("Charger fonctions (ref)..."),
                              QStringLiteral("Exporter mapping JSON...")};
    // Edit mode offers only placing; loading functions and exporting the mapping appear in normal
    // mode.
    QTest::newRow("edit") << InteractiveOverlay::Edit << false
                          << QStringList {QStringLiteral("Ajouter une pastille ici")};
    QTest::newRow("normal") << InteractiveOverlay::Normal << false << normal;
    // A fixed pastille leaves the right click to the overlay.
    QTest::newRow("normal, on a pastille") << InteractiveOverlay::Normal << true << normal;
}

void tst_InteractiveOverlay::menuEntries()
{
    QFETCH(InteractiveOverlay::Mode, mode);
    QFETCH(bool, onPastille);
    QFETCH(QStringList, entries);
    m_overlay->addPastille(QPoint(300, 300), QStringLiteral("joy_0"));
    m_overlay->setMode(mode);
    TouchArea *pastille = m_overlay->bindings().first().pastille;

    // No entry is named in the calls below: they only collect what the menu offers, and the
    // binding count at the end shows that nothing was placed.
    QStringList offered;
    if (onPastille)
        chooseFromMenu(pastille, QPoint(28, 28), QString(), &offered);
    else
        chooseFromMenu(m_overlay, QPoint(50, 50), QString(), &offered);
    QCOMPARE(offered, entries);
    QCOMPARE(m_overlay->bindings().size(), 1);
}

void tst_InteractiveOverlay::clickReportsOnlyInNormalMode()
{
    m_overlay->addPastille(QPoint(300, 300), QStringLiteral("but_2"));
    TouchArea *pastille = m_overlay->bindings().first().pastille;
    QSignalSpy activated(m_overlay, &InteractiveOverlay::pastilleActivated);

    // In edit mode a click serves placing and moving, so it must not be reported as an activation.
    click(pastille, QPoint(20, 20));
    QCOMPARE(activated.count(), 0);

    m_overlay->setMode(InteractiveOverlay::Normal);
    click(pastille, QPoint(20, 20));
    QCOMPARE(activated.count(), 1);
    // The signal carries the pastille's id and the key it was placed with.
    QCOMPARE(activated.at(0).at(0).toUuid(), pastille->id());
    QCOMPARE(activated.at(0).at(1).toString(), QStringLiteral("but_2"));
}

void tst_InteractiveOverlay::modeLocksNodes()
{
    m_overlay->addPastille(QPoint(300, 300), QString());
    // A copy, whose widget pointers stay good as long as the node exists.
    const PastilleBinding node = m_overlay->bindings().first();
    QSignalSpy dirty(m_overlay, &InteractiveOverlay::dirty);

    m_overlay->setMode(InteractiveOverlay::Normal);
    // Setting the mode it already has must be harmless. Neither mode change may count as an edit,
    // as the dirty count below confirms.
    m_overlay->setMode(InteractiveOverlay::Normal);
    QCOMPARE(m_overlay->mode(), InteractiveOverlay::Normal);
    QVERIFY(!node.pastille->isEditable());
    const QPoint pastilleAt = node.pastille->pos();
    const QPoint boxAt = node.box->pos();
    // drag() takes the start point, the step and the number of steps. Four steps of (10, 5) would
    // move a widget by (40, 20), as they do with the box once edit mode is back.
    drag(node.pastille, QPoint(20, 20), QPoint(10, 5), 4);
    drag(node.box, QPoint(10, 10), QPoint(10, 5), 4);
    QCOMPARE(node.pastille->pos(), pastilleAt);
    QCOMPARE(node.box->pos(), boxAt);
    QCOMPARE(dirty.count(), 0);

    m_overlay->setMode(InteractiveOverlay::Edit);
    QVERIFY(node.pastille->isEditable());
    drag(node.box, QPoint(10, 10), QPoint(10, 5), 4);
    QCOMPARE(node.box->pos(), boxAt + QPoint(40, 20));
}

void tst_InteractiveOverlay::movingAndResizingKeepFractions()
{
    m_overlay->addPastille(QPoint(100, 100), QString());
    // The pointers in this copy stay usable, but its fractions are those of this moment; the
    // stored binding is read again after the drags.
    const PastilleBinding node = m_overlay->bindings().first();
    QSignalSpy dirty(m_overlay, &InteractiveOverlay::dirty);

    drag(node.pastille, QPoint(20, 20), QPoint(25, 10), 4);
    // Placed at (100, 100), the corner is at (72, 72); four steps of (25, 10) add (100, 40).
    QCOMPARE(node.pastille->pos(), QPoint(172, 112));
    // One signal for each mouse step, not one for the whole drag.
    QCOMPARE(dirty.count(), 4);
    // The resize grip, in the corner.
    drag(node.pastille, QPoint(50, 50), QPoint(6, 6), 4);
    // Four steps of 6 pixels add 24 to the original 56.
    QCOMPARE(node.pastille->size(), QSize(80, 80));
    drag(node.box, QPoint(10, 10), QPoint(-20, 30), 3);
    // The box kept its place while the pastille moved: it still starts at (192, 92), and three
    // steps of (-20, 30) bring it to (132, 182).
    QCOMPARE(node.box->pos(), QPoint(132, 182));

    const PastilleBinding &stored = m_overlay->bindings().first();
    QCOMPARE(stored.pastilleRect, QRectF(172 / 800.0, 112 / 600.0, 80 / 800.0, 80 / 600.0));
    QCOMPARE(stored.boxRect.topLeft(), QPointF(132 / 800.0, 182 / 600.0));

    // Without a picture the whole widget is the content: twice its size puts
    // every node twice as far and makes it twice as big.
    const QSize boxSize = node.box->size();
    m_overlay->resize(1600, 1200);
    QCOMPARE(node.pastille->geometry(), QRect(344, 224, 160, 160));
    QCOMPARE(node.box->pos(), QPoint(264, 364));
    QCOMPARE(node.box->width(), boxSize.width() * 2);

    // Never smaller than a pixel.
    m_overlay->resize(4, 4);
    // At this size the width would be 80 / 800 * 4 = 0.4 pixels and would round to nothing.
    QVERIFY(node.pastille->width() >= 1 && node.pastille->height() >= 1);
    m_overlay->resize(800, 600);
    // The exact return shows that geometry is derived from the stored fractions and that resizing
    // does not write back to them. Otherwise the rounding at 4 x 4 would have lost the position
    // for good.
    QCOMPARE(node.pastille->geometry(), QRect(172, 112, 80, 80));
}

void tst_InteractiveOverlay::contentRectangle_data()
{
    // A 200 x 200 picture in a 400 x 300 overlay.
    QTest::addColumn<OverlayLines::BackgroundScaleMode>("mode");
    QTest::addColumn<QRect>("content");
    QTest::newRow("stretch") << OverlayLines::Stretch << QRect(0, 0, 400, 300);
    // The smaller factor, 300 / 200 = 1.5, makes the picture 300 x 300 and leaves 50 pixels on
    // each side.
    QTest::newRow("contain") << OverlayLines::Contain << QRect(50, 0, 300, 300);
    // The larger factor, 400 / 200 = 2, makes it 400 x 400, so 50 pixels are cut off above and
    // below and the top is negative.
    QTest::newRow("cover") << OverlayLines::Cover << QRect(0, -50, 400, 400);
    // Not scaled, only centred: (400 - 200) / 2 = 100 and (300 - 200) / 2 = 50.
    QTest::newRow("center") << OverlayLines::Center << QRect(100, 50, 200, 200);
}

void tst_InteractiveOverlay::contentRectangle()
{
    QFETCH(OverlayLines::BackgroundScaleMode, mode);
    QFETCH(QRect, content);
    m_overlay->resize(400, 300);
    m_overlay->setBackgroundPixmap(gamepadPicture(QSize(200, 200)));
    m_overlay->setBackgroundScaleMode(mode);
    m_overlay->addPastille(QPoint(200, 150), QString());
    const PastilleBinding node = m_overlay->bindings().first();

    const QRect placed = node.pastille->geometry();
    // Fractions count from the content's corner, not the widget's. The pastille's corner is at
    // (172, 122) in every mode, which gives x = (172 - 50) / 300 = 0.407 for "contain" and 172 /
    // 400 = 0.43 for "cover".
    const QRectF expected((placed.x() - content.x()) / double(content.width()),
                          (placed.y() - content.y()) / double(content.height()),
                          placed.width() / double(content.width()), placed.height() / double(content.height()));
    QCOMPARE(m_overlay->bindings().first().pastilleRect, expected);

    // A picture twice as large over the same place: the node stays on the
    // same spot of the picture, in every mode.
    m_overlay->setBackgroundPixmap(gamepadPicture(QSize(400, 400)));
    // Picture and overlay both double, so the content rectangle doubles in "center" mode too,
    // where the picture's own size counts.
    m_overlay->resize(800, 600);
    const QRect bigger = node.pastille->geometry();
    // The new picture changed the content rectangle before the overlay was resized; the fractions
    // must have come through both steps untouched.
    QCOMPARE(m_overlay->bindings().first().pastilleRect, expected);
    // One pixel is allowed for rounding fractions to whole pixels.
    QVERIFY2(qAbs(bigger.x() - placed.x() * 2) <= 1 && qAbs(bigger.y() - placed.y() * 2) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(bigger.x()).arg(bigger.y())));
    QVERIFY(qAbs(bigger.width() - placed.width() * 2) <= 1);
}

void tst_InteractiveOverlay::listeningHandOver()
{
    m_overlay->addPastille(QPoint(100, 100), QString());
    m_overlay->addPastille(QPoint(300, 100), QString());
    TouchArea *first = m_overlay->bindings().at(0).pastille;
    TouchArea *second = m_overlay->bindings().at(1).pastille;
    QSignalSpy dirty(m_overlay, &InteractiveOverlay::dirty);

    QVERIFY(chooseFromMenu(first, QPoint(28, 28), QStringLiteral("Écouter un nom (vert)")));
    QCOMPARE(first->state(), TouchArea::Listening);
    QCOMPARE(m_overlay->listeningPastille(), first);
    QVERIFY(dirty.count() >= 1);

    QVERIFY(chooseFromMenu(second, QPoint(28, 28), QStringLiteral("Écouter un nom (vert)")));
    // Only one pastille may listen: the second takes over and the first falls back to normal
    // without being asked.
    QCOMPARE(first->state(), TouchArea::Normal);
    QCOMPARE(second->state(), TouchArea::Listening);
    QCOMPARE(m_overlay->listeningPastille(), second);

    // A listening pastille made active stops listening.
    QVERIFY(chooseFromMenu(second, QPoint(28, 28), QStringLiteral("Activer (unique, gris)")));
    QCOMPARE(second->state(), TouchArea::Active);
    // One pastille holds one state at a time, so the overlay has to drop its listener when that
    // same pastille becomes active.
    QVERIFY(!m_overlay->listeningPastille());
    QCOMPARE(m_overlay->activePastille(), second);
}

void tst_InteractiveOverlay::completeListening_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("isJoy");
    QTest::addColumn<QString>("stringKey");
    QTest::addColumn<bool>("autoTitle");
    // Shows where the counter for automatic keys stands after the input has been bound.
    QTest::addColumn<QString>("nextKey"); // of the next node placed
    // The title keeps the text as received, while the key is stored in lower case. A button does
    // not advance the axis counter.
    QTest::newRow("button") << "BUT_3"
                            << "BUT_3" << false << "but_3" << false << "joy_1";
    // The key is stored without the leading space, which the title keeps. The counter jumps past
    // the index just bound, so the next node gets "joy_6" and no duplicate of a later key.
    QTest::newRow("axis past the counter") << " joy_5"
                                           << " joy_5" << true << "joy_5" << false << "joy_6";
    // Text that is no key changes the title only: the node stays on "joy_0" and its title may
    // still follow the action.
    QTest::newRow("not a key") << "abc"
                               << "abc" << true << "joy_0" << true << "joy_1";
    // A known prefix without a number is treated the same way.
    QTest::newRow("no index") << "but_"
                              << "but_" << true << "joy_0" << true << "joy_1";
}

void tst_InteractiveOverlay::completeListening()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(bool, isJoy);
    QFETCH(QString, stringKey);
    QFETCH(bool, autoTitle);
    QFETCH(QString, nextKey);
    m_overlay->setExternalServices(OverlayTestKit::catalogue());
    m_overlay->addPastille(QPoint(100, 100), QString());
    const PastilleBinding node = m_overlay->bindings().first();
    // This action has the argument "pressed", which the check on the box's arguments below relies
    // on. Choosing it also renames the untitled node, so the expected title proves that the
    // received text replaced that name.
    QVERIFY(chooseAction(node.box, QStringLiteral("capture")));
    QVERIFY(chooseFromMenu(node.pastille, QPoint(28, 28), QStringLiteral("Écouter un nom (vert)")));
    QSignalSpy dirty(m_overlay, &InteractiveOverlay::dirty);

    m_overlay->completeListening(key);

    QVERIFY(dirty.count() >= 1);
    QCOMPARE(node.pastille->title(), title);
    QCOMPARE(node.pastille->state(), TouchArea::Normal);
    QVERIFY(!m_overlay->listeningPastille());
    const PastilleBinding &bound = m_overlay->bindings().first();
    QCOMPARE(bound.isJoy, isJoy);
    QCOMPARE(bound.stringKey, stringKey);
    QCOMPARE(bound.autoTitle, autoTitle);
    // A button's box fills its first yes-or-no argument with the input's
    // state.
    const QJsonObject args = node.box->toJson().value(QStringLiteral("args")).toObject();
    // One comparison covers both directions: the argument holds "arg_0" for a button and must not
    // hold it for an axis.
    QCOMPARE(args.value(QStringLiteral("pressed")).toString() == QLatin1String("arg_0"), !isJoy);

    m_overlay->addPastille(QPoint(300, 300), QString());
    QCOMPARE(m_overlay->bindings().last().stringKey, nextKey);
}

void tst_InteractiveOverlay::completeListeningWithoutListener()
{
    m_overlay->addPastille(QPoint(100, 100), QString());
    QSignalSpy dirty(m_overlay, &InteractiveOverlay::dirty);
    // Input that arrives while nobody listens is dropped: no title changes and nothing is marked
    // as edited.
    m_overlay->completeListening(QStringLiteral("but_1"));
    QCOMPARE(dirty.count(), 0);
    QCOMPARE(m_overlay->bindings().first().pastille->title(), QStringLiteral("Bouton 1"));
}

void tst_InteractiveOverlay::activeHandOver()
{
    m_overlay->addPastille(QPoint(100, 100), QString());
    m_overlay->addPastille(QPoint(300, 100), QString());
    TouchArea *first = m_overlay->bindings().at(0).pastille;
    TouchArea *second = m_overlay->bindings().at(1).pastille;

    QVERIFY(chooseFromMenu(first, QPoint(28, 28), QStringLiteral("Activer (unique, gris)")));
    QCOMPARE(m_overlay->activePastille(), first);
    QVERIFY(chooseFromMenu(second, QPoint(28, 28), QStringLiteral("Activer (unique, gris)")));
    QCOMPARE(first->state(), TouchArea::Normal);
    QCOMPARE(second->state(), TouchArea::Active);
    QCOMPARE(m_overlay->activePastille(), second);

    // Set directly, the state is still the overlay's to keep unique.
    first->setState(TouchArea::Active);
    QCOMPARE(second->state(), TouchArea::Normal);
    QCOMPARE(m_overlay->activePastille(), first);

    // The entry of an active pastille reads differently from the "Activer" used above, so the text
    // has to match the current state.
    QVERIFY(chooseFromMenu(first, QPoint(28, 28), QStringLiteral("Désactiver (gris)")));
    QCOMPARE(first->state(), TouchArea::Normal);
    QVERIFY(!m_overlay->activePastille());
}

void tst_InteractiveOverlay::deletingTheHolders()
{
    // Three nodes, so that one is left after both holders are deleted.
    m_overlay->addPastille(QPoint(100, 100), QString());
    m_overlay->addPastille(QPoint(300, 100), QString());
    m_overlay->addPastille(QPoint(500, 100), QString());
    // Guarded pointers, because the test checks later that the widgets themselves have been
    // destroyed.
    QPointer<TouchArea> active = m_overlay->bindings().at(0).pastille;
    QPointer<TouchArea> listening = m_overlay->bindings().at(1).pastille;
    QPointer<Gamepad::ActionToolBox> box = m_overlay->bindings().at(1).box;
    QVERIFY(chooseFromMenu(active, QPoint(28, 28), QStringLiteral("Activer (unique, gris)")));
    QVERIFY(chooseFromMenu(listening, QPoint(28, 28), QStringLiteral("Écouter un nom (vert)")));
    QSignalSpy dirty(m_overlay, &InteractiveOverlay::dirty);

    QVERIFY(chooseFromMenu(listening, QPoint(28, 28), QStringLiteral("Supprimer")));
    // Checked right after the menu returns: the overlay must forget the holder at once, even
    // though the widget is destroyed later.
    QVERIFY(!m_overlay->listeningPastille());
    QCOMPARE(m_overlay->bindings().size(), 2);
    QVERIFY(dirty.count() >= 1);
    QVERIFY(chooseFromMenu(active, QPoint(28, 28), QStringLiteral("Supprimer")));
    QVERIFY(!m_overlay->activePastille());
    QCOMPARE(m_overlay->bindings().size(), 1);

    // Both widgets of a node go, after the menu that asked has returned.
    QTRY_VERIFY(listening.isNull() && box.isNull() && active.isNull());
    // A null pastille is ignored and removes no node.
    m_overlay->removePastille(nullptr);
    QCOMPARE(m_overlay->bindings().size(), 1);
}

void tst_InteractiveOverlay::renamingThroughTheSeam()
{
    m_overlay->addPastille(QPoint(100, 100), QString());
    TouchArea *pastille = m_overlay->bindings().first().pastille;
    // Stands in for the dialog: it accepts each request with " L2 " and records what was asked.
    Answers answers(
        [](const OverlayPrompts::Request &) { return OverlayPrompts::Reply(true, QStringLiteral(" L2 ")); });
    QVERIFY(chooseFromMenu(pastille, QPoint(28, 28), QStringLiteral("Écouter un nom (vert)")));

    QVERIFY(chooseFromMenu(pastille, QPoint(28, 28), QStringLiteral("Renommer…")));
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.at(0).kind, OverlayPrompts::Kind::TextInput);
    QCOMPARE(answers.asked.at(0).title, QStringLiteral("Renommer la pastille"));
    // The prompt starts from the current title.
    QCOMPARE(answers.asked.at(0).text, QStringLiteral("Bouton 1"));
    // The spaces around the answer are trimmed, unlike the title that completeListening() sets.
    QCOMPARE(pastille->title(), QStringLiteral("L2"));
    // Renaming also ends listening, since the pastille now has its name.
    QCOMPARE(pastille->state(), TouchArea::Normal);
    QVERIFY(!m_overlay->listeningPastille());
}

void tst_InteractiveOverlay::titlesKeptInStep()
{
    m_overlay->setExternalServices(OverlayTestKit::catalogue());
    // The first two name the same input in different case and must count as one; the third is the
    // control that has to stay untouched.
    m_overlay->addPastille(QPoint(100, 100), QStringLiteral("joy_2"));
    m_overlay->addPastille(QPoint(300, 100), QStringLiteral("JOY_2"));
    m_overlay->addPastille(QPoint(500, 100), QStringLiteral("joy_3"));
    Gamepad::ActionToolBox *first = m_overlay->bindings().at(0).box;
    Gamepad::ActionToolBox *second = m_overlay->bindings().at(1).box;
    Gamepad::ActionToolBox *other = m_overlay->bindings().at(2).box;

    QVERIFY(chooseAction(first, QStringLiteral("setZoom")));
    QCOMPARE(second->toJson().value(QStringLiteral("ref")).toString(), QStringLiteral("setZoom"));
    // The whole setting is copied to the other box, not just the action's name.
    QCOMPARE(second->toJson(), first->toJson());
    QVERIFY(other->toJson().isEmpty());

    // Clearing goes through the second box, which shows that the copying works in both directions.
    QVERIFY(chooseAction(second, QString()));
    QVERIFY(first->toJson().isEmpty());
    // A node placed with a name keeps it: neither choosing nor clearing an action changes the
    // title.
    QCOMPARE(m_overlay->bindings().at(0).pastille->title(), QStringLiteral("joy_2"));
}

void tst_InteractiveOverlay::untitledNodeFollowsItsAction()
{
    m_overlay->setExternalServices(OverlayTestKit::catalogue());
    m_overlay->addPastille(QPoint(100, 100), QString());
    const PastilleBinding node = m_overlay->bindings().first();
    QCOMPARE(node.pastille->title(), QStringLiteral("Bouton 1"));

    QVERIFY(chooseAction(node.box, QStringLiteral("setZoom")));
    // While the title is automatic, each newly chosen action replaces it.
    QCOMPARE(node.pastille->title(), QStringLiteral("setZoom"));
    QVERIFY(chooseAction(node.box, QStringLiteral("capture")));
    QCOMPARE(node.pastille->title(), QStringLiteral("capture"));

    QVERIFY(chooseFromMenu(node.pastille, QPoint(28, 28), QStringLiteral("Écouter un nom (vert)")));
    // A valid key makes the title fixed, so the action chosen next leaves "joy_1" in place.
    m_overlay->completeListening(QStringLiteral("joy_1"));
    QVERIFY(chooseAction(node.box, QStringLiteral("setZoom")));
    QCOMPARE(node.pastille->title(), QStringLiteral("joy_1"));
}

void tst_InteractiveOverlay::catalogue()
{
    m_overlay->addPastille(QPoint(100, 100), QString());
    m_overlay->addPastille(QPoint(300, 100), QString());
    QSignalSpy changed(m_overlay, &InteractiveOverlay::externalServicesChanged);
    QSignalSpy dirty(m_overlay, &InteractiveOverlay::dirty);

    // Equal to the initial catalogue, so it counts as no change and emits nothing.
    m_overlay->setExternalServices({});
    QCOMPARE(changed.count(), 0);
    QCOMPARE(dirty.count(), 0);

    // Set by property name, which must behave like the setter. One change emits each signal once,
    // although two nodes are updated.
    m_overlay->setProperty("externalServices", OverlayTestKit::catalogue());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dirty.count(), 1);
    for (const PastilleBinding &node : m_overlay->bindings())
        QCOMPARE(node.box->findChild<QComboBox *>()->count(), 4);
    // Compared by content: an equal catalogue built anew does not emit again.
    m_overlay->setExternalServices(OverlayTestKit::catalogue());
    QCOMPARE(changed.count(), 1);

    // A node placed afterwards gets the catalogue too.
    m_overlay->addPastille(QPoint(500, 100), QString());
    QCOMPARE(m_overlay->bindings().last().box->findChild<QComboBox *>()->count(), 4);
}

void tst_InteractiveOverlay::firstToolboxSettings()
{
    // Without a node there is no box to open, and the call reports this by returning false.
    QVERIFY(!m_overlay->openFirstToolboxSettings());
    m_overlay->setExternalServices(OverlayTestKit::catalogue());
    m_overlay->addPastille(QPoint(100, 100), QString());
    bool opened = false;
    // Called by name, so the method must stay known to the meta-object system and keep its bool
    // result.
    QVERIFY(QMetaObject::invokeMethod(m_overlay, "openFirstToolboxSettings", Q_RETURN_ARG(bool, opened)));
    QVERIFY(opened);
    // The popup may show only once the event loop runs. It is closed here so that it does not stay
    // open into the next test.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QApplication::activePopupWidget()->close();
}

void tst_InteractiveOverlay::modeIsAMetaType()
{
    // The lookup by name finds only registered types, so this fails if the registration or the
    // name changes.
    const QMetaType type = QMetaType::fromName("InteractiveOverlay::Mode");
    QVERIFY(type.isValid());
    QCOMPARE(type, QMetaType::fromType<InteractiveOverlay::Mode>());
    // Pins the numeric value of Normal, which code that handles the mode as a number would depend
    // on.
    QCOMPARE(QMetaEnum::fromType<InteractiveOverlay::Mode>().keyToValue("Normal"), 1);
}

void tst_InteractiveOverlay::screenshots()
{
    m_window->resize(1000, 640);
    m_overlay->setGeometry(0, 0, 1000, 640);
    m_overlay->setBackgroundPixmap(gamepadPicture(QSize(900, 560)));
    m_overlay->setExternalServices(OverlayTestKit::catalogue());
    m_overlay->addPastille(QPoint(320, 348), QStringLiteral("joy_0"));
    m_overlay->addPastille(QPoint(725, 228), QStringLiteral("but_3"));
    m_overlay->addPastille(QPoint(590, 376), QString());
    const QList<PastilleBinding> nodes = m_overlay->bindings();
    QVERIFY(chooseAction(nodes.at(0).box, QStringLiteral("setZoom")));
    QVERIFY(chooseAction(nodes.at(1).box, QStringLiteral("capture")));
    // Each box is placed relative to its own pastille, so the layout follows if a pastille is
    // moved.
    nodes.at(0).box->move(nodes.at(0).pastille->pos() + QPoint(-150, 200));
    nodes.at(1).box->move(nodes.at(1).pastille->pos() + QPoint(-40, -110));
    nodes.at(2).box->move(nodes.at(2).pastille->pos() + QPoint(40, 160));
    // With this node listening, the second active and the first left normal, one picture shows all
    // three states.
    QVERIFY(chooseFromMenu(nodes.at(2).pastille, QPoint(28, 28), QStringLiteral("Écouter un nom (vert)")));
    QVERIFY(chooseFromMenu(nodes.at(1).pastille, QPoint(28, 28), QStringLiteral("Activer (unique, gris)")));
    // Only the saving is checked; the image is not compared with a reference.
    QVERIFY(m_window->grab().save(screenshotPath(QStringLiteral("gamepad-overlay-edit.png"))));

    // The same nodes again in normal mode, so the two pictures differ only by the mode.
    m_overlay->setMode(InteractiveOverlay::Normal);
    QVERIFY(m_window->grab().save(screenshotPath(QStringLiteral("gamepad-overlay-normal.png"))));
}

QTEST_MAIN(tst_InteractiveOverlay)
#include "tst_interactiveoverlay.moc"
