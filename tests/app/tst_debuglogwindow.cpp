/*
 * Drives the debug console through real log messages and through its own widgets, and compares the
 * view, the log file and the saved settings. A message goes through the installed handlers, is
 * queued to the GUI thread, and is then added to the view and, if switched on, to the file. The
 * tests share one console window and run in the order of their declaration: toggleInstallsAndShows
 * finds the window and its widgets, which the later ones use. The file dialog is replaced by a
 * handler that answers with dialogAnswer.
 */
#include <app/logconsole/debuglogwindow.h>
#include <app/shellprompts.h>

#include <scratchdisk.h>

#include <testfiles.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>

#include <memory>
#include <vector>

namespace {

// The handler installed before the console: it must go on receiving every
// message, in the thread that logged it.
QMutex earlierMutex;
// Both lists are filled together under the mutex, so the same index in each belongs to the same
// message.
QStringList earlierMessages;
QList<Qt::HANDLE> earlierThreads;

void earlierHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&earlierMutex);
    earlierMessages.append(message);
    earlierThreads.append(QThread::currentThreadId());
}

// Bytes in one unit of the console's size box: its 10 is saved as 10 x 1048576 bytes.
const qint64 mib = 1048576;

// The view holds non-breaking spaces, which keep runs of spaces from collapsing. They are turned
// back so that the text can be compared with what was logged.
QString plain(const QTextBlock &block)
{
    return block.text().replace(QChar::Nbsp, QLatin1Char(' '));
}

QStringList viewLines(QTextEdit *view)
{
    QStringList lines;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
        lines.append(plain(block));
    return lines;
}

// A new QSettings object is enough to see what the console has just stored, as the objects of one
// process share their values even before these are written out.
QVariant setting(const QString &key)
{
    QSettings settings;
    return settings.value(QStringLiteral("DebugLogWindow/") + key);
}

} // namespace

class tst_DebugLogWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void toggleInstallsAndShows();
    void lineFormat_data();
    void lineFormat();
    void emptyPathMakesDatedFile();
    void browse();
    void unopenableFileSwitchesOff();
    void threadsKeepTheirOrder();
    void sizeLimitPerSession();
    void nextStartAppendsOneSession();
    void viewIsBounded();
    void linesReachTheDisk();
    void fullDiskStopsTheFile();

private:
    // Waits until the view's last line contains text.
    bool waitForLine(const QString &text, int timeout = 5000);
    void enableFileAt(const QString &path);
    void fileLoggingOff();

    QTemporaryDir dir;
    // The guarded pointer shows if closing deletes the window. The four widgets below are its
    // children, found once in toggleInstallsAndShows, and are valid only as long as it is.
    QPointer<DebugLogWindow> window;
    QTextEdit *view = nullptr;
    QCheckBox *fileCheck = nullptr;
    QLineEdit *pathEdit = nullptr;
    QSpinBox *maxMbSpin = nullptr;
    // An empty answer stands for a cancelled dialog. The list below keeps what the last dialog was
    // asked for: the parent's class, the title, the starting path and the filter.
    QString dialogAnswer;
    QStringList dialogAsked;
};

bool tst_DebugLogWindow::waitForLine(const QString &text, int timeout)
{
    // Runs the event loop while it waits, which is what lets queued lines appear. Only the last
    // line is looked at, so the text must be that of the message logged last; one more line after
    // it would hide it.
    return QTest::qWaitFor([&] { return view && plain(view->document()->lastBlock()).contains(text); }, timeout);
}

void tst_DebugLogWindow::enableFileAt(const QString &path)
{
    // The answer must be set before the click, because the dialog handler replies within it. The
    // click only stores the path while logging is off; ticking the box then opens the file. With
    // an unwritable path the box may be clear again on return, so callers check it.
    dialogAnswer = path;
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("browseButton")), Qt::LeftButton);
    fileCheck->setChecked(true);
}

