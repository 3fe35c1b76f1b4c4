/*
 * Drives an overlay touch area with synthetic mouse events, its context menu and its rename
 * prompt, then checks geometry, signals, cursor and painted colour. Each test, and each row of a
 * data-driven one, gets a fresh area inside a shown white parent and loses both afterwards. Menu
 * tests pick an entry by its text and compare the signals that follow with the expected ones.
 * Rename tests either answer through a replaceable prompt handler or type into the real dialog.
 * That handler is global state shared by the tests, so it must be cleared between them.
 */
#include <gamepad/overlay/overlayprompts.h>
#include <gamepad/overlay/toucharea.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <overlaytestkit.h>
#include <screenshotpath.h>

#include <memory>

namespace {

// Delivers one mouse event synchronously, so its effects can be checked on return. By Qt's
// convention `button` is the one that caused the event and `held` the ones down after it: left and
// left for a press, none and left for a move, left and none for a release.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The local position is worked out from the global one at the moment of sending, so it stays
    // right after an earlier move has shifted the widget.
    QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A left drag from `local` in the area, by `step` as many times as asked,
// each move reported as the real pointer would.
void drag(TouchArea *area, QPoint local, QPoint step, int steps)
{
    // Fixed in global coordinates before the press. Mapping `local` again during the drag would
    // count the area's own movement a second time.
    const QPoint start = area->mapToGlobal(local);
    sendMouse(area, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Offsets are measured from the start, not from the previous move: a step of (10, 20) gives
    // (10, 20), (20, 40), (30, 60) and so on.
    for (int i = 1; i <= steps; ++i)
        sendMouse(area, QEvent::MouseMove, start + step * i, Qt::NoButton, Qt::LeftButton);
    // Released where the last move ended, so the release itself adds no distance.
    sendMouse(area, QEvent::MouseButtonRelease, start + step * steps, Qt::LeftButton, Qt::NoButton);
}

// The parent's own context menu, which a locked area leaves to it.
class MenuParent : public QWidget
{
public:
    int menus = 0;

protected:
    // Qt hands a context menu event to the parent widget only while the child ignores it, so this
    // count shows whether the area let it through.
    void contextMenuEvent(QContextMenuEvent *) override { ++menus; }
};

// Opens the area's context menu at its centre as a right click does and
// chooses the entry with `text` in the real menu, failing when the menu does
// not offer it.
bool chooseFromMenu(TouchArea *area, const QString &text, QStringList *offered = nullptr)
{
    return OverlayTestKit::chooseFromMenu(area, QPoint(area->width() / 2, area->height() / 2), text, offered);
}

} // namespace

class tst_TouchArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each test function, once per row where there
    // is a _data() function.
    void init();
    void cleanup();
    void newAreaDefaults();
    void resizeFromGrip_data();
    void resizeFromGrip();
    void dragStaysInsideParent_data();
    void dragStaysInsideParent();
    void lockedAreaActivatesAndLeavesMenuToParent();
    void menuEntries_data();
    void menuEntries();
    void deletedWhileAnsweringMenu();
    void rename_data();
    void rename();
    void renameAnsweredAfterAreaWent();
    void renameThroughRealDialog();
    void setTitleEndsListening();
    void stateAndEditableSetters();
    void statePaintsItsColours_data();
    void statePaintsItsColours();

private:
    // Owns the area too, through Qt's parent-child tree.
    std::unique_ptr<QWidget> m_parent;
    // Turns null by itself when the area is destroyed, which the deletion tests check.
    QPointer<TouchArea> m_area;
};

void tst_TouchArea::init()
{
    m_parent = std::make_unique<QWidget>();
    m_parent->resize(400, 400);
    // Without a filled background of a known colour, the pixel check could not tell an unpainted
    // area from a painted one: white fails all three colour conditions in statePaintsItsColours().
    m_parent->setAutoFillBackground(true);
    QPalette palette = m_parent->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_parent->setPalette(palette);
    // Created before the parent is shown, so that it is shown along with it; a child added to a
    // visible parent stays hidden until shown itself.
    m_area = new TouchArea(m_parent.get());
    m_area->move(100, 100);
    m_parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_parent.get()));
}

