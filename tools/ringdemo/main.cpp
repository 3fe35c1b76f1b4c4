// ringdemo [options]
// A window standing in for the video view, with the command ring on a
// press-and-drag opener: press the right button, drag, release on a segment.
// --open and --select drive the ring through the opener's slots as gamepad
// rules do; --screenshot saves what the screen shows of the window and quits.
#include <widgets/StargateDragMenuWidget/stargatedragmenuwidget.h>
#include <widgets/StargateRingMenu/stargateringmenu.h>

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// A sky over a ground with a faint grid: something for the ring and its
// shadow to stand on.
class Backdrop : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0.0, QColor(0x5d, 0x8a, 0xb8));
        sky.setColorAt(0.55, QColor(0xb9, 0xcf, 0xe0));
        // The stops at 0.55 and 0.56 almost touch, which makes a sharp horizon instead of a long
        // blend: in a view 600 pixels high the colour changes between y = 330 and y = 336.
        sky.setColorAt(0.56, QColor(0x6f, 0x7d, 0x5a));
        sky.setColorAt(1.0, QColor(0x3d, 0x46, 0x30));
        painter.fillRect(rect(), sky);
        painter.setPen(QColor(255, 255, 255, 40));
        for (int x = 0; x < width(); x += 64)
            painter.drawLine(x, 0, x, height());
        for (int y = 0; y < height(); y += 64)
            painter.drawLine(0, y, width(), y);
    }
};

// The command ring of the control page: spacers around Stow, Pilot and Flip.
StargateRingMenu *pageRing(CableStyle *cable)
{
    auto *ring = new StargateRingMenu;
    // The two lists run in parallel: entry i of one belongs to entry i of the other, so both must
    // keep the same length and order. Entries empty in both are the spacers, here 0, 1, 5 and 6.
    const QStringList texts {QString(), QString(), "Stow", "Pilot", "Flip", QString(), QString()};
    const QStringList names {QString(),          QString(), "ActionStow", "ActionPilot",
                             "ActionFlipGimbal", QString(), QString()};
    // A spacer passes an invalid QVariant, not one holding an empty string, so it carries no data
    // at all.
    for (int i = 0; i < texts.size(); ++i)
        ring->addRingAction(QIcon(), texts.at(i), names.at(i).isEmpty() ? QVariant() : QVariant(names.at(i)));
    ring->setRingThickness(40);
    ring->setContentRadiusRatio(0.5);
    ring->setRingColor(QColor(94, 123, 176, 200));
    ring->setBorderColor(QColor(38, 58, 95, 225));
    ring->setTextColor(QColor(255, 255, 255, 245));
    ring->setFixedSize(240, 240);

    // The colours and measures of the cable go back through the pointer because the opener draws
    // with them, not the ring. defaultRing() has no such parameter, so with that look main()
    // passes on a CableStyle as it was constructed.
    cable->color = QColor(0x3A, 0x4D, 0x6E);
    cable->glowColor = QColor(170, 205, 255, 180);
    cable->highlightColor = QColor(240, 246, 255, 220);
    cable->width = 8.0;
    cable->curvature = 0.0;
    cable->glowLayers = 4;
    cable->glowWidth = 16.0;
    cable->dashLength = 10.0;
    cable->gapLength = 7.0;
    return ring;
}

// The ring's own look: four segments with icons, one of them disabled.
StargateRingMenu *defaultRing(QStyle *style)
{
    auto *ring = new StargateRingMenu;
    ring->setFixedSize(300, 300);
    ring->addRingAction(style->standardIcon(QStyle::SP_MediaPlay), "Play", "ActionPlay");
    ring->addRingAction(style->standardIcon(QStyle::SP_ArrowUp), "Up", "ActionUp");
    ring->addRingAction(style->standardIcon(QStyle::SP_DialogSaveButton), "Save", "ActionSave");
    ring->addRingAction(style->standardIcon(QStyle::SP_TrashIcon), "Delete", "ActionDelete");
    // Index 3 is the last action added, Delete, so this has to follow the four calls above.
    ring->action(3)->setEnabled(false);
    return ring;
}

// Reads two numbers separated by one comma. "640,480" gives 640 and 480; "640" or "1,2,3" has the
// wrong number of parts, so both flags stay false. With "10,abc" the outputs are written as 10 and
// 0 although the result is false, so callers use them only after true.
bool parsePair(const QString &text, double *a, double *b)
{
    const QStringList parts = text.split(QLatin1Char(','));
    bool okA = false;
    bool okB = false;
    if (parts.size() == 2) {
        *a = parts.at(0).toDouble(&okA);
        *b = parts.at(1).toDouble(&okB);
    }
    return okA && okB;
}

} // namespace

