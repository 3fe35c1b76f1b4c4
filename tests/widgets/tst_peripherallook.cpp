// The peripheral widgets as the operator sees them on a 1366 x 768 screen in
// the program's light theme: the tool box, the address editor, the progress
// icon, the hover widget, the drop area before and after files are dropped,
// the two picture labels and the particle view.

#include <widgets/ActionToolBox/actiontoolbox.h>
#include <widgets/ClickableLabel/clickablelabel.h>
#include <widgets/DropArea/droparea.h>
#include <widgets/HoverWidget/hoverwidget.h>
#include <widgets/IPv4Widget/ipv4widget.h>
#include <widgets/MillionBallsWidget/millionballswidget.h>
#include <widgets/ProgressIcon/progressicon.h>
#include <widgets/RoundedLabel/roundedlabel.h>

#include <app/theme/thememanager.h>

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <screenshotpath.h>

namespace {

// Plays a whole drag and drop on the area without a real pointer: the enter event first, as a drag
// would send it, then the drop at the same point. sendEvent delivers each event before it returns,
// so the mime data on the stack outlives both.
void dropFiles(DropArea *area, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &drop);
}

// Paints a blue to orange gradient with a white circle in the middle. The gradient covers the
// whole rectangle, which matters because a QImage built from a size starts with uninitialised
// pixels.
QImage picture()
{
    QImage image(320, 160, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 320, 160);
    gradient.setColorAt(0, QColor(40, 90, 160));
    gradient.setColorAt(1, QColor(230, 150, 60));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    painter.drawEllipse(QPoint(160, 80), 50, 50);
    return image;
}

// Gives a widget's rectangle in the coordinates of the screen widget, which must be one of its
// ancestors for mapTo to work. At a device pixel ratio of 1 these are also pixel positions in the
// grabbed picture.
QRect inScreen(const QWidget *widget, const QWidget *screen)
{
    return QRect(widget->mapTo(screen, QPoint()), widget->size());
}

// How many pixels of an area are close to a colour.
int pixelsNear(const QImage &shot, const QRect &area, QColor colour)
{
    // The three channel differences are added up and the sum must stay below 24. Against grey 128,
    // a pixel of (135, 135, 135) sums to 21 and counts, while (136, 136, 136) sums to 24 and does
    // not. The loops include bottom() and right(), since QRect places those on the last row and
    // column inside the area.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                                 + std::abs(c.blue() - colour.blue())
                             < 24
                         ? 1
                         : 0;
        }
    }
    return count;
}

} // namespace