void tst_TouchArea::cleanup()
{
    // Handlers set by the rename tests capture local variables by reference and would dangle after
    // the test. Clearing also lets renameThroughRealDialog() get the real dialog whatever ran
    // before it.
    OverlayPrompts::setHandler({});
    m_parent.reset();
}

void tst_TouchArea::newAreaDefaults()
{
    QCOMPARE(m_area->size(), QSize(56, 56));
    // Equal limits mean a fixed size: a resize from the grip has to move both limits along with
    // the size.
    QCOMPARE(m_area->minimumSize(), m_area->maximumSize());
    QCOMPARE(m_area->title(), QStringLiteral("Bouton"));
    QCOMPARE(m_area->state(), TouchArea::Normal);
    QVERIFY(!m_area->freeAspect());
    QVERIFY(m_area->isEditable());
    // A new area shows the pointing hand although it is editable; the open hand comes with a later
    // setter call or drag.
    QCOMPARE(m_area->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!m_area->id().isNull());
    // The second area is a temporary without a parent, enough to show that ids differ between
    // areas.
    QVERIFY(m_area->id() != TouchArea().id());
}

void tst_TouchArea::resizeFromGrip_data()
{
    QTest::addColumn<bool>("oval");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QSize>("expected");
    // A round area applies the larger of the two moves to both sides: 56 + 30 = 86, and the 5 is
    // ignored.
    QTest::newRow("round grows by the larger move") << false << QPoint(30, 5) << QSize(86, 86);
    // 56 - 100 would be negative, so both sides stop at the minimum of 28.
    QTest::newRow("round shrinks to its least") << false << QPoint(-100, -100) << QSize(28, 28);
    // Each side follows its own move: 56 + 30 = 86 wide, while 56 - 40 = 16 is raised to 28 high.
    QTest::newRow("oval takes each move") << true << QPoint(30, -40) << QSize(86, 28);
}

void tst_TouchArea::resizeFromGrip()
{
    QFETCH(bool, oval);
    QFETCH(QPoint, delta);
    QFETCH(QSize, expected);
    m_area->setFreeAspect(oval);
    QSignalSpy resized(m_area, &TouchArea::resized);
    QSignalSpy moved(m_area, &TouchArea::moved);

    // (49, 49) lies on the grip near the bottom right corner of the 56 x 56 area, so this drag
    // resizes; dragStaysInsideParent() starts at (20, 20) and moves the area instead.
    drag(m_area, QPoint(49, 49), delta, 1);

    QCOMPARE(m_area->size(), expected);
    QCOMPARE(m_area->pos(), QPoint(100, 100));
    QCOMPARE(resized.count(), 1);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(m_area->cursor().shape(), Qt::OpenHandCursor);
}

void tst_TouchArea::dragStaysInsideParent_data()
{
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<QPoint>("expected");
    // Four steps from (100, 100): 100 + 4 * 10 = 140 and 100 + 4 * 20 = 180.
    QTest::newRow("within") << QPoint(10, 20) << QPoint(140, 180);
    // The limit is the parent's width less the area's, 400 - 56 = 344. The third step asks for 400
    // and is already held there.
    QTest::newRow("past the right edge") << QPoint(100, 0) << QPoint(344, 100);
    QTest::newRow("past the bottom edge") << QPoint(0, 100) << QPoint(100, 344);
    QTest::newRow("past the top left corner") << QPoint(-50, -50) << QPoint(0, 0);
}

