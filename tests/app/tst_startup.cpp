/*
 * Runs the built program as a child process and judges it from outside, by its exit code, output,
 * windows, settings and /proc entries. A run goes one of two ways. With OV_SPLASH_CAPTURE set, or
 * with --help, the program ends by itself and runToEnd() is enough; otherwise a test starts it,
 * waits for its windows, sends keys and the quit message, then waits for the end. Test and child
 * meet in the QSettings stores on disk, so the organization and application names are set first
 * and both stores are emptied before each test row.
 */
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <screenshotpath.h>

namespace {

// Filled during static initialization, before the application object exists, so whatever
// orvantaProgram() does has to work without one.
const QString orvanta = orvantaProgram();
const QString translations = QStringLiteral(":/langue/Ressources/translation/bin/OrvantaTranslation_");

// A field of /proc/<pid>/stat after the command name.
qint64 statField(qint64 pid, int field)
{
    // A process that has gone, or a file that cannot be opened, gives 0, which is also the value
    // of an ordinary priority: compare only with a value other than 0.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The command name stands in brackets and may itself hold blanks or brackets, so the split
    // starts after the last bracket. The 2 skips the bracket and the blank, which makes field 3
    // the list's first entry.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // Field 19 is thus read at index 16. A field past the end gives an empty value, and so 0.
    return fields.value(field - 3).toLongLong();
}

} // namespace

