/*
 * Checks two label classes mostly by their pixels: a label is rendered onto a plain ground, and
 * single points are compared with the colour expected there. For ClickableLabel the tests also
 * tell a click from a shift-drag that selects a rectangle, and map label points to image points.
 * For RoundedLabel they check which part of a wide picture is shown and that the corners stay
 * bare. Sizes are set before rendering, since the expected coordinates follow from them.
 */
#include <widgets/ClickableLabel/clickablelabel.h>
#include <widgets/RoundedLabel/roundedlabel.h>

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

QImage render(QWidget &widget, QColor ground)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(ground);
    // Passing no flags leaves out the window background that render() draws by default, so what
    // the label does not paint keeps the ground colour. The tests depend on this to find bare
    // areas.
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createdByClassName()
    {
        QScopedPointer<QObject> clickable(ClickableLabel::staticMetaObject.newInstance());
        QVERIFY(qobject_cast<ClickableLabel *>(clickable.data()));
        QScopedPointer<QObject> rounded(RoundedLabel::staticMetaObject.newInstance());
        QVERIFY(qobject_cast<RoundedLabel *>(rounded.data()));
    }

    void shiftDragCrops_data()
    {
        QTest::addColumn<bool>("cropMode");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QRect>("croped");
        QTest::addColumn<int>("clicks");
        // The drag runs to the left and down, and the result is put in order: left 4, top 10. Both
        // end points belong to it, so the width is 10 - 4 + 1 = 7 and the height 20 - 10 + 1 = 11.
        QTest::newRow("backwards") << true << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(10, 10)
                                   << QPoint(4, 20) << QRect(4, 10, 7, 11) << 0;
        // A press and release on one point is still a crop, of 1 by 1, and not a click.
        QTest::newRow("one point") << true << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(30, 30)
                                   << QPoint(30, 30) << QRect(30, 30, 1, 1) << 0;
        // The empty rectangle stands for no crop expected; without Shift the same gesture counts
        // as a click even though the pointer moved.
        QTest::newRow("plain click") << true << Qt::KeyboardModifiers() << QPoint(10, 10) << QPoint(40, 40) << QRect()
                                     << 1;
        QTest::newRow("crop off") << false << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(10, 10)
                                  << QPoint(40, 40) << QRect() << 1;
    }

    void shiftDragCrops()
    {
        QFETCH(bool, cropMode);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QRect, croped);
        QFETCH(int, clicks);

        ClickableLabel label;
        label.resize(100, 100);
        label.setActiveCropImage(cropMode);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QSignalSpy clicked(&label, &ClickableLabel::clicked);
        QSignalSpy crops(&label, &ClickableLabel::croped);

        QTest::mousePress(&label, Qt::LeftButton, modifiers, press);
        QTest::mouseMove(&label, release);
        QTest::mouseRelease(&label, Qt::LeftButton, modifiers, release);

        QCOMPARE(clicked.count(), clicks);
        // A click reports where the button went down, here (10, 10), and not where it was
        // released.
        if (clicks)
            QCOMPARE(clicked.first().first().toPoint(), press);
        QCOMPARE(crops.count(), croped.isNull() ? 0 : 1);
        // The rows without a crop end here, because the list of crops read next is empty for them.
        if (croped.isNull())
            return;
        QCOMPARE(crops.first().first().toRect(), croped);

        // The rectangle stays drawn, half-white, after the release.
        const QImage shown = render(label, Qt::black);
        const QRgb inside = shown.pixel(croped.center());
        // Half-white over black gives about 127 in a channel, so 100 leaves room for rounding. The
        // point (90, 90) checked next lies outside both selections and must stay black.
        QVERIFY2(qRed(inside) > 100 && qBlue(inside) > 100, "selection not drawn");
        QCOMPARE(shown.pixel(90, 90), QColor(Qt::black).rgba());
    }

    void mapToImage_data()
    {
        QTest::addColumn<QPoint>("labelPoint");
        QTest::addColumn<QPoint>("imagePoint");
        // The 200 by 100 picture is doubled to 400 by 200, leaving 100 rows free above and below.
        // So x is 200 / 2 = 100 and y is (200 - 100) / 2 = 50.
        QTest::newRow("centre") << QPoint(200, 200) << QPoint(100, 50);
        QTest::newRow("above the picture") << QPoint(200, 50) << QPoint(-1, -1);
        QTest::newRow("top left") << QPoint(0, 100) << QPoint(0, 0);
        // The last pixel shown maps to the last of the image: 399 / 2 rounds down to 199 and (299
        // - 100) / 2 to 99. One row lower, the next case is already outside.
        QTest::newRow("bottom right") << QPoint(399, 299) << QPoint(199, 99);
        QTest::newRow("just below") << QPoint(399, 300) << QPoint(-1, -1);
    }

    void mapToImage()
    {
        QFETCH(QPoint, labelPoint);
        QFETCH(QPoint, imagePoint);
        ClickableLabel label;
        label.resize(400, 400);
        // Before an image is set there is nothing to map to, so even points that become valid
        // later give (-1, -1).
        QCOMPARE(label.mapToImage(labelPoint), QPoint(-1, -1));
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::red);
        label.setImage(picture);
        QCOMPARE(label.mapToImage(labelPoint), imagePoint);

        // Shown 400 x 200 from y = 100.
        const QImage shown = render(label, Qt::black);
        QCOMPARE(shown.pixel(200, 99), QColor(Qt::black).rgba());
        QCOMPARE(shown.pixel(200, 100), QColor(Qt::red).rgba());
        QCOMPARE(shown.pixel(200, 299), QColor(Qt::red).rgba());
        QCOMPARE(shown.pixel(200, 300), QColor(Qt::black).rgba());
    }

    void longTextIsElided()
    {
        ClickableLabel label;
        label.resize(60, 20);
        label.setText(QStringLiteral("a rather long caption for a small label"));
        // Only the drawing is shortened; text() must still return the whole caption.
        QCOMPARE(label.text(), QStringLiteral("a rather long caption for a small label"));
        const QImage shown = render(label, Qt::white);
        // Nothing drawn past the label: the right-most column carries no ink.
        for (int y = 0; y < shown.height(); ++y)
            QCOMPARE(shown.pixel(59, y), QColor(Qt::white).rgba());
    }

    void roundedLabelShowsTheMiddleWithRoundCorners()
    {
        // Four vertical bands, 50 px each: green, red, blue, green.
        QImage picture(200, 100, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(0, 0, 50, 100, Qt::green);
        painter.fillRect(50, 0, 50, 100, Qt::red);
        painter.fillRect(100, 0, 50, 100, Qt::blue);
        painter.fillRect(150, 0, 50, 100, Qt::green);
        // The painter has to be finished before the picture is converted below, while it is no
        // longer being painted on.
        painter.end();

        RoundedLabel label;
        label.resize(100, 100);
        // The picture is already as high as the label, so it is not scaled: its columns 50 to 149
        // are shown. Label column 25 is then picture column 75, in the red band, and 75 is 125, in
        // the blue one.
        label.setPixmap(QPixmap::fromImage(picture));
        const QImage shown = render(label, Qt::black);
        QCOMPARE(shown.pixel(25, 50), QColor(Qt::red).rgba());
        QCOMPARE(shown.pixel(75, 50), QColor(Qt::blue).rgba());
        QCOMPARE(shown.pixel(1, 1), QColor(Qt::black).rgba());
        QCOMPARE(shown.pixel(98, 98), QColor(Qt::black).rgba());
        // Also in the second row, but 30 pixels along: the rounding must have ended by there, so
        // that only the corners are cut.
        QCOMPARE(shown.pixel(30, 1), QColor(Qt::red).rgba());
    }
};

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