void tst_TouchArea::dragStaysInsideParent()
{
    QFETCH(QPoint, step);
    QFETCH(QPoint, expected);
    QSignalSpy moved(m_area, &TouchArea::moved);

    drag(m_area, QPoint(20, 20), step, 4);

    QCOMPARE(m_area->pos(), expected);
    QCOMPARE(m_area->size(), QSize(56, 56));
    // One signal for each mouse move, even when the area is already against the edge: in the right
    // edge row the fourth move leaves it at 344 and still counts.
    QCOMPARE(moved.count(), 4);
}

void tst_TouchArea::lockedAreaActivatesAndLeavesMenuToParent()
{
    // A parent of its own, because the shared one does not count the menu events that reach it.
    auto parent = std::make_unique<MenuParent>();
    parent->resize(200, 200);
    auto *area = new TouchArea(parent.get());
    area->setTitle(QStringLiteral("Croix"));
    area->setEditable(false);
    QCOMPARE(area->cursor().shape(), Qt::PointingHandCursor);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    QSignalSpy activated(area, &TouchArea::activated);

    drag(area, QPoint(20, 20), QPoint(30, 30), 2);

    // The whole gesture of press, two moves and release activates a locked area once and does not
    // move it.
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).value<QUuid>(), area->id());
    QCOMPARE(activated.at(0).at(1).toString(), QStringLiteral("Croix"));
    QCOMPARE(area->pos(), QPoint(0, 0));

    // The area offers no menu when locked, so the choice fails and the event reaches the parent
    // once.
    QVERIFY(!chooseFromMenu(area, QStringLiteral("Supprimer")));
    QCOMPARE(parent->menus, 1);
}

void tst_TouchArea::menuEntries_data()
{
    QTest::addColumn<TouchArea::State>("state");
    QTest::addColumn<bool>("oval");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("offered");
    // The one signal expected, written as the recorders in menuEntries() spell it; empty means
    // that no recorded signal may come.
    QTest::addColumn<QString>("request");
    QTest::addColumn<TouchArea::State>("stateAfter");
    QTest::addColumn<QSize>("sizeAfter");

    const QStringList normalRound {"Écouter un nom (vert)", "Activer (unique, gris)", "Forme ovale", "Renommer…",
                                   "Supprimer"};
    const QSize round(56, 56);
    // The area only asks: its state stays Normal until the receiver of the request changes it.
    // Activating and deactivating work the same way, whereas stopping to listen changes the state
    // at once, without a request.
    QTest::newRow("listen") << TouchArea::Normal << false << "Écouter un nom (vert)" << normalRound
                            << "requestStartListening" << TouchArea::Normal << round;
    QTest::newRow("stop listening") << TouchArea::Listening << false << "Arrêter l'écoute"
                                    << QStringList {"Arrêter l'écoute", "Activer (unique, gris)", "Forme ovale",
                                                    "Renommer…", "Supprimer"}
                                    << "" << TouchArea::Normal << round;
    QTest::newRow("activate") << TouchArea::Normal << false << "Activer (unique, gris)" << normalRound
                              << "requestSetActive on" << TouchArea::Normal << round;
    QTest::newRow("deactivate") << TouchArea::Active << false << "Désactiver (gris)"
                                << QStringList {"Écouter un nom (vert)", "Désactiver (gris)", "Forme ovale",
                                                "Renommer…", "Supprimer"}
                                << "requestSetActive off" << TouchArea::Active << round;
    // Starts from the 90 x 40 oval that menuEntries() drags out; going back to round takes the
    // longer side for both, hence 90 x 90.
    QTest::newRow("round again") << TouchArea::Normal << true << "Forme circulaire"
                                 << QStringList {"Écouter un nom (vert)", "Activer (unique, gris)", "Forme circulaire",
                                                 "Renommer…", "Supprimer"}
                                 << "freeAspectChanged off" << TouchArea::Normal << QSize(90, 90);
    QTest::newRow("oval") << TouchArea::Normal << false << "Forme ovale" << normalRound << "freeAspectChanged on"
                          << TouchArea::Normal << round;
    QTest::newRow("delete") << TouchArea::Normal << false << "Supprimer" << normalRound << "requestDelete"
                            << TouchArea::Normal << round;
}

