/*
 * Drives the capture control through a small page of its own and, in the last test, through the
 * real control page. initTestCase makes one H.264 file and serves it over RTSP to the tests that
 * need pictures. A test then sets folders and options, clicks the button, and looks at the files,
 * the button, the clock and the prompts. Prompts go to a handler that notes the request in
 * m_asked, which init empties before each test, and either answers at once or keeps the answer in
 * m_held.
 */
#include <accounts/useraccess.h>
#include <control/control.h>
#include <control/controlprompts.h>
#include <control/media/capturecontrol.h>
#include <control/media/capturefiles.h>
#include <control/media/videocapture.h>
#include <control/overlay/overlaywidget.h>
#include <video/view/videowidget.h>

#include <scratchdisk.h>
#include <videofixtures.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <pipswitchwidget.h>
#include <qtoggle.h>
#include <snapwidget.h>

#include <memory>

namespace {

// The control page's parts that capture uses: the command overlay's
// buttons over the picture-in-picture switch, and a settings panel with the
// two recording options.
struct CapturePage
{
    // The two top-level widgets are plain members and the rest hang below them as Qt children, so
    // the raw pointers are not deleted by hand.
    QWidget page;
    OverlayWidget *command = nullptr;
    PiPSwitchWidget *videoSwitch = nullptr;
    QWidget settings;
    QCheckBox *local = nullptr;
    QCheckBox *ferrolt = nullptr;
    QToolButton *menuSetting = nullptr;
    CaptureControl *control = nullptr;

    CapturePage()
    {
        page.resize(800, 450);
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        command = new OverlayWidget(&page);
        command->setOverlayChildrenClickThrough(true);
        // The toggle, the button and the time label come from this form, so it is loaded before
        // toggle(), button() and time() look them up by name.
        command->setOverlayUi(QStringLiteral(":/overlays/capture/capture.ui"));
        videoSwitch = new PiPSwitchWidget(command);
        layout->addWidget(command);

        auto *settingsLayout = new QVBoxLayout(&settings);
        menuSetting = new QToolButton(&settings);
        // setSettingsPanel is handed the panel alone, so the object names are what tells its
        // widgets apart. Their spelling is part of the name and has to stay as it is.
        menuSetting->setObjectName(QStringLiteral("menuSetting"));
        local = new QCheckBox(QStringLiteral("Local"), &settings);
        local->setObjectName(QStringLiteral("checkBoxRecordLocaly"));
        ferrolt = new QCheckBox(QStringLiteral("Ferrolt"), &settings);
        ferrolt->setObjectName(QStringLiteral("checkBoxRecordFerrolt"));
        settingsLayout->addWidget(menuSetting);
        settingsLayout->addWidget(local);
        settingsLayout->addWidget(ferrolt);

        control = new CaptureControl(&page);
        control->setCommandOverlay(command);
        control->setVideoSwitch(videoSwitch);
        control->setFlashParent(&page);
        control->setSettingsPanel(&settings);
        // The page's slots, tied by name to these two.
        QObject::connect(toggle(), &QToggle::checkedChanged, control, &CaptureControl::onToggleVideoCheckedChanged);
        QObject::connect(button(), &QPushButton::clicked, control, &CaptureControl::onCaptureClicked);
    }

