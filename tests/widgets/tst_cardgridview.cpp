/*
 * Checks a list view that reports, for a given width, the height its cells need in a wrapping
 * grid. A data table feeds row count, cell size, spacing, frame and width to a freshly built view,
 * whose answer must equal the sum written in the row. Two more tests cover a view without a model
 * and a size hint that changes with the view's current width.
 */
#include <cardgridview.h>

#include <QStringListModel>
#include <QtTest>

class TestCardGridView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heightForWidth_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("grid");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expected");

        // The frame leaves 698 px inside; two cells fit side by side, so 7 cells take 4 lines: 2 +
        // 4 * 112 = 450. An invalid QSize keeps the view's default cell size.
        QTest::newRow("7 default cells, two columns") << 7 << QSize() << 0 << 1 << 700 << 450;
        QTest::newRow("too narrow: one per line") << 3 << QSize() << 10 << 1 << 300 << 2 + 3 * 112 + 2 * 10;
        QTest::newRow("zero width") << 3 << QSize() << 10 << 0 << 0 << 3 * 112 + 2 * 10;
        QTest::newRow("single row has no spacing term") << 3 << QSize(100, 50) << 12 << 0 << 400 << 50;
        QTest::newRow("spacing counts between columns") << 4 << QSize(100, 50) << 12 << 0 << 335 << 2 * 50 + 12;
        // Three columns need 3 * 100 + 2 * 12 = 324 px, with no gap after the last. At 323 px only
        // two fit, so 6 cells take three lines and two gaps, 174 px.
        QTest::newRow("exact fit of three columns") << 6 << QSize(100, 50) << 12 << 0 << 324 << 2 * 50 + 12;
        QTest::newRow("one pixel short of three") << 6 << QSize(100, 50) << 12 << 0 << 323 << 3 * 50 + 2 * 12;
        QTest::newRow("no rows") << 0 << QSize(100, 50) << 12 << 0 << 400 << 0;
        // Cell width and spacing are both 0 here, so the column step is 0 and must not end up as a
        // divisor.
        QTest::newRow("zero-width grid: one per line") << 3 << QSize(0, 50) << 0 << 0 << 400 << 3 * 50;
    }

    void heightForWidth()
    {
        QFETCH(int, rows);
        QFETCH(QSize, grid);
        QFETCH(int, spacing);
        QFETCH(int, frame);
        QFETCH(int, width);
        QFETCH(int, expected);

        CardGridView view;
        view.setFrameStyle(frame ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        view.setLineWidth(frame);
        QCOMPARE(view.frameWidth(), frame);
        view.setSpacing(spacing);
        if (grid.isValid())
            view.setGridSize(grid);
        QStringListModel model(QStringList(rows, QStringLiteral("device")));
        view.setModel(&model);
        QVERIFY(view.hasHeightForWidth());
        QVERIFY(view.sizePolicy().hasHeightForWidth());
        QCOMPARE(view.heightForWidth(width), expected);
    }

    void withoutModelTheHeightIsZero()
    {
        CardGridView view;
        QCOMPARE(view.heightForWidth(800), 0);
        // Without a height of its own the hint keeps the scroll area's height.
        QCOMPARE(view.sizeHint().height(), QListView().sizeHint().height());
    }

    void sizeHintFollowsTheCurrentWidth()
    {
        CardGridView view;
        view.setFrameStyle(QFrame::NoFrame);
        view.setGridSize(QSize(100, 50));
        QStringListModel model(QStringList(6, QStringLiteral("device")));
        view.setModel(&model);
        // Width 220 holds two columns, so 6 cells take three lines; width 320 holds three, so two
        // lines.
        view.resize(220, 10);
        QCOMPARE(view.sizeHint().height(), 3 * 50);
        view.resize(320, 10);
        QCOMPARE(view.sizeHint().height(), 2 * 50);
    }
};

QTEST_MAIN(TestCardGridView)
#include "tst_cardgridview.moc"
