#include <gamepad/overlay/overlaylines.h>
#include <gamepad/overlay/toucharea.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <memory>

using HostOverlay::OverlayLines;
using HostOverlay::TouchArea;

// The program's own form of the overlay widgets: lines cannot be added or
// removed, and the areas have no setters beyond state and shape.
template<typename Lines>
concept EditsLines = requires(Lines &lines)
{
    lines.addLine(nullptr, nullptr, 0.1, 6, QColor(), 2.0);
}
|| requires(Lines &lines)
{
    lines.removeLine(1);
}
|| requires(Lines &lines)
{
    lines.clearLines();
};

template<typename Area>
concept SetsAnyOfItsMembers = requires(Area &area)
{
    area.setEditable(false);
}
|| requires(Area &area)
{
    area.setActive(true);
}
|| requires(Area &area)
{
    area.setTitle(QString());
}
|| requires(Area &area)
{
    area.startListening();
}
|| requires(Area &area)
{
    area.stopListening();
};

static_assert(!EditsLines<OverlayLines>);
static_assert(!SetsAnyOfItsMembers<TouchArea>);

class tst_HostOverlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesOfTheirOwn();
    void areaStaysEditable();
};

// The plug-in's full forms carry the plain names into the same process: the
// program's must answer to names of their own, as classes and as meta-types.
void tst_HostOverlay::namesOfTheirOwn()
{
    QCOMPARE(OverlayLines::staticMetaObject.className(), "HostOverlay::OverlayLines");
    QCOMPARE(TouchArea::staticMetaObject.className(), "HostOverlay::TouchArea");
    QCOMPARE(QMetaType::fromType<OverlayLines *>().name(), "HostOverlay::OverlayLines*");
    QCOMPARE(QMetaType::fromType<TouchArea *>().name(), "HostOverlay::TouchArea*");
}

void tst_HostOverlay::areaStaysEditable()
{
    OverlayLines overlay;
    overlay.resize(300, 300);
    auto *area = new TouchArea(&overlay);
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overlay));
    QVERIFY(area->isEditable());

    QStringList offered;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                offered << action->text();
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(28, 28), area->mapToGlobal(QPoint(28, 28)));
    QApplication::sendEvent(area, &event);
    QCOMPARE(offered, (QStringList {"Écouter un nom (vert)", "Activer (unique, gris)", "Forme ovale", "Renommer…",
                                    "Supprimer"}));
}

QTEST_MAIN(tst_HostOverlay)
#include "tst_hostoverlay.moc"