    // The cast gives null when the form has no widget of that name or one of another class. The
    // tests use the result at once, so the form has to keep these names and classes.
    QToggle *toggle() const { return qobject_cast<QToggle *>(command->findChildWidget("widgetToggleVideo")); }
    QPushButton *button() const { return qobject_cast<QPushButton *>(command->findChildWidget("pushButtonCapture")); }
    QLabel *time() const { return qobject_cast<QLabel *>(command->findChildWidget("labelTime")); }
};

QStringList filesIn(const QString &folder)
{
    // Sorted by name, so a camera0 file comes before a camera1 file. Hidden files are left out,
    // and a folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

// The page's photos and local recordings: real streams, real files, a full
// disk, and the options that decide what a click does.
class tst_CaptureControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void elapsedText_data();
    void elapsedText();
    void secondCaptureInASecondGetsANumber();
    void recordsEveryViewIntoATsFile();
    void twoQuickPhotosGiveTwoPngs();
    void photoThatCannotBeSavedIsReported_data();
    void photoThatCannotBeSavedIsReported();
    void fullDiskEndsTheRecording();
    void unusableMoviesFolderIsReported();
    void nothingToRecordIsReported_data();
    void nothingToRecordIsReported();
    void viewsReplacedWhileRecording();
    void noOptionSendsTheOperatorToTheSettings();
    void ferroltOnlyMakesNoFile();
    void optionsFromTheOperatorsSettings();
    void restoredVideoModeRecords();

private:
    // Two views of the live stream in the page's switch, once both play.
    bool playLive(CapturePage &page);

    // Removed with its contents when the test object goes. The tests record into subfolders of
    // their own, so one test's files do not upset another's count.
    QTemporaryDir m_dir;
    std::unique_ptr<VideoFixtures> m_fixtures;
    // Declared after m_dir, so it is destroyed before the folder with the served file is removed.
    VideoFixtures::Peer m_server;
    quint16 m_port = 0;
    QList<ControlPrompts::Request> m_asked;
    // While set, the operator is still reading each box: it stays open.
    bool m_holdAnswers = false;
    // Answers not given yet; calling one stands for the operator closing that box.
    QList<ControlPrompts::Answer> m_held;
};

void tst_CaptureControl::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fixtures = std::make_unique<VideoFixtures>(m_dir.path());
    // Long enough for every test that plays it; GStreamer's RTSP server
    // serves it to both views and takes them back when they reconnect.
    QVERIFY(m_fixtures->makeH264("live.ts", 90));
    m_server = VideoFixtures::startRtspServer(m_fixtures->path("live.ts"), &m_port);
    QVERIFY(m_server);
    // The handler stays in place for the whole run. It captures this, which is valid throughout
    // because main keeps the test object until qExec has returned.
    ControlPrompts::setHandler([this](const ControlPrompts::Request &request, const ControlPrompts::Answer &answer) {
        m_asked << request;
        if (m_holdAnswers)
            m_held << answer;
        else
            answer({QMessageBox::Ok, QString()});
    });
}

// Qt Test runs this before each test function and again before each data row, so a count of one in
// m_asked means one prompt for that row alone.
void tst_CaptureControl::init()
{
    m_asked.clear();
    m_held.clear();
    m_holdAnswers = false;
}

bool tst_CaptureControl::playLive(CapturePage &page)
{
    // The object names matter: recordings and warnings carry them, as in
    // video_camera0_RtspServer_20240501_143012.ts.
    auto *main = new VideoWidget;
    main->setObjectName(QStringLiteral("camera0_RtspServer"));
    auto *inset = new VideoWidget;
    inset->setObjectName(QStringLiteral("camera1_RtspServer"));
    page.videoSwitch->setViews(main, inset);
    page.videoSwitch->setPipEnabled(true);
    page.page.show();
    if (!QTest::qWaitForWindowExposed(&page.page))
        return false;
    for (VideoWidget *view : {main, inset})
        view->setUrl(QStringLiteral("rtsp://127.0.0.1:%1/ts").arg(m_port));
    // Pictures arriving on both: each decoder has its input open.
    return QTest::qWaitFor(
        [&] {
            return main->codecName() == "h264" && inset->codecName() == "h264" && main->connected()
                   && inset->connected();
        },
        VideoFixtures::peerStartMs);
}

void tst_CaptureControl::elapsedText_data()
{
    // Seconds are cut, not rounded: 59999 ms is still 00:59. Minutes are not carried into hours:
    // 6000000 / 60000 gives 100, so that field grows to three digits.
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << qint64(0) << QStringLiteral("00:00");
    QTest::newRow("65 s") << qint64(65000) << QStringLiteral("01:05");
    QTest::newRow("just under a minute") << qint64(59999) << QStringLiteral("00:59");
    QTest::newRow("100 minutes") << qint64(6000000) << QStringLiteral("100:00");
}

void tst_CaptureControl::elapsedText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(VideoCapture::elapsedText(ms), text);
}

