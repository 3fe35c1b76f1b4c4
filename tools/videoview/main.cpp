// videoview [options] LOCATION...
// Plays the first location in a video view ("webcam", a file, rtsp://,
// udp://, rtp://, http://...); N and P step through the list, Space pauses
// and plays, Escape quits.
#include <support/urlredaction.h>
#include <video/view/videocontrolwidget.h>
#include <video/view/videowidget.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaEnum>
#include <QScreen>
#include <QShortcut>
#include <QSurfaceFormat>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

// Sets an enum property from the name of one of its values. The name is looked up in Qt's
// meta-object data, so Enum must be registered with Q_ENUM, and it must match in case:
// "MirrorBoth" is found, "mirrorboth" is not. The property name serves both for the setting and
// for the error message. On false the view is unchanged.
template<typename Enum>
bool setEnum(VideoWidget *view, const char *property, const QString &key)
{
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    bool ok = false;
    // The ok flag decides, not the value: keyToValue() returns -1 for an unknown key, which an
    // enum could also use as a real value.
    const int value = meta.keyToValue(key.toLatin1().constData(), &ok);
    if (!ok) {
        QStringList keys;
        // The accepted names are read from the enum itself, so the message follows when values are
        // added or renamed.
        for (int i = 0; i < meta.keyCount(); ++i)
            keys << QString::fromLatin1(meta.key(i));
        std::fprintf(stderr, "videoview: %s must be one of %s\n", property, qPrintable(keys.join(QLatin1String(", "))));
        return false;
    }
    view->setProperty(property, value);
    return true;
}

// Turns the view's KLV object into a few words for the status line. An error wins over any values
// present. A missing "ST0601", or one that is not an object, becomes an empty object and reads "no
// KLV"; one with three entries reads "KLV: 3 values", nested content not being counted.
QString klvSummary(const QJsonObject &klv)
{
    if (klv.contains(QLatin1String("error")))
        return QStringLiteral("KLV error: %1").arg(klv.value(QLatin1String("error")).toString());
    const QJsonObject set = klv.value(QLatin1String("ST0601")).toObject();
    if (set.isEmpty())
        return QStringLiteral("no KLV");
    return QStringLiteral("KLV: %1 values").arg(set.size());
}

} // namespace