void tst_TouchArea::menuEntries()
{
    QFETCH(TouchArea::State, state);
    QFETCH(bool, oval);
    QFETCH(QString, entry);
    QFETCH(QStringList, offered);
    QFETCH(QString, request);
    QFETCH(TouchArea::State, stateAfter);
    QFETCH(QSize, sizeAfter);
    m_area->setState(state);
    // Done before the recorders are connected, so the freeAspectChanged of this preparation is not
    // counted. The drag gives 56 + 34 = 90 by 56 - 16 = 40.
    if (oval) {
        m_area->setFreeAspect(true);
        drag(m_area, QPoint(49, 49), QPoint(34, -16), 1);
        QCOMPARE(m_area->size(), QSize(90, 40));
    }
    QStringList requests;
    connect(m_area, &TouchArea::requestStartListening, this,
            [&](TouchArea *self) { requests << (self == m_area ? "requestStartListening" : "wrong area"); });
    connect(m_area, &TouchArea::requestSetActive, this, [&](TouchArea *self, bool on) {
        requests << (self == m_area ? QStringLiteral("requestSetActive %1").arg(on ? "on" : "off") : "wrong area");
    });
    connect(m_area, &TouchArea::requestDelete, this,
            [&](TouchArea *self) { requests << (self == m_area ? "requestDelete" : "wrong area"); });
    connect(m_area, &TouchArea::freeAspectChanged, this,
            [&](bool on) { requests << QStringLiteral("freeAspectChanged %1").arg(on ? "on" : "off"); });

    QStringList seen;
    QVERIFY(chooseFromMenu(m_area, entry, &seen));

    QCOMPARE(seen, offered);
    // Comparing whole lists also catches a signal sent twice or an unexpected second one.
    QCOMPARE(requests, request.isEmpty() ? QStringList() : QStringList {request});
    QCOMPARE(m_area->state(), stateAfter);
    QCOMPARE(m_area->size(), sizeAfter);
    // True for the "oval" row alone: the other round rows never change shape, and the row that
    // starts oval chooses the round form.
    QCOMPARE(m_area->freeAspect(), entry == QStringLiteral("Forme ovale"));
}

void tst_TouchArea::deletedWhileAnsweringMenu()
{
    // The overlay may delete an area as soon as it asks to be deleted.
    connect(m_area, &TouchArea::requestDelete, this, [](TouchArea *self) { delete self; });
    QVERIFY(chooseFromMenu(m_area, QStringLiteral("Supprimer")));
    QVERIFY(m_area.isNull());
    // The menu must go with the area rather than linger under the parent.
    QVERIFY(m_parent->findChildren<QMenu *>().isEmpty());
}

void tst_TouchArea::rename_data()
{
    QTest::addColumn<TouchArea::State>("state");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("signals");
    // Surrounding spaces are dropped. In the Normal state a new title sends neither of the two
    // recorded signals.
    QTest::newRow("trimmed") << TouchArea::Normal << true << "  Croix  "
                             << "Croix" << QStringList();
    // Nothing is left after trimming, so the title is kept and the area goes on listening.
    QTest::newRow("blank") << TouchArea::Listening << true << "   "
                           << "Bouton" << QStringList();
    QTest::newRow("cancelled") << TouchArea::Listening << false << "Croix"
                               << "Bouton" << QStringList();
    // The state change is reported before the completed name, and the order is checked.
    QTest::newRow("while listening") << TouchArea::Listening << true << "Rond "
                                     << "Rond" << QStringList {"state Normal from Listening", "completed Rond"};
}