// No process outlives its test by design: the tests start their own ProgramRun, and what passes
// from one to the next is on disk.
class tst_Startup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // These names pick the file that QSettings() opens. They have to be the program's own, or
        // the values written here would never reach it.
        QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
        QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
        // A failure here stops the whole run, instead of letting each test fail on a program that
        // is not there.
        QVERIFY(QFileInfo::exists(orvanta));
    }

    // QtTest calls this before each data row as well as each plain test, so a language saved by
    // one row cannot leak into the next.
    void init()
    {
        QSettings().clear();
        // The older store, from which the program takes over a saved language; startupLanguage()
        // fills it.
        QSettings(QStringLiteral("Dorwell"), QStringLiteral("Brennic")).clear();
    }

    void splashCapture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("written");
        QTest::newRow("png") << "splash.png" << true;
        // The folder does not exist inside the fresh temporary one, so saving fails. The run must
        // still end normally with code 0.
        QTest::newRow("unwritable folder") << "missing/folder/splash.png" << false;
    }

    void splashCapture()
    {
        QFETCH(QString, file);
        QFETCH(bool, written);
        QTemporaryDir folder;
        const QString path = folder.filePath(file);
        ProgramRun program;
        // With this variable set the program writes its splash to the path and ends, so no quit
        // message is needed.
        program.setEnvironment({{QStringLiteral("OV_SPLASH_CAPTURE"), path}});
        QVERIFY(program.runToEnd());
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
        QCOMPARE(QFileInfo::exists(path), written);
        if (!written)
            return;
        QFile png(path);
        QVERIFY(png.open(QIODevice::ReadOnly));
        // A PNG file begins with the byte 0x89 and the letters PNG. The escape stops before the P,
        // which is no hexadecimal digit.
        QVERIFY(png.read(8).startsWith("\x89PNG"));
        const QImage picture(path);
        // The form asks 760 x 420; its content's minimum height may ask more.
        QCOMPARE(picture.width(), 760);
        QVERIFY(picture.height() >= 420);
        // The card's dark gradient fills the middle of the picture.
        const QColor middle = picture.pixelColor(380, picture.height() - 40);
        // Lightness runs from 0 to 255, so 80 leaves room for any dark shade while a white or
        // empty background fails.
        QVERIFY2(middle.lightness() < 80, qPrintable(middle.name()));
        // Keeps the picture for a human to look at. The result is not checked, so a failed copy
        // does not fail the test.
        QFile::copy(path, screenshotPath(QStringLiteral("shell-splash.png")));
    }

    // A full start: the splash, then the main window; F12 shows and hides
    // the log console; the process runs with raised priority and no timer
    // slack; the local server's quit message ends it with exit code 0.
    void fullStart()
    {
        ProgramRun program;
        QVERIFY(program.start());
        QString window;
        // The lambda also stores the id it finds, which pressKey() needs further down.
        QVERIFY(waitStep(QStringLiteral("the main window"), [&] { return !(window = mainWindowId()).isEmpty(); }));
        // The splash has gone, and the console is not open without -l.
        QVERIFY(waitStep(QStringLiteral("the splash to go"),
                         [] { return visibleWindows(QStringLiteral("^Orvanta$")).size() == 1; }));
        // Means something only after the main window is up: a console asked for at the start opens
        // before it, as logConsoleAtStart() relies on.
        QVERIFY(visibleWindows(QStringLiteral("Console de debug")).isEmpty());
        // A picture of the whole screen for a human; the exit code of the import tool is ignored.
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                     screenshotPath(QStringLiteral("shell-mainwindow.png"))});

        const qint64 pid = program.process.processId();
        // Field 19 is the nice value, where lower means more processor time and 0 is the default.
        QCOMPARE(statField(pid, 19), qint64(-15));
        QFile slack(QStringLiteral("/proc/%1/timerslack_ns").arg(pid));
        QVERIFY(slack.open(QIODevice::ReadOnly));
        // The kernel gives the slack in nanoseconds followed by a line break, hence the trimming.
        // 1 is the smallest slack that can be set, since 0 asks for the default.
        QCOMPARE(slack.readAll().trimmed(), QByteArray("1"));

        QVERIFY(pressKey(window, QStringLiteral("F12")));
        QVERIFY(waitStep(QStringLiteral("the log console to open"),
                         [] { return visibleWindows(QStringLiteral("Console de debug")).size() == 1; }));
        // The key goes to the main window again, not to the console that has just opened: the same
        // shortcut has to close it.
        QVERIFY(pressKey(window, QStringLiteral("F12")));
        QVERIFY(waitStep(QStringLiteral("the log console to close"),
                         [] { return visibleWindows(QStringLiteral("Console de debug")).isEmpty(); }));

        QVERIFY(sendQuit());
        QVERIFY(program.waitForEnd());
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
        // This text begins both messages that priorityRefusedStartGoesOn() expects, for the
        // process and for the main thread, so one check rules out both. The test therefore needs
        // an account that may raise priorities.
        QVERIFY(!program.output().contains(QStringLiteral("Impossible de définir la priorité")));
    }

    // Three ways to ask for the same console: the short option, the long option and the
    // environment variable without any option.
    void logConsoleAtStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("environment");
        QTest::newRow("-l") << QStringList {QStringLiteral("-l")} << false;
        QTest::newRow("--logui") << QStringList {QStringLiteral("--logui")} << false;
        QTest::newRow("OV_LOG_UI") << QStringList() << true;
    }

    void logConsoleAtStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, environment);
        ProgramRun program;
        // Set for its own row alone, so that the option rows show that the option is enough.
        if (environment)
            program.setEnvironment({{QStringLiteral("OV_LOG_UI"), QStringLiteral("1")}});
        QVERIFY(program.start(arguments));
        // The windows may be unmapped and mapped again while the program
        // starts (a window that gains an OpenGL view is made anew): each is
        // waited for until it is seen once, never looked at twice.
        QString window;
        QVERIFY(waitStep(QStringLiteral("the main window"), [&] { return !(window = mainWindowId()).isEmpty(); }));
        QVERIFY(waitStep(QStringLiteral("the log console"),
                         [] { return visibleWindows(QStringLiteral("Console de debug")).size() == 1; }));
        // The console is open from before the main window: it holds the
        // start-up's log.
        QVERIFY(pressKey(window, QStringLiteral("F12")));
        QVERIFY(waitStep(QStringLiteral("the log console to close"),
                         [] { return visibleWindows(QStringLiteral("Console de debug")).isEmpty(); }));
        // Only the main window is left by now; the console was closed by a single F12, which shows
        // that the program counted it as open.
        QVERIFY(sendQuit());
        QVERIFY(program.waitForEnd());
        QCOMPARE(program.process.exitCode(), 0);
    }

    void helpOption()
    {
        ProgramRun program;
        QVERIFY(program.runToEnd({QStringLiteral("--help")}));
        QCOMPARE(program.process.exitCode(), 0);
        // The option's description, in the French of the source text, shows that the help lists
        // the option with its meaning.
        QVERIFY(program.output().contains(QStringLiteral("Affiche la console de debug QLoggingCategory.")));
        QVERIFY(program.output().contains(QStringLiteral("--logui")));
    }

    // The columns are the language in the program's store, the one in the older store, the system
    // locale, the languages expected to be tried in order, and the language stored afterwards. A
    // last "en" in the tried list stands for the fallback to English.
    void startupLanguage_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("legacy");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("tried");
        QTest::addColumn<QString>("stored");
        // The older store's language wins over the system's: "de" is tried although the locale is
        // fr_FR, and it is copied into the program's store.
        QTest::newRow("legacy de copied") << ""
                                          << "de"
                                          << "fr_FR" << QStringList {"de"} << "de";
        // A language taken from the system is used but not saved, so the stored value stays empty.
        QTest::newRow("system fr_FR") << ""
                                      << ""
                                      << "fr_FR" << QStringList {"fr"} << "";
        // A saved code that has no file is tried first, then the system's language. The saved code
        // is left as it was.
        QTest::newRow("saved code without file, system de_DE") << "xx"
                                                               << ""
                                                               << "de_DE" << QStringList {"xx", "de"} << "xx";
        // Both "xx" and "sv" fail, which leaves English; even then the saved code is not replaced.
        QTest::newRow("nothing translated: English") << "xx"
                                                     << ""
                                                     << "sv_SE" << QStringList {"xx", "sv", "en"} << "xx";
    }

    void startupLanguage()
    {
        QFETCH(QString, saved);
        QFETCH(QString, legacy);
        QFETCH(QString, locale);
        QFETCH(QStringList, tried);
        QFETCH(QString, stored);
        // An empty column means that the key is absent, not that it holds an empty text.
        if (!saved.isEmpty())
            QSettings().setValue(QStringLiteral("currentLanguage"), saved);
        if (!legacy.isEmpty())
            QSettings(QStringLiteral("Dorwell"), QStringLiteral("Brennic"))
                .setValue(QStringLiteral("currentLanguage"), legacy);
        // The child reads the stores from disk, so both have to be written out before it starts.
        QSettings().sync();
        QSettings(QStringLiteral("Dorwell"), QStringLiteral("Brennic")).sync();

        QTemporaryDir folder;
        ProgramRun program;
        // LC_ALL overrides the other locale variables, so the locale of the machine running the
        // test has no say.
        program.setEnvironment({{QStringLiteral("OV_SPLASH_CAPTURE"), folder.filePath(QStringLiteral("s.png"))},
                                {QStringLiteral("LC_ALL"), locale},
                                {QStringLiteral("LANG"), locale}});
        QVERIFY(program.runToEnd());
        QCOMPARE(program.process.exitCode(), 0);
        const QString log = program.output();

        QStringList attempts;
        // Matches both wordings, for a chosen language and for the system's. The greedy part runs
        // up to the last underscore, so a path ending in OrvantaTranslation_de.qm gives "de".
        static const QRegularExpression attempt(
            QStringLiteral("Tentative (?:de chargement de la langue|avec la langue du système): \\S+_(\\w+)\\.qm"));
        for (auto it = attempt.globalMatch(log); it.hasNext();)
            attempts << it.next().captured(1);
        // The fallback to English has a message of its own, which the pattern does not match, so
        // "en" is taken off before the lists are compared.
        const bool english = tried.last() == QLatin1String("en");
        if (english)
            tried.removeLast();
        QCOMPARE(attempts, tried);
        // The first language must be reported as failed exactly when another was tried after it:
        // {"xx", "de"} expects the message, {"de"} does not.
        QCOMPARE(log.contains(QStringLiteral("Erreur: Impossible de charger le fichier de langue '") + tried.first()
                              + QStringLiteral("'.")),
                 tried.size() > 1);
        QCOMPARE(log.contains(QStringLiteral("Utilisation de l'anglais par défaut.")), english);

        QSettings settings;
        // Reads in what the child wrote while this process had the store in its own memory.
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("currentLanguage")).toString(), stored);
        // The older store keeps its value: the language is copied, not moved.
        QCOMPARE(QSettings(QStringLiteral("Dorwell"), QStringLiteral("Brennic"))
                     .value(QStringLiteral("currentLanguage"))
                     .toString(),
                 legacy);
    }

    void pluginRoots_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<bool>("warning");
        QTest::newRow("beside the parent only") << QStringList {"plugins"} << QStringList {"plugins"} << false;
        QTest::newRow("beside the program only") << QStringList {"bin/plugins"} << QStringList {"bin/plugins"} << false;
        // The folder beside the program comes first, whatever the order in which the two were
        // made.
        QTest::newRow("both") << QStringList {"plugins", "bin/plugins"} << QStringList {"bin/plugins", "plugins"}
                              << false;
        QTest::newRow("neither") << QStringList() << QStringList() << true;
    }

    void pluginRoots()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, added);
        QFETCH(bool, warning);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
        const QString copy = root.filePath(QStringLiteral("bin/Orvanta"));
        // The program looks for plugins near its own file, so a copy in a scratch tree decides
        // what it finds. QFile::copy() carries the permissions over, so the copy can be run.
        QVERIFY(QFile::copy(orvanta, copy));
        for (const QString &folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));

        QTemporaryDir capture;
        ProgramRun program(copy);
        program.setEnvironment({{QStringLiteral("OV_SPLASH_CAPTURE"), capture.filePath(QStringLiteral("s.png"))}});
        QVERIFY(program.runToEnd());
        QCOMPARE(program.process.exitCode(), 0);
        const QString log = program.output();
        QStringList seen;
        static const QRegularExpression addedLine(
            QStringLiteral("\\[TestPluginMap\\] Added plugin root path \"([^\"]+)\""));
        // Paths are made relative to the scratch root to fit the table: <root>/bin/plugins becomes
        // "bin/plugins".
        for (auto it = addedLine.globalMatch(log); it.hasNext();)
            seen << QDir(root.path()).relativeFilePath(it.next().captured(1));
        QCOMPARE(seen, added);
        QCOMPARE(log.contains(QStringLiteral("[TestPluginMap] No plugins root found near")), warning);
        // The program's folder is always searched.
        QVERIFY(log.contains(QStringLiteral("[TestPluginMap] Library paths:")));
        // Takes the rest of the line after the marker and looks for the folder with its quotes, so
        // that a longer path such as bin/plugins does not pass for bin.
        QVERIFY(log.section(QStringLiteral("[TestPluginMap] Library paths:"), 1)
                    .section(QLatin1Char('\n'), 0, 0)
                    .contains(QLatin1Char('"') + root.filePath(QStringLiteral("bin")) + QLatin1Char('"')));
    }

    // A settings file Qt cannot parse wholly: a copy is kept beside it before
    // the program writes any setting, and the operator is told once, before
    // the main window.
    void unreadableSettingsAreKeptAndReported()
    {
        const QString file = QSettings().fileName();
        // The first section header is never closed and a later one holds a control character,
        // while the lines between still look like settings.
        const QByteArray corrupt("[General\ncurrentLanguage=fr\n[DebugLogWindow\x01\nrules=a\n");
        {
            // The inner block closes the file, so that all bytes are on disk before the program
            // starts.
            QFile settings(file);
            QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
            settings.write(corrupt);
        }
        QDir folder = QFileInfo(file).dir();
        const QString pattern = QFileInfo(file).fileName() + QStringLiteral(".corrupt-*");
        // Copies left by an earlier run would spoil the counts below.
        for (const QString &old : folder.entryList({pattern}, QDir::Files))
            QVERIFY(folder.remove(old));

        ProgramRun program;
        QVERIFY(program.start());
        QStringList box;
        QVERIFY(waitStep(QStringLiteral("the box about the settings"),
                         [&] { return !(box = visibleWindows(QStringLiteral("^(Réglages|Settings)$"))).isEmpty(); }));
        QCOMPARE(box.size(), 1);
        // The box comes first: as long as it is open there must be no main window.
        QVERIFY(mainWindowId().isEmpty());
        const QStringList copies = folder.entryList({pattern}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QFile copy(folder.filePath(copies.first()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // Compared while the box still waits for an answer, so the copy was made before the
        // operator did anything, and it holds the damaged bytes unchanged.
        QCOMPARE(copy.readAll(), corrupt);

        QVERIFY(pressKey(box.first(), QStringLiteral("Return")));
        QVERIFY(waitStep(QStringLiteral("the main window"), [] { return !mainWindowId().isEmpty(); }));
        QVERIFY(sendQuit());
        QVERIFY(program.waitForEnd());
        QCOMPARE(program.process.exitCode(), 0);
        // Still one copy after a full run and a normal end: nothing later in the run makes a
        // second.
        QCOMPARE(folder.entryList({pattern}, QDir::Files).size(), 1);
        // The copy lies beside the real settings file, not in a temporary folder, so the test
        // removes it itself.
        QVERIFY(folder.remove(copies.first()));
    }

    void priorityRefusedStartGoesOn()
    {
        // Without the right to raise priorities both requests fail: logged,
        // and the start goes on.
        QTemporaryDir folder;
        // The process started here is setpriv, which then runs the program given as its last
        // argument.
        ProgramRun program(QStringLiteral("/usr/bin/setpriv"));
        program.setEnvironment({{QStringLiteral("OV_SPLASH_CAPTURE"), folder.filePath(QStringLiteral("s.png"))}});
        // Dropping the capability from the bounding set as well keeps the program from gaining it
        // back when it is executed, even under root.
        QVERIFY(program.runToEnd(
            {QStringLiteral("--inh-caps=-sys_nice"), QStringLiteral("--bounding-set=-sys_nice"), orvanta}));
        QCOMPARE(program.process.exitCode(), 0);
        QVERIFY(program.output().contains(QStringLiteral("Impossible de définir la priorité du processus.")));
        QVERIFY(program.output().contains(QStringLiteral("Impossible de définir la priorité du thread principal.")));
        // The picture shows that the start went on as far as the splash.
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("s.png"))));
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