void tst_DebugLogWindow::fileLoggingOff()
{
    fileCheck->setChecked(false);
}

void tst_DebugLogWindow::initTestCase()
{
    QVERIFY(dir.isValid());
    // QSettings and the application data folder are both derived from these two names, so they are
    // set before the console exists.
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
    // Installed before the console, which must find it as the previous handler and pass the
    // messages on to it.
    qInstallMessageHandler(earlierHandler);
    ShellPrompts::setHandler([this](const ShellPrompts::Request &request, const ShellPrompts::Answer &answer) {
        QCOMPARE(request.kind, ShellPrompts::Kind::SaveFile);
        dialogAsked = {request.parent ? request.parent->metaObject()->className() : QString(), request.title,
                       request.path, request.filter};
        ShellPrompts::Reply reply;
        reply.path = dialogAnswer;
        answer(reply);
    });
    // Logged too early for the console: toggleInstallsAndShows expects it in the earlier handler's
    // list but not in the view.
    qInfo("logged before the console");
}

void tst_DebugLogWindow::toggleInstallsAndShows()
{
    DebugLogWindow::toggle();
    // toggle hands nothing back, so the window is picked out of the top-level widgets by its type.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *console = qobject_cast<DebugLogWindow *>(top))
            window = console;
    }
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Console de debug - QLoggingCategory"));
    QCOMPARE(window->size(), QSize(1100, 700));
    view = window->findChild<QTextEdit *>(QStringLiteral("view"));
    fileCheck = window->findChild<QCheckBox *>(QStringLiteral("fileCheck"));
    pathEdit = window->findChild<QLineEdit *>(QStringLiteral("pathEdit"));
    maxMbSpin = window->findChild<QSpinBox *>(QStringLiteral("maxMbSpin"));
    QVERIFY(view && fileCheck && pathEdit && maxMbSpin);
    QVERIFY(view->isReadOnly());
    QCOMPARE(maxMbSpin->value(), 10);
    QVERIFY(!fileCheck->isChecked());

    qInfo("logged after the console");
    // Queued even on the GUI thread: shown once the event loop runs.
    QVERIFY(!view->toPlainText().contains(QLatin1String("logged after the console")));
    QVERIFY(waitForLine(QStringLiteral("logged after the console")));
    QVERIFY(!view->toPlainText().contains(QLatin1String("logged before the console")));
    {
        QMutexLocker lock(&earlierMutex);
        QVERIFY(earlierMessages.contains(QStringLiteral("logged before the console")));
        QVERIFY(earlierMessages.contains(QStringLiteral("logged after the console")));
    }

    // Closing only hides, and is never refused: the application's quit
    // closes every window and gives up at one that refuses. Closed alone, it
    // does not end the program. Lines keep coming while hidden; F12 shows
    // the same window.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QVERIFY(window->close());
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    QCOMPARE(lastClosed.count(), 0);
    qInfo("logged while hidden");
    QVERIFY(waitForLine(QStringLiteral("logged while hidden")));
    DebugLogWindow::toggle();
    QVERIFY(window->isVisible());
    QVERIFY(view->toPlainText().contains(QLatin1String("logged after the console")));
    DebugLogWindow::toggle();
    QVERIFY(!window->isVisible());
    // An odd number of toggles after the close leaves the window visible for the tests that
    // follow.
    DebugLogWindow::toggle();
    QVERIFY(window->isVisible());
}