void tst_TouchArea::rename()
{
    QFETCH(TouchArea::State, state);
    QFETCH(bool, accepted);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    // `signals` can be a variable name only while Qt's keyword macros are off; with them on it
    // would expand to an access specifier.
    QFETCH(QStringList, signals);
    m_area->setState(state);
    QList<OverlayPrompts::Request> asked;
    // Answers from inside the request, so the title and signals are settled by the time
    // chooseFromMenu() returns.
    OverlayPrompts::setHandler([&](const OverlayPrompts::Request &request, const OverlayPrompts::Answer &answer) {
        asked.append(request);
        answer({accepted, typed});
    });
    QStringList seen;
    connect(m_area, &TouchArea::stateChanged, this, [&](TouchArea::State now, TouchArea::State before) {
        seen << QStringLiteral("state %1 from %2")
                    .arg(QMetaEnum::fromType<TouchArea::State>().valueToKey(now),
                         QMetaEnum::fromType<TouchArea::State>().valueToKey(before));
    });
    connect(m_area, &TouchArea::listeningCompleted, this, [&](const QString &t) { seen << "completed " + t; });

    QVERIFY(chooseFromMenu(m_area, QStringLiteral("Renommer…")));

    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).parent, m_area.data());
    QCOMPARE(asked.at(0).title, QStringLiteral("Renommer la pastille"));
    QCOMPARE(asked.at(0).label, QStringLiteral("Nom :"));
    // The prompt is filled in with the current title.
    QCOMPARE(asked.at(0).text, QStringLiteral("Bouton"));
    QCOMPARE(m_area->title(), title);
    QCOMPARE(seen, signals);
}

void tst_TouchArea::renameAnsweredAfterAreaWent()
{
    OverlayPrompts::Answer pending;
    // Keeps the answer callback instead of calling it, which leaves the prompt open while the area
    // is deleted.
    OverlayPrompts::setHandler(
        [&](const OverlayPrompts::Request &, const OverlayPrompts::Answer &answer) { pending = answer; });
    QVERIFY(chooseFromMenu(m_area, QStringLiteral("Renommer…")));
    QVERIFY(pending);

    // The overlay was rebuilt while the operator was still typing.
    delete m_area.data();
    // The late answer must be dropped without touching the deleted area.
    pending({true, QStringLiteral("Croix")});
    QVERIFY(m_area.isNull());
}

void tst_TouchArea::renameThroughRealDialog()
{
    // Only a listening area reports listeningCompleted, which the test waits for below.
    m_area->startListening();
    QSignalSpy completed(m_area, &TouchArea::listeningCompleted);
    QVERIFY(chooseFromMenu(m_area, QStringLiteral("Renommer…")));

    QInputDialog *dialog = nullptr;
    // The assignment is repeated at each try, so `dialog` holds the open input dialog once the
    // wait succeeds.
    QTRY_VERIFY_WITH_TIMEOUT((dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())), 10000);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Renommer la pastille"));
    QCOMPARE(dialog->labelText(), QStringLiteral("Nom :"));
    QCOMPARE(dialog->textValue(), QStringLiteral("Bouton"));
    QCOMPARE(dialog->parentWidget(), m_area.data());
    dialog->setTextValue(QStringLiteral("  Triangle "));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isActiveWindow(), 10000);
    QVERIFY(dialog->grab().save(screenshotPath(QStringLiteral("gamepad-toucharea-rename.png"))));
    // Return sent to the dialog presses its default button, which accepts the typed text.
    QTest::keyClick(dialog, Qt::Key_Return);

    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 10000);
    QCOMPARE(completed.at(0).at(0).toString(), QStringLiteral("Triangle"));
    QCOMPARE(m_area->title(), QStringLiteral("Triangle"));
    QCOMPARE(m_area->state(), TouchArea::Normal);
}