void tst_CaptureControl::secondCaptureInASecondGetsANumber()
{
    const QString folder = QDir(m_dir.path()).filePath("names/deeper");
    // Neither "names" nor "deeper" exists yet: freePath has to make both levels before it hands
    // out a name in them.
    const QString first = CaptureFiles::freePath(folder, "photo_20240501_143012", ".png");
    QCOMPARE(first, QDir(folder).filePath("photo_20240501_143012.png"));
    QVERIFY(QDir(folder).exists());
    // Takes the plain name and the one ending in _1, so the next free name ends in _2.
    for (const QString &suffix : {QString(), QStringLiteral("_1")}) {
        QFile taken(QDir(folder).filePath("photo_20240501_143012" + suffix + ".png"));
        QVERIFY(taken.open(QIODevice::WriteOnly));
    }
    QCOMPARE(CaptureFiles::freePath(folder, "photo_20240501_143012", ".png"),
             QDir(folder).filePath("photo_20240501_143012_2.png"));
    QString error;
    // No folder can be made in /proc, not even by root, so this fails whoever runs the test. The
    // path then comes back empty and the error names the folder.
    QVERIFY(CaptureFiles::freePath("/proc/orvanta-nowhere", "x", ".png", &error).isEmpty());
    QVERIFY(error.contains("/proc/orvanta-nowhere"));
}

void tst_CaptureControl::recordsEveryViewIntoATsFile()
{
    CapturePage page;
    const QString movies = QDir(m_dir.path()).filePath("movies");
    page.control->setVideoFolder(movies);
    page.local->setChecked(true);
    QVERIFY(playLive(page));

    page.toggle()->setChecked(true);
    // In photo mode the button is a plain push button; video mode makes it checkable, and its
    // checked state then says that a recording is running.
    QVERIFY(page.button()->isCheckable());
    page.button()->click();
    QVERIFY(page.button()->isChecked());
    QVERIFY(page.time()->isVisible());
    QCOMPARE(page.time()->text(), QStringLiteral("00:00"));

    // Photo mode leaves the recording running; video mode shows it again.
    page.toggle()->setChecked(false);
    QVERIFY(!page.button()->isCheckable());
    QVERIFY(page.control->videoCapture()->isRecording());
    page.toggle()->setChecked(true);
    QVERIFY(page.button()->isChecked());

    // The files turn up some time after the click, one for each of the two views, so their number
    // is polled, and so are their sizes below.
    QTRY_COMPARE_WITH_TIMEOUT(filesIn(movies).size(), 2, 30000);
    const QStringList files = filesIn(movies);
    // The name is made of video_, the view's object name, the date and the time, and the list is
    // sorted, so index 0 is camera0 and index 1 is camera1.
    QVERIFY2(QRegularExpression("^video_camera0_RtspServer_\\d{8}_\\d{6}\\.ts$").match(files.at(0)).hasMatch(),
             qPrintable(files.at(0)));
    QVERIFY2(QRegularExpression("^video_camera1_RtspServer_\\d{8}_\\d{6}\\.ts$").match(files.at(1)).hasMatch(),
             qPrintable(files.at(1)));
    for (const QString &file : files)
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(QDir(movies).filePath(file)).size() > 0, 30000);
    // The clock counts: at least one second has gone by, whatever the load.
    QTRY_VERIFY_WITH_TIMEOUT(page.time()->text() != QLatin1String("00:00"), 30000);
    QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d$").match(page.time()->text()).hasMatch(),
             qPrintable(page.time()->text()));

    page.button()->click();
    QVERIFY(!page.button()->isChecked());
    QVERIFY(!page.time()->isVisible());
    QVERIFY(page.time()->text().isEmpty());
    QVERIFY(!page.control->videoCapture()->isRecording());
    // The files are probed and decoded without any wait, so the click that stops the recording has
    // to leave them complete by the time it returns.
    for (const QString &file : files) {
        const QString path = QDir(movies).filePath(file);
        // value(0) gives an empty string when the file has no stream, so the comparison fails
        // instead of reading past the end of the list.
        QCOMPARE(VideoFixtures::probeStreams(path).value(0), QStringLiteral("video:h264"));
        QString errors;
        QVERIFY2(VideoFixtures::decodesCleanly(path, &errors), qPrintable(errors));
    }
    QVERIFY(m_asked.isEmpty());
}