void tst_DebugLogWindow::lineFormat_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    // False for rows that cannot go through a logger: a fatal message would end the program, and
    // type 42 has no logging method. These are handed straight to appendLog.
    QTest::addColumn<bool>("throughHandler");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("colour");

    QTest::newRow("debug without category or file")
        << int(QtDebugMsg) << QByteArray() << QByteArray() << "plain words" << true << "[default] DEBUG plain words"
        << "#e8e8e8";
    QTest::newRow("info with category and file")
        << int(QtInfoMsg) << QByteArray("orvanta.video") << QByteArray("src/<odd> name.cpp") << "hello" << true
        << "[orvanta.video] INFO hello src/<odd> name.cpp:42"
        << "#bfbfbf";
    QTest::newRow("warning: markup shows literally")
        << int(QtWarningMsg) << QByteArray("orvanta.net") << QByteArray() << "<b>bold</b> & \"quoted\" <br>" << true
        << "[orvanta.net] WARNING <b>bold</b> & \"quoted\" <br>"
        << "#ffb86c";
    QTest::newRow("critical: runs of spaces kept") << int(QtCriticalMsg) << QByteArray("orvanta.net") << QByteArray()
                                                   << "a   b    c " << true << "[orvanta.net] CRITICAL a   b    c "
                                                   << "#ff5555";
    QTest::newRow("fatal") << int(QtFatalMsg) << QByteArray("orvanta.end") << QByteArray() << "gone" << false
                           << "[orvanta.end] FATAL gone"
                           << "#ff5555";
    QTest::newRow("unknown type, empty category")
        << 42 << QByteArray() << QByteArray() << "odd" << false << "[default] LOG odd"
        << "#e8e8e8";
}

void tst_DebugLogWindow::lineFormat()
{
    QFETCH(int, type);
    QFETCH(QByteArray, category);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(bool, throughHandler);
    QFETCH(QString, shown);
    QFETCH(QString, colour);

    if (throughHandler) {
        // Empty means a null pointer here, as for a message logged without that information. A
        // null category must show as "[default]", and a null file leaves the place out.
        const char *categoryName = category.isEmpty() ? nullptr : category.constData();
        const char *fileName = file.isEmpty() ? nullptr : file.constData();
        const QMessageLogger logger(fileName, fileName ? 42 : 0, nullptr, categoryName);
        const QByteArray text = message.toUtf8();
        switch (type) {
        case QtDebugMsg:
            logger.debug("%s", text.constData());
            break;
        case QtInfoMsg:
            logger.info("%s", text.constData());
            break;
        case QtWarningMsg:
            logger.warning("%s", text.constData());
            break;
        default:
            logger.critical("%s", text.constData());
            break;
        }
        QVERIFY(waitForLine(message));
    } else {
        // Called directly on the GUI thread, the line is in the view when the call returns, so no
        // wait is needed.
        window->appendLog(QtMsgType(type), QString::fromLatin1(category), QString::fromLatin1(file), 0, message);
    }

    const QTextBlock block = view->document()->lastBlock();
    static const QRegularExpression time(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d\\] "));
    const QString text = plain(block);
    QVERIFY2(time.match(text).hasMatch(), qPrintable(text));
    // The time in front, "[hh:mm:ss.zzz] ", is 15 characters long: 12 for the time, two brackets
    // and a space.
    QCOMPARE(text.mid(15), shown);

    // The level and the message are drawn in the level's colour, the level bold.
    const QString levelName = shown.section(QLatin1Char(' '), 1, 1);
    bool levelSeen = false;
    // Walks over the pieces of the line that share one format. The bold level forms a piece of its
    // own, and levelSeen makes the test fail if the loop never meets it.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.text() == levelName) {
            levelSeen = true;
            QCOMPARE(fragment.charFormat().foreground().color(), QColor(colour));
            QCOMPARE(fragment.charFormat().fontWeight(), int(QFont::Bold));
        }
        if (fragment.text().replace(QChar::Nbsp, QLatin1Char(' ')) == message)
            QCOMPARE(fragment.charFormat().foreground().color(), QColor(colour));
    }
    QVERIFY(levelSeen);
    // The view has to follow the newest line down to the end of the scroll bar.
    QCOMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
}

