/*
 * Checks an icon that picks one of several level images from a value within a range. Small
 * coloured squares are written to a temporary folder once, and the tests load them by path, set a
 * value and read back the index, the stored value or the rendered pixels. The range is cut into as
 * many equal parts as there are loaded images, so the images must be given before the value.
 */
#include <widgets/ProgressIcon/progressicon.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// Level images: a filled square of a colour of its own on a transparent
// ground, 20 x 20, so that painting shows which level is up.
QStringList writeLevels(const QTemporaryDir &dir, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // The painter is a temporary and ends with the statement, so the image is free to be saved
        // on the next lines. The hue is 60 degrees times the index: red for level 0, yellow for
        // level 1.
        QPainter(&image).fillRect(5, 5, 10, 10, QColor::fromHsv(i * 60, 255, 255));
        const QString path = dir.filePath(QStringLiteral("level%1.png").arg(i));
        image.save(path);
        paths.append(path);
    }
    return paths;
}

// Renders onto black with no render flags, so the widget's window background is not drawn. A pixel
// that the icon leaves untouched stays black and can be told from its image.
QImage render(ProgressIcon &icon)
{
    QImage image(icon.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    icon.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class TestProgressIcon : public QObject
{
    Q_OBJECT

private:
    // Holds the level images for the whole run and removes them when the test object is destroyed.
    QTemporaryDir m_dir;
    QStringList m_levels;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_levels = writeLevels(m_dir, 5);
    }

    void createdByClassName()
    {
        // newInstance() returns null unless the constructor is registered as invokable, and the
        // cast then fails the test.
        QScopedPointer<QObject> object(ProgressIcon::staticMetaObject.newInstance());
        QVERIFY(qobject_cast<ProgressIcon *>(object.data()));
    }

    void indexFollowsValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("stored");
        // Five images over 0 to 100 give steps of 20: 19.9 is still in level 0 and 20 starts level
        // 1. At 100 the division would give 5, one past the end, so the last index 4 is kept.
        // Values outside the range, infinity included, are stored as the nearest limit.
        QTest::newRow("0") << 0.0 << 0 << 0.0;
        QTest::newRow("19.9") << 19.9 << 0 << 19.9;
        QTest::newRow("20") << 20.0 << 1 << 20.0;
        QTest::newRow("99.9") << 99.9 << 4 << 99.9;
        QTest::newRow("100") << 100.0 << 4 << 100.0;
        QTest::newRow("150") << 150.0 << 4 << 100.0;
        QTest::newRow("-10") << -10.0 << 0 << 0.0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 4 << 100.0;
    }

    void indexFollowsValue()
    {
        QFETCH(double, value);
        QFETCH(int, index);
        QFETCH(double, stored);
        ProgressIcon icon;
        icon.setIconPaths(m_levels);
        icon.setValue(value);
        QCOMPARE(icon.currentIndex(), index);
        QCOMPARE(icon.value(), stored);
    }

    void signalsOnlyWhenTheImageChanges()
    {
        ProgressIcon icon;
        icon.setIconPaths(m_levels);
        icon.setValue(10);
        // The spy is made after the first value, so only the later steps count. 11 and 19 stay in
        // level 0; 21 crosses the step at 20 and sends the one signal.
        QSignalSpy spy(&icon, &ProgressIcon::valueChanged);
        icon.setValue(11);
        QCOMPARE(spy.count(), 0);
        icon.setValue(19);
        icon.setValue(21);
        QCOMPARE(spy.count(), 1);
    }

    void withoutImagesNothingIsStored()
    {
        ProgressIcon icon;
        QSignalSpy spy(&icon, &ProgressIcon::valueChanged);
        icon.setValue(50);
        QCOMPARE(icon.value(), 0.0);
        QCOMPARE(spy.count(), 0);
    }

    void unloadablePathsAreSkipped()
    {
        ProgressIcon icon;
        // Only two images load, so the step lies at 50. Were the missing file counted as a third
        // one, 49 would already give 49 * 3 / 100 = 1.47 and index 1.
        icon.setIconPaths({m_levels[0], m_dir.filePath(QStringLiteral("missing.png")), m_levels[1]});
        icon.setValue(49);
        QCOMPARE(icon.currentIndex(), 0);
        icon.setValue(50);
        QCOMPARE(icon.currentIndex(), 1);
    }

    void unguardedCasesStayInTheList()
    {
        ProgressIcon icon;
        icon.resize(20, 20);
        icon.setIconPaths(m_levels);
        icon.setValue(90);
        QCOMPARE(icon.currentIndex(), 4);

        // Fewer images than the level shown: the last one is shown.
        icon.setIconPaths(m_levels.mid(0, 2));
        // Level 4 no longer exists in a list of two, so the index falls back to 1. The pixel at
        // (10, 10) lies in the filled square and must be that level's yellow.
        QCOMPARE(icon.currentIndex(), 1);
        QCOMPARE(render(icon).pixel(10, 10), QColor::fromHsv(60, 255, 255).rgba());

        // A NaN reading keeps the level; an empty range shows the first.
        icon.setValue(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(icon.value(), 90.0);
        // With both limits at 40 the range has no width to divide by, so the first image is used,
        // and 40 is stored as a legal value.
        icon.setMinValue(40);
        icon.setMaxValue(40);
        icon.setValue(40);
        QCOMPARE(icon.currentIndex(), 0);
        QCOMPARE(icon.value(), 40.0);
    }

    void rangeWritesCompareFuzzily()
    {
        ProgressIcon icon;
        QSignalSpy spy(&icon, &ProgressIcon::rangeChanged);
        // 1e-15 counts as equal to the present minimum and 100 is already the maximum, so neither
        // write is announced. The two real changes below are.
        icon.setMinValue(1e-15);
        icon.setMaxValue(100);
        QCOMPARE(spy.count(), 0);
        icon.setMinValue(10);
        icon.setMaxValue(50);
        QCOMPARE(spy.count(), 2);
    }

    void tintKeepsTheShape_data()
    {
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<QColor>("centre");
        QTest::newRow("transparent") << QColor(Qt::transparent) << QColor::fromHsv(0, 255, 255);
        QTest::newRow("invalid") << QColor() << QColor::fromHsv(0, 255, 255);
        QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::white);
    }

    void tintKeepsTheShape()
    {
        QFETCH(QColor, tint);
        QFETCH(QColor, centre);
        ProgressIcon icon;
        icon.resize(40, 20);
        icon.setIconPaths(m_levels);
        // A visible tint is set first, so the transparent and invalid rows prove that such a
        // colour takes an earlier tint away, not just that an icon starts without one.
        icon.setTint(QColor(Qt::green));
        icon.setTint(tint);
        const QImage shown = render(icon);
        // 20 x 20 image centred in 40 x 20: the square spans x 15 to 24.
        QCOMPARE(shown.pixel(20, 10), centre.rgba());
        // x 12 is inside the image, which spans x 10 to 29, but in its transparent margin. It has
        // to stay black, so a tint may colour only what the image itself paints.
        QCOMPARE(shown.pixel(12, 10), QColor(Qt::black).rgba());
    }
};

QTEST_MAIN(TestProgressIcon)
#include "tst_progressicon.moc"