void tst_CaptureControl::twoQuickPhotosGiveTwoPngs()
{
    CapturePage page;
    const QString pictures = QDir(m_dir.path()).filePath("pictures/new");
    page.control->setPhotoFolder(pictures);
    page.local->setChecked(true);
    QVERIFY(playLive(page));
    QSignalSpy saved(page.control, &CaptureControl::photoSaved);

    // Every plain name of the next minute is taken already, so both clicks
    // find their names taken however slowly they run.
    QVERIFY(QDir().mkpath(pictures));
    // Started at 14:30:12, the loop takes the names from 143012 to 143111. The empty files it
    // leaves also show later whether a photo has overwritten one.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    for (int second = 0; second < 60; ++second) {
        taken << QDir(pictures).filePath("photo_" + CaptureFiles::stamp(now.addSecs(second)) + ".png");
        QFile file(taken.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The toggle is untouched, so the page is in photo mode. Both clicks follow each other without
    // a return to the event loop, and photoSaved has to have come twice when they are done.
    page.button()->click();
    page.button()->click();
    QCOMPARE(saved.count(), 2);
    QVERIFY(!page.button()->isChecked());
    const QString first = saved.at(0).at(0).toString();
    const QString second = saved.at(1).at(0).toString();
    QVERIFY(first != second);
    for (const QString &path : {first, second}) {
        // The trailing number is required here, as in photo_20240501_143012_1.png, since the plain
        // names are all taken.
        QVERIFY2(QRegularExpression("/photo_\\d{8}_\\d{6}_\\d+\\.png$").match(path).hasMatch(), qPrintable(path));
        // Cutting at the last underscore gives the plain name back: photo_20240501_143012_1.png
        // becomes photo_20240501_143012.png, which has to be one of those taken above.
        QVERIFY(taken.contains(path.left(path.lastIndexOf('_')) + ".png"));
        QImage picture;
        QVERIFY(picture.load(path, "PNG"));
        // The photo is in device pixels: at a ratio of 2, a page of 800 by 450 gives a picture of
        // 1600 by 900.
        QCOMPARE(picture.size(), page.page.size() * page.page.devicePixelRatio());
    }
    for (const QString &path : taken)
        QCOMPARE(QFileInfo(path).size(), 0);
    // The flash went away by itself.
    QTRY_VERIFY_WITH_TIMEOUT(page.page.findChildren<SnapWidget *>().isEmpty(), 5000);
    QVERIFY(m_asked.isEmpty());
}

void tst_CaptureControl::photoThatCannotBeSavedIsReported_data()
{
    // Two places to fail: with the full disk the folder exists and the write fails, with the other
    // row there is no folder to write to.
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("full disk") << true;
    QTest::newRow("folder that cannot be made") << false;
}

void tst_CaptureControl::photoThatCannotBeSavedIsReported()
{
    QFETCH(bool, fullDisk);
    // Declared before the page, so it is destroyed after it and the disk outlives the control that
    // writes to it.
    std::unique_ptr<ScratchDisk> disk;
    QString folder = QStringLiteral("/proc/orvanta-nowhere");
    if (fullDisk) {
        disk = std::make_unique<ScratchDisk>(256 * 1024);
        if (!disk->isValid())
            QSKIP(qPrintable(disk->why()));
        QVERIFY(disk->fill());
        folder = disk->path();
    }
    CapturePage page;
    page.control->setPhotoFolder(folder);
    page.local->setChecked(true);
    page.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.page));
    QSignalSpy saved(page.control, &CaptureControl::photoSaved);
    // No stream is needed, as the photo is of the page itself. The prompt has to be there when the
    // click returns, since nothing waits for it.
    page.button()->click();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.at(0).title, QStringLiteral("Photo"));
    QCOMPARE(m_asked.at(0).icon, QMessageBox::Warning);
    QVERIFY2(m_asked.at(0).text.contains(fullDisk ? QStringLiteral("The disk is full") : folder),
             qPrintable(m_asked.at(0).text));
    if (fullDisk) {
        // Nothing half written is left behind.
        QVERIFY(QDir(folder).entryList({"photo_*"}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

void tst_CaptureControl::fullDiskEndsTheRecording()
{
    ScratchDisk disk(256 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    QVERIFY(disk.fill());
    CapturePage page;
    page.control->setVideoFolder(disk.path());
    page.local->setChecked(true);
    QVERIFY(playLive(page));
    page.toggle()->setChecked(true);
    // The first box stays open while the other view meets the full disk as well, so m_asked shows
    // whether a second box was raised on top of it.
    m_holdAnswers = true;
    page.button()->click();
    // The recording does start: the full disk shows when the streams are written, not at the
    // click, which is why the end is polled below.
    QVERIFY(page.button()->isChecked());

    // One warning for both views, and the button no longer says recording.
    QTRY_VERIFY_WITH_TIMEOUT(!page.button()->isChecked(), 60000);
    QVERIFY(!page.time()->isVisible());
    QVERIFY(!page.control->videoCapture()->isRecording());
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.at(0).title, QStringLiteral("Recording"));
    QVERIFY2(m_asked.at(0).text.contains(QStringLiteral("Le disque est plein")), qPrintable(m_asked.at(0).text));
    // Given while the page still exists, because the answer leads back into the control. takeFirst
    // needs an entry, which the count of one above has made sure of.
    m_held.takeFirst()({QMessageBox::Ok, QString()});
    // Nothing was recorded: no empty file is left for the operator to find.
    QCOMPARE(filesIn(disk.path()), QStringList());
}

void tst_CaptureControl::unusableMoviesFolderIsReported()
{
    CapturePage page;
    page.control->setVideoFolder(QStringLiteral("/proc/orvanta-nowhere"));
    page.local->setChecked(true);
    // Both views play, so the folder is the one thing that can stop the recording.
    QVERIFY(playLive(page));
    page.toggle()->setChecked(true);
    page.button()->click();
    // Unlike the full disk, the folder is tried within the click: the button is unchecked again
    // when click() returns, and nothing is polled.
    QVERIFY(!page.button()->isChecked());
    QVERIFY(!page.time()->isVisible());
    QVERIFY(!page.control->videoCapture()->isRecording());
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.at(0).title, QStringLiteral("Recording"));
    QVERIFY(m_asked.at(0).text.contains(QStringLiteral("/proc/orvanta-nowhere")));
}

void tst_CaptureControl::nothingToRecordIsReported_data()
{
    // The slots as the page fills them: "live" a view of a stream that is
    // not served, "idle" a view without a location (the inset of a single
    // camera), "label" the placeholder of a page without camera.
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("inset");
    // The text the warning has to contain. A view with a location counts as one to record and is
    // named when it gives no picture; without such a view the general sentence is expected.
    QTest::addColumn<QString>("said");
    QTest::newRow("stream without picture, idle inset") << "live"
                                                        << "idle"
                                                        << "camera0_RtspServer";
    QTest::newRow("stream without picture, label inset") << "live"
                                                         << "label"
                                                         << "camera0_RtspServer";
    QTest::newRow("no camera") << "label"
                               << "label"
                               << "no video to record";
    QTest::newRow("idle views only") << "idle"
                                     << "idle"
                                     << "no video to record";
}

void tst_CaptureControl::nothingToRecordIsReported()
{
    QFETCH(QString, main);
    QFETCH(QString, inset);
    QFETCH(QString, said);
    CapturePage page;
    const QString movies = QDir(m_dir.path()).filePath("nostream");
    page.control->setVideoFolder(movies);
    page.local->setChecked(true);
    // Makes the widget for one slot. The index goes into the name of a view; a label gets none,
    // and an idle view differs from a live one by having no location.
    const auto slot = [this](const QString &kind, int index) -> QWidget * {
        if (kind == QLatin1String("label"))
            return new QLabel(QStringLiteral("No camera found"));
        auto *view = new VideoWidget;
        view->setObjectName(QStringLiteral("camera%1_RtspServer").arg(index));
        // Nothing listens on port 1.
        if (kind == QLatin1String("live"))
            view->setUrl(QStringLiteral("rtsp://127.0.0.1:1/ts"));
        return view;
    };
    page.videoSwitch->setViews(slot(main, 0), slot(inset, 1));
    page.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.page));
    page.toggle()->setChecked(true);
    page.button()->click();

    // The refusal is checked straight after the click: a stream without a picture must not leave
    // the button checked until some timeout.
    QVERIFY(!page.button()->isChecked());
    QVERIFY(!page.time()->isVisible());
    QVERIFY(!page.control->videoCapture()->isRecording());
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.at(0).title, QStringLiteral("Recording"));
    QVERIFY2(m_asked.at(0).text.contains(said), qPrintable(m_asked.at(0).text));
    // The idle inset is no view to warn about.
    QVERIFY2(!m_asked.at(0).text.contains(QStringLiteral("camera1_RtspServer")), qPrintable(m_asked.at(0).text));
    QVERIFY(filesIn(movies).isEmpty());
}