void tst_TouchArea::setTitleEndsListening()
{
    QStringList seen;
    connect(m_area, &TouchArea::stateChanged, this, [&](TouchArea::State now, TouchArea::State before) {
        seen << QStringLiteral("state %1 from %2").arg(now).arg(before);
    });
    connect(m_area, &TouchArea::listeningCompleted, this, [&](const QString &t) { seen << "completed " + t; });

    m_area->setTitle(QStringLiteral("A"));
    m_area->startListening();
    m_area->setTitle(QStringLiteral("Gâchette « L2 »"));

    // The first title, set in the Normal state, leaves no trace here. States are printed as
    // numbers, so this also fixes Normal as 0 and Listening as 1.
    QCOMPARE(seen, (QStringList {"state 1 from 0", "state 0 from 1", "completed Gâchette « L2 »"}));
    QCOMPARE(m_area->title(), QStringLiteral("Gâchette « L2 »"));
    // Setting the title has already ended the listening, so stopping again adds no signal.
    m_area->stopListening();
    QCOMPARE(seen.size(), 3);
}

void tst_TouchArea::stateAndEditableSetters()
{
    QSignalSpy changed(m_area, &TouchArea::stateChanged);
    QSignalSpy shape(m_area, &TouchArea::freeAspectChanged);
    // Setting values the area already has sends no signal.
    m_area->setState(TouchArea::Normal);
    m_area->setFreeAspect(false);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(shape.count(), 0);
    QCOMPARE(m_area->cursor().shape(), Qt::PointingHandCursor);

    m_area->setActive(true);
    QCOMPARE(m_area->state(), TouchArea::Active);
    QCOMPARE(m_area->cursor().shape(), Qt::OpenHandCursor);
    m_area->setActive(false);
    QCOMPARE(m_area->state(), TouchArea::Normal);
    QCOMPARE(changed.count(), 2);

    // The same value again still puts the cursor right.
    m_area->setCursor(Qt::WaitCursor);
    m_area->setEditable(true);
    QCOMPARE(m_area->cursor().shape(), Qt::OpenHandCursor);
    // A locked area shows the pointing hand, and a later state change must not bring the open hand
    // back.
    m_area->setEditable(false);
    m_area->setState(TouchArea::Listening);
    QCOMPARE(m_area->cursor().shape(), Qt::PointingHandCursor);
}

void tst_TouchArea::statePaintsItsColours_data()
{
    QTest::addColumn<TouchArea::State>("state");
    QTest::addColumn<QString>("title");
    QTest::newRow("normal is blue") << TouchArea::Normal << "Bouton";
    QTest::newRow("listening is green") << TouchArea::Listening << "Écoute";
    QTest::newRow("active is grey") << TouchArea::Active << "Actif";
}

void tst_TouchArea::statePaintsItsColours()
{
    QFETCH(TouchArea::State, state);
    QFETCH(QString, title);
    // The title must come before the state: setting it on a listening area would put it back to
    // Normal.
    m_area->setTitle(title);
    m_area->setState(state);
    // Near the body's top edge, above the title, the gradient is almost its
    // edge colour.
    const auto looksRight = [&] {
        // Halfway across the 56 pixel width and 6 below the top; with the area at (100, 100) this
        // is (128, 106) in the parent.
        const QPoint at = m_area->mapTo(m_parent.get(), QPoint(28, 6));
        // Reads one pixel from the screen itself, so it tests what is really displayed.
        const QImage shot = m_parent->screen()->grabWindow(m_parent->winId(), at.x(), at.y(), 1, 1).toImage();
        const QColor c = shot.pixelColor(0, 0);
        switch (state) {
        case TouchArea::Normal:
            return c.blue() > 200 && c.red() < 100;
        case TouchArea::Listening:
            return c.green() > 150 && c.green() > c.red() + 60 && c.green() > c.blue() + 40;
        case TouchArea::Active:
            // Grey means nearly equal channels: (120, 120, 125) passes with differences of 0 and
            // 5, while white fails the bound on red.
            return c.red() < 200 && qAbs(c.red() - c.green()) < 15 && qAbs(c.green() - c.blue()) < 20;
        }
        return false;
    };
    // Retried because the new colours may reach the screen some time after setState() returns.
    QTRY_VERIFY_WITH_TIMEOUT(looksRight(), 10000);
}

QTEST_MAIN(tst_TouchArea)
#include "tst_toucharea.moc"