void tst_DebugLogWindow::emptyPathMakesDatedFile()
{
    QVERIFY(pathEdit->text().isEmpty());
    // The file is named after the moment it is opened, so that moment is enclosed between two
    // stamps. Digits of fixed width sort as text in order of time, which makes the string
    // comparison below valid even if the second changes in between.
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    fileCheck->setChecked(true);
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));

    const QString path = pathEdit->text();
    const QFileInfo info(path);
    QCOMPARE(info.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Skips the six characters of "debug_" and takes the 15 of the stamp, as in "20000101_120000".
    const QString stamp = info.fileName().mid(6, 15);
    QVERIFY2(info.fileName() == QStringLiteral("debug_%1.txt").arg(stamp) && stamp >= before && stamp <= after,
             qPrintable(path));
    QVERIFY(info.exists());
    QCOMPARE(setting(QStringLiteral("file/path")).toString(), path);
    QCOMPARE(setting(QStringLiteral("file/enabled")).toBool(), true);
    QCOMPARE(setting(QStringLiteral("file/maxBytes")).toLongLong(), 10 * mib);

    qInfo("into the dated file");
    QVERIFY(waitForLine(QStringLiteral("into the dated file")));
    fileLoggingOff();
    QCOMPARE(setting(QStringLiteral("file/enabled")).toBool(), false);
    // Read only after file logging is off, because lines below a warning may stay in a buffer for
    // a while.
    const QList<QByteArray> lines = TestFiles::read(path).split('\n');
    QVERIFY(lines.at(0).startsWith("===== Session "));
    QVERIFY(lines.at(1).endsWith("] [default] INFO into the dated file"));
}

void tst_DebugLogWindow::browse()
{
    // The path left by emptyPathMakesDatedFile; the dialog must start from it.
    const QString first = pathEdit->text();
    const QString chosen = dir.filePath(QStringLiteral("chosen/console.txt"));

    // Cancelled: nothing changes.
    dialogAnswer.clear();
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("browseButton")), Qt::LeftButton);
    QCOMPARE(dialogAsked.value(0), QStringLiteral("DebugLogWindow"));
    QCOMPARE(dialogAsked.value(1), QStringLiteral("Choisir un fichier de log"));
    QCOMPARE(dialogAsked.value(2), first);
    QCOMPARE(dialogAsked.value(3), QStringLiteral("Fichiers texte (*.txt);;Tous (*.*)"));
    QCOMPARE(pathEdit->text(), first);

    // Chosen while file logging is off: only remembered.
    dialogAnswer = chosen;
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("browseButton")), Qt::LeftButton);
    QCOMPARE(pathEdit->text(), chosen);
    QCOMPARE(setting(QStringLiteral("file/path")).toString(), chosen);
    QVERIFY(!QFile::exists(chosen));

    // Switched on, then another file chosen: each file gets a session of its own.
    fileCheck->setChecked(true);
    qInfo("into the chosen file");
    QVERIFY(waitForLine(QStringLiteral("into the chosen file")));
    // The new file is chosen without switching logging off. The console has to close the first
    // file and open the second by itself.
    const QString second = dir.filePath(QStringLiteral("second.txt"));
    dialogAnswer = second;
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("browseButton")), Qt::LeftButton);
    QCOMPARE(dialogAsked.value(2), chosen);
    qInfo("into the second file");
    QVERIFY(waitForLine(QStringLiteral("into the second file")));
    fileLoggingOff();

    const QByteArray one = TestFiles::read(chosen);
    const QByteArray two = TestFiles::read(second);
    QCOMPARE(one.count("===== Session "), 1);
    QVERIFY(one.contains("into the chosen file") && !one.contains("into the second file"));
    QCOMPARE(two.count("===== Session "), 1);
    QVERIFY(two.contains("into the second file") && !two.contains("into the chosen file"));
}