void tst_CaptureControl::viewsReplacedWhileRecording()
{
    // The page deletes its views when the payload's streams change: the
    // recording ends and the button says so; a click then starts afresh.
    CapturePage page;
    const QString movies = QDir(m_dir.path()).filePath("replaced");
    page.control->setVideoFolder(movies);
    page.local->setChecked(true);
    QVERIFY(playLive(page));
    page.toggle()->setChecked(true);
    page.button()->click();
    QVERIFY(page.button()->isChecked());
    QVERIFY(page.control->videoCapture()->isRecording());
    // Both files have to exist before the views go, so that the deletion meets a recording under
    // way and not one still starting.
    QTRY_COMPARE_WITH_TIMEOUT(filesIn(movies).size(), 2, 30000);

    // Set up before the deletion, since the signal may already come while the views are being
    // destroyed.
    QSignalSpy ended(page.control->videoCapture(), &VideoCapture::recordingEnded);
    for (int slot : {0, 1})
        delete page.videoSwitch->view(slot);
    page.videoSwitch->clearViews();
    // wait() sees only signals that come after it is called, so one that came during the deletion
    // is looked for in the count first.
    QVERIFY(ended.count() == 1 || ended.wait(10000));
    QVERIFY(!page.button()->isChecked());
    QVERIFY(!page.time()->isVisible());
    QVERIFY(!page.control->videoCapture()->isRecording());

    // A stop asked for afterwards touches no deleted view.
    page.videoSwitch->setViews(new QLabel, new QLabel);
    page.button()->click();
    QVERIFY(!page.button()->isChecked());
    // One prompt in all: the replaced views raised none, and this one comes from the new click,
    // which finds two labels and nothing to record.
    QCOMPARE(m_asked.size(), 1);
    QVERIFY2(m_asked.at(0).text.contains(QStringLiteral("no video to record")), qPrintable(m_asked.at(0).text));
}