// Returns 2 for an option value that cannot be read, 1 when the screenshot cannot be saved, and
// otherwise what the event loop ends with. The ring's steps run from timers, so nothing opens or
// moves before exec() is reached.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the command ring on its press-and-drag opener."));
    parser.addHelpOption();
    const QCommandLineOption look(QStringLiteral("look"), QStringLiteral("page (the control page's ring) or default."),
                                  QStringLiteral("look"), QStringLiteral("page"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size (default: maximized)."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption open(QStringLiteral("open"), QStringLiteral("Open the ring at a point of the view."),
                                  QStringLiteral("x,y"));
    const QCommandLineOption select(QStringLiteral("select"),
                                    QStringLiteral("Move the selector, in percent of the ring's radius."),
                                    QStringLiteral("dx,dy"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the screen under the window to a PNG file and quit."),
                                        QStringLiteral("file"));
    parser.addOptions({look, size, open, select, screenshot});
    // Ends the program itself after --help or on an unknown option, so the code below sees only
    // options declared above.
    parser.process(app);

    double width = 0;
    double height = 0;
    // Turning the x into a comma lets parsePair() read sizes too: "800x600" becomes "800,600" and
    // gives 800 and 600.
    if (parser.isSet(size)
        && !parsePair(parser.value(size).replace(QLatin1Char('x'), QLatin1Char(',')), &width, &height)) {
        std::fprintf(stderr, "ringdemo: --size must be WxH\n");
        return 2;
    }

    // Lives on the stack and is declared after the application, so it and its child widgets are
    // destroyed before the application is.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Ring menu"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *view = new Backdrop;
    auto *status = new QLabel(QStringLiteral("Press the right button on the view and drag."));
    status->setContentsMargins(8, 4, 8, 4);
    // The stretch of 1 gives the view all the spare height; the status line keeps the height of
    // its text.
    layout->addWidget(view, 1);
    layout->addWidget(status);

    CableStyle cable;
    // Only the exact word "default" selects the other ring; any different value shows the page's.
    StargateRingMenu *ring = parser.value(look) == QLatin1String("default") ? defaultRing(app.style())
                                                                            : pageRing(&cable);
    auto *opener = new StargateDragMenuWidget(view);
    opener->setRingMenu(ring);
    opener->setCableStyle(cable);

    QObject::connect(ring, &StargateRingMenu::actionTriggered, &window, [status](int index, QAction *action) {
        // The text and the object name go in with one arg() call, so a percent sign in the text is
        // not taken for the place of the name.
        const QString line =
            QStringLiteral("Triggered %1 \"%2\" (%3)").arg(index).arg(action->text(), action->objectName());
        status->setText(line);
        std::printf("%s\n", qPrintable(line));
        // Standard output is buffered in blocks when it is a pipe; the flush lets a reading
        // program see each trigger at once.
        std::fflush(stdout);
    });
    QObject::connect(opener, &StargateDragMenuWidget::vectorChanged, &window, [status](QPointF vector) {
        // Two fixed decimals keep the line steady while dragging: (0.5, -0.25) reads "Vector 0.50,
        // -0.25". It replaces the last trigger shown, which remains on standard output.
        status->setText(QStringLiteral("Vector %1, %2").arg(vector.x(), 0, 'f', 2).arg(vector.y(), 0, 'f', 2));
    });

    // An operator's screen is filled by the page: the ring opens on a
    // maximized window unless a size is asked for.
    if (parser.isSet(size)) {
        window.resize(int(width), int(height));
        window.show();
    } else {
        window.showMaximized();
    }

    double openX = 0;
    double openY = 0;
    // Checked before the timer is set up, so the lambda below can use the numbers without testing
    // them again.
    if (parser.isSet(open) && !parsePair(parser.value(open), &openX, &openY)) {
        std::fprintf(stderr, "ringdemo: --open must be x,y\n");
        return 2;
    }
    double selectX = 0;
    double selectY = 0;
    if (parser.isSet(select) && !parsePair(parser.value(select), &selectX, &selectY)) {
        std::fprintf(stderr, "ringdemo: --select must be dx,dy\n");
        return 2;
    }
    // Once the window is on screen: open, move, and give the hover refresh
    // and the cable's flow a few frames before the picture.
    QTimer::singleShot(300, &window, [&] {
        // The ring is opened before the selector moves, since the selector's position is given
        // relative to the ring's radius.
        if (parser.isSet(open))
            opener->startStargateMenu(QPoint(int(openX), int(openY)));
        if (parser.isSet(select))
            opener->moveSelector(selectX, selectY);
        if (!parser.isSet(screenshot))
            return;
        // Starts counting only when the first timer has fired, so the picture is taken about 700
        // ms after the setup.
        QTimer::singleShot(400, &window, [&] {
            // The frame geometry takes in the title bar and borders, which the plain geometry
            // leaves out. Window id 0 stands for the whole screen, so whatever lies over that
            // rectangle, separate top-level windows included, is in the picture.
            const QRect frame = window.frameGeometry();
            const QPixmap picture = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
            // save() picks the format from the file's suffix and also fails on an empty pixmap, so
            // a grab that yields nothing ends with exit code 1 as well.
            if (!picture.save(parser.value(screenshot))) {
                std::fprintf(stderr, "ringdemo: cannot write %s\n", qPrintable(parser.value(screenshot)));
                app.exit(1);
                return;
            }
            app.quit();
        });
    });
    return app.exec();
}
