#include "programrun.h"

#include <scratchdisk.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Starts of the real program that an operator meets in the first minutes:
// a log file read while the program still runs, a system without a language
// (the C and POSIX locales), and cache and data disks with no room left.
class tst_StartupFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
        QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
        QVERIFY(QFileInfo::exists(orvantaProgram()));
    }

    void init() { QSettings().clear(); }

    // The log file holds the start-up's lines while the program runs: a crash
    // a moment later would not take them along.
    void logFileIsWrittenWhileRunning()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("live.txt"));
        {
            QSettings settings;
            settings.setValue(QStringLiteral("DebugLogWindow/file/enabled"), true);
            settings.setValue(QStringLiteral("DebugLogWindow/file/path"), path);
        }
        // A system profile the operator broke: the engine says so at start-up.
        const QString profile = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                + QStringLiteral("/system/systemConfig.json");
        QVERIFY(QDir().mkpath(QFileInfo(profile).absolutePath()));
        QFile broken(profile);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{\"signals\": [");
        broken.close();
        ProgramRun program;
        program.setEnvironment({{QStringLiteral("OV_LOG_UI"), QStringLiteral("1")}});
        QVERIFY(program.start());

        const auto content = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        // That warning of the start-up on disk at once, and the debug lines
        // logged around it within a second.
        QVERIFY(waitStep(QStringLiteral("the start-up's warning in the log file"), [&] {
            return content().contains(QStringLiteral("WARNING [ActionManager] loadJsonProfile"));
        }));
        QVERIFY(waitStep(
            QStringLiteral("the start-up's debug lines in the log file"),
            [&] { return content().contains(QStringLiteral("[core.useraccess] DEBUG Aucune session trouvée.")); },
            10000));
        QVERIFY(content().startsWith(QStringLiteral("===== Session ")));
        QCOMPARE(program.process.state(), QProcess::Running);

        QVERIFY(waitStep(QStringLiteral("the program to hear the quit message"), sendQuit));
        QVERIFY(program.waitForEnd());
        QCOMPARE(program.process.exitCode(), 0);
    }

    // No language at all: English, as for a language without a translation,
    // and no complaint about it.
    void languagelessLocaleSpeaksEnglish_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("POSIX") << "POSIX";
    }

    void languagelessLocaleSpeaksEnglish()
    {
        QFETCH(QString, locale);
        QTemporaryDir folder;
        ProgramRun program;
        program.setEnvironment({{QStringLiteral("OV_SPLASH_CAPTURE"), folder.filePath(QStringLiteral("s.png"))},
                                {QStringLiteral("LC_ALL"), locale},
                                {QStringLiteral("LANG"), locale}});
        QVERIFY(program.runToEnd());
        QCOMPARE(program.process.exitCode(), 0);
        const QString log = program.output();
        QVERIFY2(log.contains(QStringLiteral("Tentative de chargement de la langue: "
                                             ":/langue/Ressources/translation/bin/OrvantaTranslation_en.qm")),
                 qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Impossible de charger")));
        QCOMPARE(QSettings().value(QStringLiteral("currentLanguage")).toString(), QString());
    }

    // The cache folder on a disk with no room left, before the graphics
    // driver has ever kept a shader there: the program starts, draws its
    // window and ends when asked.
    void startsOnAFullCacheDisk()
    {
        ScratchDisk disk(256 * 1024);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        QVERIFY(disk.fill());
        ProgramRun program;
        program.setEnvironment({{QStringLiteral("XDG_CACHE_HOME"), disk.path()}});
        program.process.start();
        QVERIFY(program.process.waitForStarted());
        QVERIFY(QTest::qWaitFor(
            [&program] { return !mainWindowId().isEmpty() || program.process.state() != QProcess::Running; },
            programStepMs));
        QVERIFY2(program.process.state() == QProcess::Running, qPrintable(program.output()));

        QTRY_VERIFY_WITH_TIMEOUT(sendQuit(), 20000);
        QVERIFY(program.process.waitForFinished(programStepMs));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
        QVERIFY2(program.output().contains(QStringLiteral("[Startup] No room for the graphics driver's shader cache")),
                 qPrintable(program.output()));
    }

    // A first start on a data disk with no room left: the shipped system
    // rules cannot be copied into the home, and the engine reads them as
    // shipped, so that the controls drive the payload all the same.
    void fullDataDiskKeepsTheShippedRules()
    {
        ScratchDisk disk(256 * 1024);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        QVERIFY(disk.fill());
        ProgramRun program;
        program.setEnvironment({{QStringLiteral("XDG_DATA_HOME"), disk.path()}});
        QVERIFY(program.start());
        const QString merged = QStringLiteral(
            "[ActionManager] loadJsonProfile: chargé et fusionné: "
            "\":/protocols/Ressources/profiles/system/systemConfig.json\"");
        QVERIFY2(waitStep(QStringLiteral("the shipped system rules in the engine"),
                          [&] { return program.output().contains(merged); }),
                 qPrintable(program.output()));
        QVERIFY(program.output().contains(QStringLiteral("[MainWindow] cannot install the system profile")));
        QVERIFY(!QFileInfo::exists(disk.path() + QStringLiteral("/Talvek/Orvanta/system/systemConfig.json")));

        QVERIFY(waitStep(QStringLiteral("the program to hear the quit message"), sendQuit));
        QVERIFY(program.waitForEnd());
        QCOMPARE(program.process.exitCode(), 0);
    }
};

QTEST_MAIN(tst_StartupFaults)
#include "tst_startupfaults.moc"