class tst_PeripheralLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds all the widgets in one grid, shows it, grabs it once and then measures the grab. The
    // checks count pixels or compare neighbouring ones instead of matching a stored reference
    // picture, so small rendering differences between machines are tolerated.
    void gallery()
    {
        // The theme goes on before any widget is built, so none of them has to change over from
        // another one.
        QVERIFY(ThemeManager::instance()->applyTheme(QStringLiteral("light")));
        QTemporaryDir files;
        QStringList paths;
        for (const QString &name : {QStringLiteral("mission-report.pdf"), QStringLiteral("track.geojson"),
                                    QStringLiteral("a-very-long-file-name-for-the-card.txt")}) {
            // The file object lives for one turn of the loop, and its destructor flushes and
            // closes the file. The one byte written makes the file exist with a size above zero.
            QFile file(files.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
            paths.append(file.fileName());
        }

        // The screen is on the stack and takes over, through its layout, the widgets added below,
        // so they need no delete. It is declared after the temporary folder and is therefore
        // destroyed before the files go away.
        QWidget screen;
        screen.resize(1366, 768);
        auto *grid = new QGridLayout(&screen);

        auto *toolBox = new ActionToolBox;
        grid->addWidget(new QLabel(QStringLiteral("ActionToolBox")), 0, 0);
        grid->addWidget(toolBox, 0, 1, Qt::AlignLeft);

        auto *address = new IPv4Widget;
        address->setIpAddress(QStringLiteral("192.168.1.42"));
        grid->addWidget(new QLabel(QStringLiteral("IPv4Widget")), 1, 0);
        grid->addWidget(address, 1, 1, Qt::AlignLeft);

        auto *progress = new ProgressIcon;
        QStringList icons;
        for (const QColor &colour : {QColor(200, 60, 40), QColor(230, 170, 30), QColor(40, 160, 70)}) {
            QImage icon(48, 48, QImage::Format_ARGB32);
            icon.fill(Qt::transparent);
            QPainter painter(&icon);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(colour);
            painter.drawEllipse(icon.rect().adjusted(4, 4, -4, -4));
            // The painter has to let go of the image before it is saved and before the image goes
            // out of scope.
            painter.end();
            // The size is read before the append, so the files are numbered level-0, level-1 and
            // level-2.
            icons.append(files.filePath(QStringLiteral("level-%1.png").arg(icons.size())));
            QVERIFY(icon.save(icons.last()));
        }
        // The images go in before the value, because the icon stores no value while it has no
        // image. With three images over 0 to 100, a value of 70 gives 70 * 3 / 100 = 2.1, so the
        // third one, the green disc, is shown.
        progress->setIconPaths(icons);
        progress->setValue(70);
        progress->setFixedSize(48, 48);
        grid->addWidget(new QLabel(QStringLiteral("ProgressIcon")), 2, 0);
        grid->addWidget(progress, 2, 1, Qt::AlignLeft);

        auto *hover = new HoverWidget;
        hover->setFixedSize(120, 40);
        auto *hoverText = new QLabel(QStringLiteral("HoverWidget"), hover);
        // The hover widget is given no layout here, so its label is placed by hand, 10 pixels in
        // from each side of the 120 x 40 box.
        hoverText->setGeometry(10, 10, 100, 20);
        grid->addWidget(new QLabel(QStringLiteral("HoverWidget")), 3, 0);
        grid->addWidget(hover, 3, 1, Qt::AlignLeft);

        auto *emptyArea = new DropArea;
        emptyArea->setMinimumSize(360, 170);
        auto *filledArea = new DropArea;
        filledArea->setMinimumSize(360, 170);
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        // A web address joins the three local files, so the drop carries four URLs, and four cards
        // are expected further down.
        urls.append(QUrl(QStringLiteral("https://example.org/tiles/zone.zip")));
        dropFiles(filledArea, urls);
        grid->addWidget(new QLabel(QStringLiteral("DropArea")), 4, 0);
        grid->addWidget(emptyArea, 4, 1);
        grid->addWidget(filledArea, 4, 2);

        auto *clickable = new ClickableLabel;
        clickable->setImage(picture());
        clickable->setFixedSize(240, 150);
        auto *rounded = new RoundedLabel;
        rounded->setPixmap(QPixmap::fromImage(picture()));
        rounded->setFixedSize(150, 150);
        grid->addWidget(new QLabel(QStringLiteral("ClickableLabel, RoundedLabel")), 5, 0);
        grid->addWidget(clickable, 5, 1, Qt::AlignLeft);
        grid->addWidget(rounded, 5, 2, Qt::AlignLeft);

        auto *fluid = new MillionBallsWidget;
        fluid->setParticleCount(4000);
        grid->addWidget(new QLabel(QStringLiteral("MillionBallsWidget")), 0, 3);
        // The particle view spans five rows, 1 to 5, in the last column, beside all the other
        // widgets.
        grid->addWidget(fluid, 1, 3, 5, 1);

        // The spy is connected before show(), so a frame swapped while the window is still being
        // exposed is counted too.
        QSignalSpy frames(fluid, &QOpenGLWidget::frameSwapped);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // A frame may already have come during the exposure wait, in which case waiting for
        // another could fail for no reason. Without any frame yet, up to ten seconds are allowed.
        QVERIFY(frames.count() > 0 || frames.wait(10000));
        // Shift held over the picture draws a crop rectangle.
        QTest::mousePress(clickable, Qt::LeftButton, Qt::ShiftModifier, QPoint(60, 40));
        // The drag runs from (60, 40) to (150, 110), inside the label's fixed 240 x 150, and ends
        // before the grab so that the finished rectangle is in the picture.
        QTest::mouseMove(clickable, QPoint(150, 110));
        QTest::mouseRelease(clickable, Qt::LeftButton, Qt::ShiftModifier, QPoint(150, 110));

        const QImage shot = screen.grab().toImage();

        // The tool box's caption sits on the box itself, without a frame of
        // its own: its left edge looks like the box's margin beside it.
        auto *caption = toolBox->findChild<QLabel *>();
        // Takes the pixel halfway down the caption's left edge. The one 3 pixels further left
        // belongs to the box, so a frame or a different background on the caption would make the
        // two differ.
        const QPoint captionEdge = caption->mapTo(&screen, QPoint(0, caption->height() / 2));
        QCOMPARE(shot.pixelColor(captionEdge), shot.pixelColor(captionEdge - QPoint(3, 0)));

        // The drop area draws its own dashed border, not its cards' labels;
        // its hint shows only while it has no card.
        const QRect empty = inScreen(emptyArea, &screen);
        // Walks down the leftmost column of the area and counts pixels darker than grey 0xd0,
        // which is 208. The area is at least 170 pixels high, so a dashed line gives far more than
        // 20 of them, while a missing border leaves a light column.
        int dashes = 0;
        for (int y = empty.top(); y <= empty.bottom(); ++y)
            dashes += qGray(shot.pixel(empty.left(), y)) < 0xd0 ? 1 : 0;
        QVERIFY(dashes > 20);
        // The rectangle is pulled in by 2 pixels on each side to keep the border out of the count
        // of mid-grey hint pixels.
        QVERIFY(pixelsNear(shot, empty.adjusted(2, 2, -2, -2), QColor(128, 128, 128)) > 200);
        const QRect filled = inScreen(filledArea, &screen);
        const QList<QWidget *> cards = filledArea->findChildren<QWidget *>(QStringLiteral("vignette"));
        QCOMPARE(cards.size(), 4);
        // Starts with the grey pixels of the whole area; the loop then takes away those inside
        // each card. What remains lies outside the cards, and zero means that the hint is gone.
        // The sum only works because the cards neither overlap nor reach past the inset area.
        int greyOutsideCards = pixelsNear(shot, filled.adjusted(2, 2, -2, -2), QColor(128, 128, 128));
        for (QWidget *card : cards) {
            greyOutsideCards -= pixelsNear(shot, inScreen(card, &screen), QColor(128, 128, 128));
            // The last label among the card's children is taken as the file name, so the order in
            // which a card creates its labels matters here.
            const QLabel *name = card->findChildren<QLabel *>().last();
            const QPoint nameEdge = name->mapTo(&screen, QPoint(0, name->height() / 2));
            QCOMPARE(shot.pixelColor(nameEdge), QColor(Qt::white));
            QCOMPARE(card->findChild<QPushButton *>()->size(), QSize(20, 20));
        }
        QCOMPARE(greyOutsideCards, 0);

        // Particles are white to blue, never red: the picture stays opaque.
        const QRect fluidArea = inScreen(fluid, &screen);
        // Every second pixel in both directions is read, one in four, so 500 hits stand for
        // roughly 2000 bluish or white pixels. White has equal red and green and blue has little
        // red, so neither passes the test for red exceeding green by more than 60.
        int particles = 0;
        int reddish = 0;
        for (int y = fluidArea.top(); y <= fluidArea.bottom(); y += 2) {
            for (int x = fluidArea.left(); x <= fluidArea.right(); x += 2) {
                const QColor c = shot.pixelColor(x, y);
                particles += c.blue() > 150 ? 1 : 0;
                reddish += c.red() > c.green() + 60 ? 1 : 0;
            }
        }
        QVERIFY(particles > 500);
        QCOMPARE(reddish, 0);

        // Saved after the checks, so a run that fails one of them leaves no new picture.
        QVERIFY(shot.save(screenshotPath(QStringLiteral("peripheral-gallery.png"))));
    }
};

QTEST_MAIN(tst_PeripheralLook)
#include "tst_peripherallook.moc"