int main(int argc, char *argv[])
{
    // The default format applies to surfaces and contexts created later, and Qt wants it in place
    // before the application object, which may already create a shared context.
    QSurfaceFormat::setDefaultFormat(VideoWidget::surfaceFormat());

    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plays video locations in a video view."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("location"),
                                 QStringLiteral("Locations to play (the first one starts)."),
                                 QStringLiteral("LOCATION..."));
    const QCommandLineOption scaling(QStringLiteral("scaling"), QStringLiteral("Fill, KeepAspectRatio or FixedSize."),
                                     QStringLiteral("mode"), QStringLiteral("KeepAspectRatio"));
    const QCommandLineOption mirror(QStringLiteral("mirror"),
                                    QStringLiteral("Normal, MirrorHorizontal, MirrorVertical or MirrorBoth."),
                                    QStringLiteral("mode"), QStringLiteral("Normal"));
    const QCommandLineOption rotation(QStringLiteral("rotation"),
                                      QStringLiteral("Rotation0, Rotation90, Rotation180 or Rotation270."),
                                      QStringLiteral("angle"), QStringLiteral("Rotation0"));
    const QCommandLineOption zoom(QStringLiteral("zoom"), QStringLiteral("Zoom factor."), QStringLiteral("factor"),
                                  QStringLiteral("1"));
    const QCommandLineOption cross(QStringLiteral("cross"), QStringLiteral("Show the centre cross."));
    const QCommandLineOption background(QStringLiteral("background"), QStringLiteral("Colour around the picture."),
                                        QStringLiteral("colour"), QStringLiteral("black"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH"),
                                  QStringLiteral("960x600"));
    const QCommandLineOption fromDevice(QStringLiteral("from-device"),
                                        QStringLiteral("Treat the locations as a device's: network protocols only."));
    const QCommandLineOption grab(QStringLiteral("grab"),
                                  QStringLiteral("Save a picture of the window once frames show, then quit."),
                                  QStringLiteral("file.png"));
    const QCommandLineOption grabDelay(QStringLiteral("grab-delay"),
                                       QStringLiteral("Wait this long after the first picture before --grab."),
                                       QStringLiteral("ms"), QStringLiteral("1000"));
    parser.addOptions({scaling, mirror, rotation, zoom, cross, background, size, fromDevice, grab, grabDelay});
    parser.process(app);

    const QStringList locations = parser.positionalArguments();
    // showHelp() ends the process with code 2 and does not return, so from here on the list holds
    // at least one location.
    if (locations.isEmpty())
        parser.showHelp(2);

    QWidget window;
    window.setWindowTitle(QStringLiteral("videoview"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *view = new VideoWidget(&window);
    view->setForceAspectRatio(false);
    auto *bar = new VideoControlWidget(&window);
    bar->setVideoWidget(view);
    auto *status = new QLabel(&window);
    status->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(view, 1);
    layout->addWidget(bar);
    layout->addWidget(status);

    // The checks stop at the first bad name, so one run reports one mistake. They come before
    // show(), so no window flashes up when the program leaves with code 2.
    if (!setEnum<VideoWidget::ScalingMode>(view, "scalingMode", parser.value(scaling))
        || !setEnum<VideoWidget::MirrorMode>(view, "mirrorMode", parser.value(mirror))
        || !setEnum<VideoWidget::RotationAngle>(view, "rotationAngle", parser.value(rotation)))
        return 2;
    view->setZoom(parser.value(zoom).toDouble());
    view->setCenterCrossVisible(parser.isSet(cross));
    view->setBackgroundColor(QColor(parser.value(background)));
    // Set before the locations are handed over below, so the rule already holds when the first one
    // starts.
    view->setLocationFromDevice(parser.isSet(fromDevice));

    // Reads everything from the view at the moment it is called and keeps nothing itself. It holds
    // only two pointers by value, so each connection and timer can carry its own copy. User name
    // and password are cut from the location, as this line is visible on screen and in --grab
    // pictures.
    const auto refresh = [view, status] {
        status->setText(QStringLiteral("%1  |  %2  %3x%4  %5 fps  |  %6  |  %7")
                            .arg(UrlRedaction::withoutUserInfo(view->url()),
                                 view->codecName().isEmpty() ? QStringLiteral("-") : view->codecName())
                            .arg(view->imageSize().width())
                            .arg(view->imageSize().height())
                            .arg(view->fps(), 0, 'f', 1)
                            .arg(view->connected() ? QStringLiteral("connected") : QStringLiteral("no signal"),
                                 klvSummary(view->klv())));
    };
    QTimer statusTimer;
    QObject::connect(&statusTimer, &QTimer::timeout, status, refresh);
    // The frame rate, size and connection state are polled four times a second; only KLV also
    // triggers a refresh as it arrives.
    statusTimer.start(250);
    QObject::connect(view, &VideoWidget::klvChanged, status, refresh);

    new QShortcut(QKeySequence(Qt::Key_N), &window, [view] { view->nextUrl(); });
    new QShortcut(QKeySequence(Qt::Key_P), &window, [view] { view->previousUrl(); });
    // Goes through the control bar instead of the view, so the key takes the bar's own play and
    // pause path.
    new QShortcut(QKeySequence(Qt::Key_Space), &window, [view, bar] {
        Q_UNUSED(view);
        bar->onPlayPause();
    });
    new QShortcut(QKeySequence(Qt::Key_Escape), &window, &app, &QApplication::quit);

    const QStringList dims = parser.value(size).split(QLatin1Char('x'));
    // Each dimension falls back on its own: value() gives an empty string for a missing part and
    // toInt() turns that into 0. "1280x720" is taken whole, "1280" becomes 1280 by 600, and
    // "0x720" becomes 960 by 720.
    window.resize(dims.value(0).toInt() > 0 ? dims.value(0).toInt() : 960,
                  dims.value(1).toInt() > 0 ? dims.value(1).toInt() : 600);
    window.show();
    view->setUrlList(locations);

    if (parser.isSet(grab)) {
        const QString file = parser.value(grab);
        // Text that is not a number gives 0, and the grab then follows as soon as the event loop
        // is free.
        const int delay = parser.value(grabDelay).toInt();
        // The first picture, stream frame or placeholder, starts the wait.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            view, &VideoWidget::imageSizeChanged, &window, [&window, file, delay, connection, refresh] {
                // The size can change again, for instance on a switch to another location, and
                // without this each change would start another grab. The handle exists only once
                // connect() has returned, so the lambda holds it through a shared pointer that is
                // filled afterwards. Qt keeps the running lambda alive through the disconnect, so
                // its captures can still be used on the next line.
                QObject::disconnect(*connection);
                QTimer::singleShot(delay, &window, [&window, file, refresh] {
                    refresh();
                    // What the X server shows, overlays included.
                    const bool saved = window.screen()->grabWindow(window.winId()).save(file);
                    std::fprintf(stderr, "videoview: %s %s\n", saved ? "saved" : "could not save", qPrintable(file));
                    // The exit code carries the result to a calling script: 0 when the file was
                    // written, 1 when it was not.
                    QCoreApplication::exit(saved ? 0 : 1);
                });
            });
    }
    return app.exec();
}