void tst_CaptureControl::noOptionSendsTheOperatorToTheSettings()
{
    CapturePage page;
    page.control->setVideoFolder(QDir(m_dir.path()).filePath("none"));
    page.page.show();
    page.settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.page));
    QSignalSpy requested(page.control, &CaptureControl::settingsPanelRequested);
    QSignalSpy menuClicked(page.menuSetting, &QToolButton::clicked);
    page.toggle()->setChecked(true);
    page.button()->click();

    QVERIFY(!page.button()->isChecked());
    // The refusal does more than warn: it asks for the panel by signal, clicks the panel's
    // menuSetting button and puts the focus on the Local option.
    QCOMPARE(requested.count(), 1);
    QCOMPARE(menuClicked.count(), 1);
    // focusWidget() tells which child of the panel last got setFocus(), so the check holds even
    // when the window is not the active one.
    QCOMPARE(page.settings.focusWidget(), page.local);
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.at(0).title, QStringLiteral("Recording"));
    QCOMPARE(m_asked.at(0).text,
             QStringLiteral("No recording mode is enabled.\nEnable Local or Ferrolt recording in Settings."));
    // The missing option is noticed before the folder is touched: it was not even made.
    QVERIFY(!QDir(m_dir.path()).exists("none"));
}

void tst_CaptureControl::ferroltOnlyMakesNoFile()
{
    CapturePage page;
    const QString folder = QDir(m_dir.path()).filePath("ferrolt");
    page.control->setVideoFolder(folder);
    page.control->setPhotoFolder(folder);
    page.ferrolt->setChecked(true);
    page.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.page));
    QSignalSpy saved(page.control, &CaptureControl::photoSaved);

    page.button()->click();
    QCOMPARE(saved.count(), 0);
    page.toggle()->setChecked(true);
    page.button()->click();
    // With Ferrolt alone the button still keeps its recording state between two clicks, but the
    // clock stays hidden and the local recorder idle.
    QVERIFY(page.button()->isChecked());
    QVERIFY(!page.time()->isVisible());
    QVERIFY(!page.control->videoCapture()->isRecording());
    page.button()->click();
    QVERIFY(!page.button()->isChecked());
    // Photos and videos share this folder, so its absence shows that neither kind of capture wrote
    // anything.
    QVERIFY(!QDir(folder).exists());
    QVERIFY(m_asked.isEmpty());
}

