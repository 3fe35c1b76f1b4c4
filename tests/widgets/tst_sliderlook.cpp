// The sliders and the indexed tool button as the operator sees them on a
// 1366 x 768 screen in the program's light theme: on the page's own
// background and over a dark video backdrop, as the control page's overlay
// shows the zoom.

#include <widgets/IndexedToolButton/indexedtoolbutton.h>
#include <widgets/RangeSlider/rangeslider.h>
#include <widgets/ZoomSlider/zoomslider.h>

#include <app/theme/thememanager.h>

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <screenshotpath.h>

namespace {

// The colour spread of a widget's area in the shot: a painted slider is far
// from one flat colour.
int spread(const QImage &shot, const QRect &area)
{
    // Starting from the opposite extremes, 765 and 0, lets the first sampled pixel set both
    // bounds. An area without any pixel returns 0 - 765 = -765, so a slider that got no size fails
    // the caller's check too.
    int low = 255 * 3;
    int high = 0;
    // Every second pixel in both directions is enough to meet handles and grooves. bottom() and
    // right() are the last pixels inside a QRect, hence <=.
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QColor c = shot.pixelColor(x, y);
            const int sum = c.red() + c.green() + c.blue();
            low = std::min(low, sum);
            high = std::max(high, sum);
        }
    }
    return high - low;
}

} // namespace

class tst_SliderLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gallery()
    {
        // The theme comes before any widget is built, so all of them get their first styling under
        // it. A failed QVERIFY leaves the test here.
        QVERIFY(ThemeManager::instance()->applyTheme(QStringLiteral("light")));
        // The window lives on the stack. The layout makes it the parent of whatever is added to
        // the grid, so the plain new calls below need no delete.
        QWidget screen;
        screen.resize(1366, 768);
        auto *grid = new QGridLayout(&screen);

        auto *range = new RangeSlider;
        range->setObjectName(QStringLiteral("range"));
        auto *ticks = new RangeSlider;
        ticks->setRange(0, 15000);
        ticks->setLowerValue(2000);
        ticks->setUpperValue(9000);
        ticks->setDrawTicks(true);
        // This one is only there for the picture: the spread check at the end leaves it out.
        auto *disabled = new RangeSlider;
        disabled->setEnabled(false);
        grid->addWidget(new QLabel(QStringLiteral("RangeSlider")), 0, 0);
        grid->addWidget(range, 0, 1);
        grid->addWidget(ticks, 1, 1);
        grid->addWidget(disabled, 2, 1);

        auto *zoom = new ZoomSlider;
        zoom->setRange(10, 330);
        zoom->setValue(120);
        auto *bands = new ZoomSlider;
        // Two adjoining segments meet at 30. The first runs from 1 to 30 in steps of 1 in Digital
        // mode, the second from 30 to 120 in Direct mode with four listed values.
        ZoomSlider::Segment optical;
        optical.min = 1;
        optical.max = 30;
        optical.step = 1;
        optical.mode = ZoomSlider::Digital;
        optical.labels = {QStringLiteral("1x"), QStringLiteral("5x")};
        ZoomSlider::Segment digital;
        digital.min = 30;
        digital.max = 120;
        digital.mode = ZoomSlider::Direct;
        digital.values = {30, 60, 90, 120};
        bands->setSegments({optical, digital});
        bands->setRangeColors(QStringLiteral("#402080ff; #40ff8020"));
        bands->setDrawSegmentLabels(true);
        // 60 lies in the second segment and is one of its listed values.
        bands->setValue(60);
        bands->setMinimumWidth(90);

        // The overlay's zoom, 25 px wide, over a dark backdrop.
        auto *video = new QWidget;
        video->setObjectName(QStringLiteral("video"));
        // The #video selector keeps the dark background on this widget; without it the rule would
        // cascade to the slider inside.
        video->setStyleSheet(QStringLiteral("QWidget#video { background: #1d2a33; }"));
        auto *videoLayout = new QHBoxLayout(video);
        auto *overlay = new ZoomSlider;
        overlay->setMaximumWidth(25);
        // A qproperty- entry sets the Qt property of that name when the style sheet is applied to
        // the widget, so these looks need no setter calls.
        overlay->setStyleSheet(
            QStringLiteral("ZoomSlider { qproperty-drawSegmentBackground: false; qproperty-plusMinusVisible: false;"
                           " qproperty-maxTicksPerSegment: 14; qproperty-tickColor: rgba(255, 255, 255, 0.34);"
                           " qproperty-handleColor: rgba(255, 255, 255, 0.92); qproperty-activeRangeColor: rgba(90, "
                           "170, 255, 0.85); }"));
        overlay->setRange(10, 330);
        overlay->setValue(200);
        videoLayout->addWidget(overlay);
        grid->addWidget(new QLabel(QStringLiteral("ZoomSlider")), 3, 0);
        grid->addWidget(zoom, 3, 1, Qt::AlignLeft);
        grid->addWidget(bands, 3, 2, Qt::AlignLeft);
        grid->addWidget(video, 3, 3);

        auto *button = new IndexedToolButton;
        auto *menu = new QMenu(button);
        for (const QString &text : {QStringLiteral("off"), QStringLiteral("Auto 1hz"), QStringLiteral("Auto 4hz")}) {
            QAction *action = menu->addAction(text);
            action->setCheckable(true);
        }
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
        // The index counts the menu's actions from 0, so 2 is "Auto 4hz", which the text check
        // below expects. The property is set by name, and a misspelt name would compile and show
        // up only in that check.
        button->setProperty("defaultActionIndex", 2);
        grid->addWidget(new QLabel(QStringLiteral("IndexedToolButton")), 4, 0);
        grid->addWidget(button, 4, 1, Qt::AlignLeft);

        // The layout gives the widgets their final sizes when the window is shown, so the drag
        // points, taken from the slider's width, have to be worked out after this.
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        // The operator drags the first slider's upper handle and keeps the
        // button down, so that the shot shows it active.
        const int y = range->height() / 2;
        // The press lands at three quarters of the width, and the move to nine tenths must carry
        // the upper value past 85.
        QTest::mousePress(range, Qt::LeftButton, {}, QPoint(range->width() * 3 / 4, y));
        QTest::mouseMove(range, QPoint(range->width() * 9 / 10, y));
        QVERIFY(range->upperValue() > 85);
        QCOMPARE(button->text(), QStringLiteral("Auto 4hz"));

        // The grab has to come before the release, or the handle would no longer be drawn as held.
        const QImage shot = screen.grab().toImage();
        QTest::mouseRelease(range, Qt::LeftButton, {}, QPoint(range->width() * 9 / 10, y));
        // mapTo turns each slider's own origin into window coordinates, the ones the shot uses.
        // The spread must exceed 150 of a possible 765, and the first slider below that ends the
        // test.
        for (QWidget *widget :
             {static_cast<QWidget *>(range), static_cast<QWidget *>(ticks), static_cast<QWidget *>(zoom),
              static_cast<QWidget *>(bands), static_cast<QWidget *>(overlay)})
            QVERIFY(spread(shot, QRect(widget->mapTo(&screen, QPoint()), widget->size())) > 150);

        // Saved last, so a picture is written only when every check before it has passed.
        QVERIFY(shot.save(screenshotPath(QStringLiteral("slider-gallery.png"))));
    }
};

QTEST_MAIN(tst_SliderLook)
#include "tst_sliderlook.moc"