void tst_DebugLogWindow::unopenableFileSwitchesOff()
{
    // A plain file stands where the path needs a folder. Neither creating the folder nor opening
    // the log can succeed then, whatever rights the test runs with, which permissions alone would
    // not ensure.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    enableFileAt(dir.filePath(QStringLiteral("blocker/inside/log.txt")));
    QVERIFY(!fileCheck->isChecked());
    QCOMPARE(setting(QStringLiteral("file/enabled")).toBool(), false);
    // The path that failed is still remembered; only the switch is turned off.
    QCOMPARE(setting(QStringLiteral("file/path")).toString(), dir.filePath(QStringLiteral("blocker/inside/log.txt")));

    // Choosing an unwritable file while logging is on switches it off as well.
    enableFileAt(dir.filePath(QStringLiteral("fine.txt")));
    QVERIFY(fileCheck->isChecked());
    dialogAnswer = dir.filePath(QStringLiteral("blocker/log.txt"));
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("browseButton")), Qt::LeftButton);
    QVERIFY(!fileCheck->isChecked());
    QCOMPARE(setting(QStringLiteral("file/enabled")).toBool(), false);
}

void tst_DebugLogWindow::threadsKeepTheirOrder()
{
    const QString path = dir.filePath(QStringLiteral("threads.txt"));
    enableFileAt(path);
    QVERIFY(fileCheck->isChecked());

    constexpr int threadCount = 4;
    constexpr int perThread = 400;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        // The number is captured by value, as the loop changes it before the thread runs. Nothing
        // starts until all the threads exist, which lets their lines mix.
        threads.emplace_back(QThread::create([t] {
            const QLoggingCategory category("orvanta.worker");
            for (int n = 0; n < perThread; ++n)
                qCInfo(category, "worker %d line %d", t, n);
        }));
    }
    for (auto &thread : threads)
        thread->start();
    // Waiting here blocks the GUI thread's event loop, so the lines pile up in its queue and are
    // shown only during the wait below, 4 x 400 = 1600 in all.
    for (auto &thread : threads)
        QVERIFY(thread->wait(30000));

    const auto countShown = [&] {
        return viewLines(view).filter(QStringLiteral("[orvanta.worker] INFO worker ")).size();
    };
    QTRY_COMPARE_WITH_TIMEOUT(countShown(), threadCount * perThread, 30000);
    fileLoggingOff();

    static const QRegularExpression pattern(QStringLiteral("worker (\\d) line (\\d+)"));
    const auto checkOrder = [&](const QStringList &lines) {
        QList<int> next(threadCount, 0);
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = pattern.match(line);
            if (!match.hasMatch())
                continue;
            const int t = match.captured(1).toInt();
            if (match.captured(2).toInt() != next[t])
                return false;
            ++next[t];
        }
        return next == QList<int>(threadCount, perThread);
    };
    QVERIFY(checkOrder(viewLines(view)));
    QVERIFY(checkOrder(QString::fromUtf8(TestFiles::read(path)).split(QLatin1Char('\n'))));

    // The handler before the console heard every line, in the workers' threads.
    QMutexLocker lock(&earlierMutex);
    int heard = 0;
    for (qsizetype i = 0; i < earlierMessages.size(); ++i) {
        if (!earlierMessages.at(i).startsWith(QLatin1String("worker ")))
            continue;
        ++heard;
        // The earlier handler must be called directly in the logging thread and not from the queue
        // of the GUI thread.
        QVERIFY(earlierThreads.at(i) != QThread::currentThreadId());
    }
    QCOMPARE(heard, threadCount * perThread);
}

