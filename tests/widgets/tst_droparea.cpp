/*
 * Checks a drop zone that shows a card for each dropped file or link, and the wrapping layout that
 * comes with it. The helpers build drag and drop events and send them straight to the area, then
 * read the result back from its child widgets or from its painted pixels. A card is found by its
 * object name, its text in its last label and its remove button by type, so these tests depend on
 * how a card is put together.
 */
#include <widgets/DropArea/droparea.h>
#include <widgets/DropArea/flowlayout.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The caller owns the result. Drag and drop events only refer to their mime data, so it has to
// outlive the event sent with it.
QMimeData *urls(const QList<QUrl> &list)
{
    auto *data = new QMimeData;
    data->setUrls(list);
    return data;
}

bool dragEnter(DropArea &area, const QList<QUrl> &list)
{
    QScopedPointer<QMimeData> data(urls(list));
    QDragEnterEvent event(QPoint(20, 20), Qt::CopyAction, data.data(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&area, &event);
    return event.isAccepted();
}

// A drop comes after its drag enter, as in a real drag.
bool drop(DropArea &area, const QList<QUrl> &list)
{
    // The answer to the enter is ignored, so a test can also drop a list that the enter refuses.
    dragEnter(area, list);
    QScopedPointer<QMimeData> data(urls(list));
    QDropEvent event(QPointF(20, 20), Qt::CopyAction, data.data(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&area, &event);
    return event.isAccepted();
}

QList<QWidget *> cards(DropArea &area)
{
    return area.findChildren<QWidget *>(QStringLiteral("vignette"));
}

QStringList names(DropArea &area)
{
    QStringList result;
    for (QWidget *card : cards(area)) {
        const QList<QLabel *> labels = card->findChildren<QLabel *>();
        // The file name is the label found last in the card; a label added after it would be read
        // instead.
        result.append(labels.last()->text());
    }
    return result;
}

// Pixels of the hint's grey text in the lower half of the area, below the
// first row of cards.
int hintPixels(DropArea &area)
{
    const QImage shot = area.grab().toImage();
    int count = 0;
    for (int y = shot.height() / 2; y < shot.height() - 2; ++y) {
        for (int x = 2; x < shot.width() - 2; ++x) {
            const QColor c = shot.pixelColor(x, y);
            // CSS gray is (128, 128, 128). The three distances are summed, so (135, 135, 135)
            // counts with 21 and (140, 140, 140) does not with 36.
            count += qAbs(c.red() - 128) + qAbs(c.green() - 128) + qAbs(c.blue() - 128) < 30 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class TestDropArea : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // This only builds a URL inside the temporary directory. No file is created, so the area must
    // take paths that do not exist.
    QUrl file(const QString &name) { return QUrl::fromLocalFile(m_dir.filePath(name)); }

private Q_SLOTS:
    void createdByClassName()
    {
        QScopedPointer<QObject> object(DropArea::staticMetaObject.newInstance());
        auto *area = qobject_cast<DropArea *>(object.data());
        QVERIFY(area);
        QVERIFY(area->acceptDrops());
        QCOMPARE(area->labelText(), QStringLiteral("<h1 style='color: gray;'>Déposez vos fichiers ici</h1>"));
    }

    void sameFileShowsOnceUntilRemoved()
    {
        DropArea area;
        area.resize(400, 300);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QSignalSpy dropped(&area, &DropArea::newFileDropped);

        QVERIFY(dragEnter(area, {file(QStringLiteral("a.txt"))}));
        QVERIFY(drop(area, {file(QStringLiteral("a.txt"))}));
        // The second drop of the same path is still accepted, but adds neither a signal nor a
        // card.
        QVERIFY(drop(area, {file(QStringLiteral("a.txt"))}));
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped.first().first().toString(), m_dir.filePath(QStringLiteral("a.txt")));
        QCOMPARE(names(area), QStringList {QStringLiteral("a.txt")});

        auto *remove = cards(area).first()->findChild<QPushButton *>();
        QCOMPARE(remove->toolTip(), QStringLiteral("Supprimer ce fichier"));
        QTRY_VERIFY(remove->isVisible());
        QTest::mouseClick(remove, Qt::LeftButton);
        // The card may go only once the event loop runs, hence the waiting check. After that the
        // path counts as new, and the drop below announces it again.
        QTRY_VERIFY(cards(area).isEmpty());

        QVERIFY(drop(area, {file(QStringLiteral("a.txt"))}));
        QCOMPARE(dropped.count(), 2);
        QCOMPARE(cards(area).size(), 1);
    }

    void hintOnlyWithoutCards()
    {
        DropArea area;
        // Three lines make the text tall enough to reach the lower half of the area, the only part
        // hintPixels() looks at.
        area.setLabelText(QStringLiteral("<h1 style='color: gray;'>Déposez vos fichiers ici<br>ici<br>ici</h1>"));
        area.resize(500, 300);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QVERIFY(hintPixels(area) > 100);

        QVERIFY(drop(area, {file(QStringLiteral("a.txt"))}));
        QTRY_COMPARE(hintPixels(area), 0);
        auto *remove = cards(area).first()->findChild<QPushButton *>();
        QTRY_VERIFY(remove->isVisible());
        // The theme's padded buttons do not stretch the round one.
        QCOMPARE(remove->size(), QSize(20, 20));
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_VERIFY(hintPixels(area) > 100);
    }

    void extensionFiltersLocalFiles()
    {
        DropArea area;
        area.setExtension(QStringLiteral("csv"));
        QSignalSpy dropped(&area, &DropArea::newFileDropped);
        const QUrl link(QStringLiteral("https://example.org/feed"));

        // One file with another suffix refuses the whole drag. Links are not measured against the
        // extension, and an empty list is refused.
        QVERIFY(!dragEnter(area, {file(QStringLiteral("data.CSV")), file(QStringLiteral("notes.txt"))}));
        QVERIFY(dragEnter(area, {file(QStringLiteral("data.csv")), link}));
        QVERIFY(!dragEnter(area, {}));

        // At drop time a wrong suffix is skipped and the rest goes on.
        QVERIFY(drop(area, {file(QStringLiteral("notes.txt")), file(QStringLiteral("data.CSV")), link}));
        // Both data.CSV and the link pass: the suffix is compared without regard to case. The
        // link's card shows its full address, a file's card just the name.
        QCOMPARE(dropped.count(), 2);
        QCOMPARE(names(area), QStringList({QStringLiteral("data.CSV"), link.toString()}));

        // The extension is meant without its dot; with one, it matches no file suffix.
        area.setExtension(QStringLiteral(".csv"));
        QVERIFY(!dragEnter(area, {file(QStringLiteral("data.csv"))}));
    }

    void namesAreShownAsText()
    {
        DropArea area;
        // The markup has no slash, which would split the path and shorten the name.
        const QString hostile = QStringLiteral("<img src=x><b>bold<b>.txt");
        QVERIFY(drop(area, {file(hostile)}));
        const QList<QLabel *> labels = cards(area).first()->findChildren<QLabel *>();
        QCOMPARE(labels.last()->text(), hostile);
        QCOMPARE(labels.last()->textFormat(), Qt::PlainText);
        // A tooltip has no plain text format to set, so the name has to be escaped there, while
        // the label shows it unchanged.
        QVERIFY(labels.last()->toolTip().contains(QStringLiteral("&lt;img src=x&gt;")));
    }

    void labelTextRepaintsOnlyOnChange()
    {
        DropArea area;
        QSignalSpy spy(&area, &DropArea::labelTextChanged);
        area.setLabelText(area.labelText());
        QCOMPARE(spy.count(), 0);
        area.setLabelText(QStringLiteral("<b>ici</b>"));
        QCOMPARE(spy.count(), 1);
    }

    void emptyFlowLayoutSize()
    {
        FlowLayout layout;
        QCOMPARE(layout.minimumSize(), QSize(19, 19));
        QCOMPARE(layout.sizeHint(), QSize(19, 19));
        // An index out of range yields null, which is what the usual loop taking items until none
        // is left relies on.
        QCOMPARE(layout.itemAt(-1), nullptr);
        QCOMPARE(layout.takeAt(0), nullptr);
    }

    void flowLayoutWraps_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::addColumn<int>("height");
        // At width 300 with margins of 10, items end by x 290. Two items of 100 and their gaps put
        // the third at x 230, where 100 px do not fit. It starts a new row at 10 + 40 + 10 = 60,
        // and the height is 60 + 40 + 10 = 110.
        QTest::newRow("third wraps") << QList<int> {100, 100, 100} << QList<QPoint> {{10, 10}, {120, 10}, {10, 60}}
                                     << 110;
        QTest::newRow("gap does not fit")
            << QList<int> {100, 100, 60} << QList<QPoint> {{10, 10}, {120, 10}, {10, 60}} << 110;
        // 230 + 49 and a gap of 10 end at 289, inside the margin. The 60 px item above would end
        // at 300 with its gap and wraps.
        QTest::newRow("gap fits") << QList<int> {100, 100, 49} << QList<QPoint> {{10, 10}, {120, 10}, {230, 10}} << 60;
        // The first item of a row stays even if it is too wide; wrapping it would only leave an
        // empty row.
        QTest::newRow("too wide stays") << QList<int> {500, 100} << QList<QPoint> {{10, 10}, {10, 60}} << 110;
    }

    void flowLayoutWraps()
    {
        QFETCH(QList<int>, widths);
        QFETCH(QList<QPoint>, positions);
        QFETCH(int, height);
        FlowLayout layout;
        QList<QSpacerItem *> items;
        for (int width : widths) {
            items.append(new QSpacerItem(width, 40));
            // The layout takes ownership of the item; the list keeps the pointer just to read its
            // position later, while the layout is alive.
            layout.addItem(items.last());
        }
        // Asked before setGeometry(), so the height must come from the width alone, without items
        // having been placed.
        QCOMPARE(layout.heightForWidth(300), height);
        layout.setGeometry(QRect(0, 0, 300, 400));
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->geometry().topLeft(), positions[i]);
    }
};

QTEST_MAIN(TestDropArea)
#include "tst_droparea.moc"