void tst_CaptureControl::optionsFromTheOperatorsSettings()
{
    // Without a settings panel the operator's saved options count.
    CapturePage page;
    page.control->setSettingsPanel(nullptr);
    const QString pictures = QDir(m_dir.path()).filePath("saved-options");
    page.control->setPhotoFolder(pictures);
    page.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.page));
    QSignalSpy saved(page.control, &CaptureControl::photoSaved);

    User user;
    // The key below shows what becomes of the name: blanks trimmed, lower case, then the slash
    // written as %2F. The capital F shows that the encoding comes last. A bare slash would open
    // another group in QSettings.
    user.pseudo = QStringLiteral("  Pilote/A ");
    UserAccess::instance()->login(user);
    QSettings().setValue(QStringLiteral("control/pageSettings/pilote%2Fa/record/localy"), true);
    page.button()->click();
    QCOMPARE(saved.count(), 1);

    UserAccess::instance()->logout();
    // With nobody logged in the saved option no longer counts: no second photo is made and the one
    // prompt of this test comes up.
    page.button()->click();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(m_asked.size(), 1);
}

void tst_CaptureControl::restoredVideoModeRecords()
{
    // An operator who left the page in video mode with local recording on
    // starts the program again: the page restores the toggle while it is
    // built, before it wires its buttons.
    User user;
    user.pseudo = QStringLiteral("restart");
    QSettings settings;
    settings.setValue(QStringLiteral("control/view/restart/video/enabled"), true);
    settings.setValue(QStringLiteral("control/pageSettings/restart/record/localy"), true);
    settings.sync();
    // The login comes after the settings are stored and before the page is built, so that the page
    // finds both the operator and the saved video mode.
    UserAccess::instance()->login(user);
    // A failing QVERIFY returns from the function at once; the guard logs the operator out on that
    // path too.
    auto logout = qScopeGuard([] { UserAccess::instance()->logout(); });

    Control page;
    page.resize(1366, 768);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The stream that playLive opens by its address, here told as a device record. The page makes
    // the view itself and names it camera0_RtspServer, being the first in the list.
    const QJsonObject camera {{"name", "day"}, {"protocol", "rtsp"}, {"port", m_port}, {"video_path", "/ts"}};
    page.updateDeviceVideo(QStringLiteral("VIDEO"),
                           QJsonArray {QJsonObject {{"srcAddress", "127.0.0.1"},
                                                    {"deviceProp", QJsonObject {{"video", QJsonArray {camera}}}}}});
    auto *view = page.findChild<VideoWidget *>(QStringLiteral("camera0_RtspServer"));
    QVERIFY(view);
    QTRY_VERIFY_WITH_TIMEOUT(view->codecName() == "h264" && view->connected(), VideoFixtures::peerStartMs);

    OverlayWidget *command = page.commandOverlay();
    QVERIFY(qobject_cast<QToggle *>(command->findChildWidget("widgetToggleVideo"))->isChecked());
    auto *capture = qobject_cast<QPushButton *>(command->findChildWidget("pushButtonCapture"));
    auto *time = qobject_cast<QLabel *>(command->findChildWidget("labelTime"));
    // The button is a record button once the page has wired it.
    QTRY_VERIFY(capture->isCheckable());
    capture->click();
    QVERIFY(capture->isChecked());
    QVERIFY(time->isVisible());
    QCOMPARE(time->text(), QStringLiteral("00:00"));

    // The page is given no folder here, so the recording goes to the user's movies folder. That
    // folder has to hold no files beforehand, or the count of one cannot come true.
    const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    QTRY_COMPARE_WITH_TIMEOUT(filesIn(movies).size(), 1, 30000);
    const QString recording = QDir(movies).filePath(filesIn(movies).constFirst());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(recording).size() > 0, 30000);
    capture->click();
    QVERIFY(!capture->isChecked());
    QCOMPARE(VideoFixtures::probeStreams(recording).value(0), QStringLiteral("video:h264"));
    QVERIFY(m_asked.isEmpty());
}

int main(int argc, char *argv[])
{
    // The default format applies to surfaces made later, so it is set before the application and
    // any view exist.
    QSurfaceFormat::setDefaultFormat(VideoWidget::surfaceFormat());
    QApplication app(argc, argv);
    tst_CaptureControl test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_capturecontrol.moc"