void tst_DebugLogWindow::sizeLimitPerSession()
{
    const QString path = dir.filePath(QStringLiteral("limit.txt"));
    enableFileAt(path);
    maxMbSpin->setValue(1);
    QCOMPARE(setting(QStringLiteral("file/maxBytes")).toLongLong(), mib);

    // Lines without a source file: "[hh:mm:ss.zzz] [fill] INFO " + text + "\n".
    const QMessageLogger logger(nullptr, 0, nullptr, "fill");
    // The frame around the text is 28 characters, so a text of 972 makes a line of exactly 1000
    // bytes. The header below is 40 and counts towards the limit as well.
    const int overhead = int(QStringLiteral("[00:00:00.000] [fill] INFO \n").size());
    const qint64 header = QStringLiteral("===== Session 2000-01-01T00:00:00 =====\n").size();
    qint64 remaining = mib - header;
    int n = 0;
    // Starts with 1048576 - 40 = 1048536 bytes. After 1047 lines of 1000 there are 1536 left and
    // the loop ends. Stopping below 2000 leaves at least 1000, so there is room for the last
    // line's frame and its "exact" mark.
    while (remaining >= 2000) {
        logger.info("%s", QByteArray(1000 - overhead, char('a' + n % 26)).constData());
        remaining -= 1000;
        ++n;
    }
    // This one brings the session to the limit exactly, and is still written.
    const QByteArray exact = "exact" + QByteArray(int(remaining) - overhead - 5, 'x');
    logger.info("%s", exact.constData());
    logger.info("one byte too many");
    // The view still receives the line that the file refuses, so seeing it here means that the
    // file has dealt with all lines before it.
    QVERIFY(waitForLine(QStringLiteral("one byte too many"), 20000));

    // A higher limit does not resume the stopped session...
    maxMbSpin->setValue(2);
    logger.info("after raising the limit");
    QVERIFY(waitForLine(QStringLiteral("after raising the limit")));
    // ...opening the file again does, with a new header.
    fileLoggingOff();
    // The limit counts per session and not per file, so reopening the same file starts from zero
    // although it is already full of earlier lines.
    fileCheck->setChecked(true);
    logger.info("in the next session");
    QVERIFY(waitForLine(QStringLiteral("in the next session")));
    fileLoggingOff();

    const QByteArray content = TestFiles::read(path);
    // Converted to UTF-8 because the notice holds an accented letter and the file is compared byte
    // by byte. The notice itself comes after the limit and does not count towards it.
    const QByteArray limitLine =
        QStringLiteral("===== Limite Mo/session atteinte. Arrêt de l'écriture. =====\n").toUtf8();
    const qsizetype limitAt = content.indexOf(limitLine);
    QCOMPARE(limitAt, qsizetype(mib));
    QVERIFY(content.left(limitAt).endsWith(exact + '\n'));
    QCOMPARE(content.count(limitLine), 1);
    QVERIFY(!content.contains("one byte too many"));
    QVERIFY(!content.contains("after raising the limit"));
    const QByteArray rest = content.mid(limitAt + limitLine.size());
    QVERIFY(rest.startsWith("===== Session "));
    QVERIFY(rest.contains("] [fill] INFO in the next session\n"));
    QCOMPARE(content.count("===== Session "), 2);
}

// A crash must not take the log with it: warnings are on disk as soon as
// they are shown, other lines within a second.
void tst_DebugLogWindow::linesReachTheDisk()
{
    const QString path = dir.filePath(QStringLiteral("live.txt"));
    enableFileAt(path);
    window->appendLog(QtWarningMsg, QStringLiteral("orvanta"), QString(), 0, QStringLiteral("warning now"));
    // Read while the file is still open and without running the event loop: the warning must be on
    // disk when appendLog returns.
    QVERIFY(TestFiles::read(path).contains("] [orvanta] WARNING warning now\n"));
    window->appendLog(QtDebugMsg, QStringLiteral("orvanta"), QString(), 0, QStringLiteral("debug soon"));
    QTRY_VERIFY_WITH_TIMEOUT(TestFiles::read(path).contains("] [orvanta] DEBUG debug soon\n"), 5000);
    fileLoggingOff();
}

// A disk that refuses the lines switches file logging off, as a file that
// cannot be opened does, instead of piling the lines up in memory.
void tst_DebugLogWindow::fullDiskStopsTheFile()
{
    ScratchDisk disk(128 * 1024);
    // Where no such disk can be set up, the test is skipped with the reason instead of failing.
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    enableFileAt(QDir(disk.path()).filePath(QStringLiteral("full.txt")));
    // Filled only after the file has been opened, so that opening succeeds and it is the later
    // write that fails.
    QVERIFY(disk.fill());
    window->appendLog(QtWarningMsg, QStringLiteral("orvanta"), QString(), 0, QString(8192, QLatin1Char('w')));
    QTRY_VERIFY(!fileCheck->isChecked());
    QCOMPARE(setting(QStringLiteral("file/enabled")).toBool(), false);
    QVERIFY(waitForLine(QStringLiteral("[DebugLogWindow] Écriture du journal arrêtée:")));
}

void tst_DebugLogWindow::nextStartAppendsOneSession()
{
    const QString path = dir.filePath(QStringLiteral("kept.txt"));
    enableFileAt(path);
    // Differs from the default of 10 and from the 2 that sizeLimitPerSession set, so "maxMb=3"
    // from the next process proves that the saved value was read.
    maxMbSpin->setValue(3);
    qInfo("from this run");
    QVERIFY(waitForLine(QStringLiteral("from this run")));
    QVERIFY(setting(QStringLiteral("file/enabled")).toBool());
    // As at the end of a run: unhooking hands the file's buffer to the system.
    DebugLogWindow::uninstall();

    QProcess next;
    // A separate program with the same console plays the next start. It prints the path, limit and
    // file state it took from the settings and logs one line of its own.
    next.start(QStringLiteral(LOGCONSOLEHOST), {QStringLiteral("--log"), QStringLiteral("from the next run")});
    QVERIFY(next.waitForFinished(30000));
    QCOMPARE(next.exitCode(), 0);
    const QString out = QString::fromUtf8(next.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("path=") + path + QLatin1Char('\n')), qPrintable(out));
    QVERIFY2(out.contains(QLatin1String("maxMb=3\n")), qPrintable(out));
    QVERIFY2(out.contains(QLatin1String("file=1\n")), qPrintable(out));
    DebugLogWindow::install(false);
    fileLoggingOff();

    const QByteArray content = TestFiles::read(path);
    QCOMPARE(content.count("===== Session "), 2);
    // The last header divides the file: this run's line must lie before it and the next run's line
    // after it.
    const qsizetype lastHeader = content.lastIndexOf("===== Session ");
    QVERIFY(content.indexOf("] [host] INFO from the next run\n") > lastHeader);
    QCOMPARE(content.count("from the next run"), 1);
    QVERIFY(content.indexOf("] [default] INFO from this run\n") < lastHeader);

    qInfo("hooked again");
    QVERIFY(waitForLine(QStringLiteral("hooked again")));
}

void tst_DebugLogWindow::viewIsBounded()
{
    // Goes 50 lines over the limit, enough to force a cut whatever the view already held.
    const int total = DebugLogWindow::maxViewLines + 50;
    for (int n = 0; n < total; ++n)
        qInfo("bounded %d", n);
    QVERIFY(waitForLine(QStringLiteral("bounded %1").arg(total - 1), 60000));
    // The newest lines stay, in one piece; the oldest went, in one cut.
    const int kept = view->document()->blockCount();
    // Lines are removed in blocks of viewTrimLines and not one by one, so the number kept may lie
    // anywhere within one such block below the limit.
    QVERIFY2(kept <= DebugLogWindow::maxViewLines
                 && kept > DebugLogWindow::maxViewLines - DebugLogWindow::viewTrimLines,
             qPrintable(QString::number(kept)));
    // If 95 of 150 lines were kept, the first one would have to be number 55 and the last 149; any
    // gap between them would shift the first.
    QVERIFY(plain(view->document()->firstBlock()).endsWith(QStringLiteral("INFO bounded %1").arg(total - kept)));
}

QTEST_MAIN(tst_DebugLogWindow)
#include "tst_debuglogwindow.moc"
