/*
 * Runs the package updater against a simulated board, from upload through package information and
 * signature check to installation. The updater sends the file through the CodeProject client and
 * runs its commands through SystemCtl on a connected terminal pane; the tests then look at its
 * signals, at the files that arrived and at the calls the simulator recorded for its tools. The
 * simulator is shared by the tests and its state is adjusted through a JSON object, so init()
 * restores the usual starting point each time. Call counts are taken before an action and compared
 * afterwards, because the records of earlier tests remain.
 */
#include <administration/codeproject.h>
#include <administration/shellquote.h>
#include <administration/systemctl.h>
#include <administration/terminalpane.h>
#include <administration/updates/overridepassphrase.h>
#include <administration/updates/overrideprompt.h>
#include <administration/updates/packageupdater.h>
#include <administration/widgets/overridedialogs.h>

#include "logcapture.h"
#include "onboardshell.h"
#include "testdeb.h"

#include <testfiles.h>

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A value that is not an array gives an empty list, so an absent argument list fails a comparison
// and does not crash.
QStringList strings(const QJsonValue &array)
{
    QStringList list;
    for (const QJsonValue &value : array.toArray())
        list.append(value.toString());
    return list;
}

// Answers the updater's questions from a script and keeps what it was asked.
class ScriptedPrompt : public OverridePrompt
{
public:
    bool confirmForce() override
    {
        // The question is noted before it is answered, so the list shows the order of the
        // questions even when the answer is a refusal.
        asked << QStringLiteral("force");
        return force;
    }
    std::optional<QString> askPassPhrase() override
    {
        asked << QStringLiteral("phrase");
        return phrase;
    }
    void refuse(const QString &message) override { refusals << message; }

    // The defaults are the refusing answers: no to forcing, and no phrase at all, which stands for
    // a cancelled dialog.
    bool force = false;
    std::optional<QString> phrase;
    QStringList asked;
    QStringList refusals;
};

// Every signal of one updater, in the order they came.
struct Heard
{
    // A spy records only what is emitted after it was made, so this object has to exist before the
    // call under test. Some answers come within the call itself and would otherwise be lost.
    explicit Heard(PackageUpdater *updater)
        : progress(updater, &PackageUpdater::uploadProgress)
        , uploaded(updater, &PackageUpdater::uploadFinished)
        , current(updater, &PackageUpdater::currentVersion)
        , signature(updater, &PackageUpdater::signatureChecked)
        , started(updater, &PackageUpdater::installStarted)
        , installer(updater, &PackageUpdater::installerVersion)
        , installed(updater, &PackageUpdater::installFinished)
        , errors(updater, &PackageUpdater::requestError)
    {
    }
    // Every entry of a spy is one emission with its arguments by position, so at(0).at(1) is the
    // second argument of the first emission.
    QSignalSpy progress;
    QSignalSpy uploaded;
    QSignalSpy current;
    QSignalSpy signature;
    QSignalSpy started;
    QSignalSpy installer;
    QSignalSpy installed;
    QSignalSpy errors;
};

} // namespace

// The simulator, the terminal and the upload client live as long as the test object, while each
// test makes its own updater, so no upload or verdict passes from one test to the next.
class TestPackageUpdater : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void uploadsAndReadsARealPackage();
    void updateNeeded_data();
    void updateNeeded();
    void signatureTable_data();
    void signatureTable();
    void installReachesDpkgWhole();
    void installNeedsAVerifiedUpload();
    void damagedUploadIsNeverUsed();
    void override_data();
    void override();
    void uploadsThatEndEarly();
    void emptyPackage();
    void rejectedUpload();
    void boardVanishesDuringUpload();
    void overrideDialogs();

private:
    // A package of PAYLOAD random bytes, built by dpkg-deb.
    QString buildDeb(const QString &fileName, const QString &version, qsizetype payload = 1024,
                     const QByteArray &extraControl = {});
    // The caller owns the updater, but the updater works with the shared client and terminal of
    // this object and must go before them.
    std::unique_ptr<PackageUpdater> newUpdater();
    bool uploadAndWait(PackageUpdater *updater, Heard &heard, const QString &path);
    bool setSignature(const QJsonObject &signature);
    bool setInstalledVersion(const QString &version);
    // A shortcut to the simulator that m_shell owns.
    OnboardSimProcess &sim() { return m_shell.sim(); }

    // Members are destroyed in reverse order, so with the shell first, the client and SystemCtl go
    // before the session and the pane they were given.
    OnboardShell m_shell;
    std::unique_ptr<SystemCtl> m_ctl;
    std::unique_ptr<CodeProject> m_codeProject;
    QTemporaryDir m_dir;
};

void TestPackageUpdater::initTestCase()
{
    // The override phrase is kept in QSettings, which finds its store by these names; they differ
    // from those of the other test program, so the two do not share a phrase.
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_packageupdater"));
    // Only an environment that cannot run the simulator skips the tests. Any other failed start
    // goes on to the next check and fails there with its reason.
    if (!m_shell.start() && m_shell.unavailable())
        QSKIP(qPrintable(m_shell.errorText()));
    QVERIFY2(m_shell.core(), qPrintable(m_shell.errorText()));
    TerminalPane *pane = m_shell.connectedPane();
    QVERIFY(pane);
    m_ctl = std::make_unique<SystemCtl>(pane);
    m_codeProject = std::make_unique<CodeProject>(m_shell.session());
    QVERIFY(m_dir.isValid());
}

void TestPackageUpdater::init()
{
    // Runs before every test and every data row. It removes the phrase and puts back version
    // 1.0.27-1 and a good signature, so a test need only change what it is about.
    OverridePassPhrase::configure(QString());
    QVERIFY(setInstalledVersion(QStringLiteral("1.0.27-1")));
    QVERIFY(setSignature({{QStringLiteral("result"), QStringLiteral("GOODSIG")},
                          {QStringLiteral("signer"), QStringLiteral("_gpgbuilder")},
                          {QStringLiteral("fingerprint"), PackageUpdater::expectedSignerFingerprint}}));
}

QString TestPackageUpdater::buildDeb(const QString &fileName, const QString &version, qsizetype payload,
                                     const QByteArray &extraControl)
{
    // Packages are built in the temporary folder, which is removed with the test object.
    return TestDeb::build(m_dir.path(), fileName, version, payload, extraControl);
}

std::unique_ptr<PackageUpdater> TestPackageUpdater::newUpdater()
{
    return std::make_unique<PackageUpdater>(m_codeProject.get(), m_ctl.get(), OnboardSimProcess::sudoPassword);
}

// Returns true only when the upload succeeded and the package information arrived after it. The
// earlier counts are kept so that one updater can upload several times: the wait is for one more
// installerVersion, and uploadFinished must have come exactly once more.
bool TestPackageUpdater::uploadAndWait(PackageUpdater *updater, Heard &heard, const QString &path)
{
    const qsizetype uploads = heard.uploaded.size();
    const qsizetype infos = heard.installer.size();
    updater->uploadAndCheck(path);
    return QTest::qWaitFor([&] { return heard.installer.size() > infos; }, 30000)
           && heard.uploaded.size() == uploads + 1 && heard.uploaded.last().at(0).toBool();
}

bool TestPackageUpdater::setSignature(const QJsonObject &signature)
{
    // The state is read whole, changed in one key and written back whole, so the installed
    // packages and the other settings stay as they were.
    QJsonObject state = sim().stubState();
    state.insert(QStringLiteral("signature"), signature);
    return sim().setStubState(state);
}

bool TestPackageUpdater::setInstalledVersion(const QString &version)
{
    // QJsonObject hands out copies of nested values, so the changed package has to be put back
    // into the packages, and those into the state. Leaving out either step would lose the change
    // without an error.
    QJsonObject state = sim().stubState();
    QJsonObject packages = state.value(QStringLiteral("packages")).toObject();
    QJsonObject package = packages.value(PackageUpdater::installedPackage).toObject();
    package.insert(QStringLiteral("Version"), version);
    packages.insert(PackageUpdater::installedPackage, package);
    state.insert(QStringLiteral("packages"), packages);
    return sim().setStubState(state);
}

void TestPackageUpdater::uploadsAndReadsARealPackage()
{
    // The size matters here: the payload must survive compression so that the upload takes many
    // progress steps. The extra fields give an English text for the description and the fixes but
    // not for the new features.
    const QString deb = buildDeb(QStringLiteral("corvane-project_1.0.28-1_all.deb"), QStringLiteral("1.0.28-1"),
                                 150 * 1024,
                                 "Description-en: Corvane onboard software\n English body.\n"
                                 "Fix: - correction a\n - correction b\nFix-en: - fix a\n - fix b\n"
                                 "New-Features: - nouveau\n");
    QVERIFY(!deb.isEmpty());
    const QByteArray package = TestFiles::read(deb);
    QVERIFY(package.size() > 100 * 1024);

    auto updater = newUpdater();
    Heard heard(updater.get());
    // The installed version has to be read first, since updateNeeded() at the end compares the
    // package with it and is false as long as it is unknown.
    updater->fetchInstalledVersion();
    QVERIFY(heard.current.wait(15000));
    QCOMPARE(heard.current.at(0).at(0).toString(), PackageUpdater::installedPackage);
    QCOMPARE(heard.current.at(0).at(1).toString(), QStringLiteral("1.0.27-1"));
    QCOMPARE(heard.current.at(0).at(2).toString(),
             QStringLiteral("Corvane onboard software\nVision and control services of the payload."));

    // A command queued by a listener of the end of the upload runs before
    // the updater's own reading of the package.
    QStringList order;
    // The listener queues its command from within uploadFinished, so the test notices if the
    // updater queues its own command before it emits that signal.
    connect(updater.get(), &PackageUpdater::uploadFinished, this, [&](bool ok) {
        if (ok)
            m_ctl->enqueue(QStringLiteral("true"), QString(), 15000, this,
                           [&](bool, const QString &, const QString &, int) { order << QStringLiteral("listener"); });
    });
    connect(updater.get(), &PackageUpdater::installerVersion, this, [&] { order << QStringLiteral("info"); });
    QVERIFY(uploadAndWait(updater.get(), heard, deb));
    QCOMPARE(order, QStringList({QStringLiteral("listener"), QStringLiteral("info")}));
    QCOMPARE(heard.uploaded.at(0).at(1).toString(), QString());

    // Arrived whole, where the shell looks for it.
    const QString remote = sim().remoteWorkFolder() + QStringLiteral("/tmp/corvane-project_1.0.28-1_all.deb");
    QCOMPARE(updater->remotePackagePath(), remote);
    // The same folder has two names: the updater and the shell use the remote one, and the test
    // opens the local one.
    QCOMPARE(TestFiles::read(sim().workFolder() + QStringLiteral("/tmp/corvane-project_1.0.28-1_all.deb")), package);
    const QJsonObject request = sim().requests(QStringLiteral("/api/codeproject/tmp/save")).last();
    QCOMPARE(request.value(QStringLiteral("contentType")).toString(), QStringLiteral("application/json"));
    QVERIFY(request.value(QStringLiteral("authorization")).toString().startsWith(QStringLiteral("Bearer ")));

    // Progress in many steps, never backwards, ending at the body's size.
    const qsizetype bodySize = 4 * ((package.size() + 2) / 3) + remote.size();
    QVERIFY2(heard.progress.size() >= 10, qPrintable(QString::number(heard.progress.size())));
    // Starting below zero lets a first step of 0 bytes pass.
    qlonglong previous = -1;
    for (const QList<QVariant> &step : heard.progress) {
        QVERIFY(step.at(0).toLongLong() >= previous);
        previous = step.at(0).toLongLong();
    }
    const qlonglong total = heard.progress.last().at(1).toLongLong();
    QCOMPARE(heard.progress.last().at(0).toLongLong(), total);
    // The body carries the package as base64, four characters for every three bytes begun, plus
    // the path and a little JSON. A package of 100 bytes takes 136 characters, so with a path of
    // 50 characters the total must lie above 136 and below 250.
    QVERIFY(total > bodySize - remote.size() && total < bodySize + 64);
    // The middle step must still be short of the total, which shows that the steps are not all
    // bunched at the end.
    QVERIFY(heard.progress.at(heard.progress.size() / 2).at(0).toLongLong() < total);

    // Read with the real dpkg-deb on the board's shell.
    const QList<QVariant> info = heard.installer.at(0);
    // The updater picks the language of the notes from the system, so the expected texts follow
    // the machine the test runs on.
    const bool french = QLocale::system().language() == QLocale::French;
    QCOMPARE(info.at(0).toString(), QStringLiteral("corvane-project"));
    QCOMPARE(info.at(1).toString(), QStringLiteral("1.0.28-1"));
    QCOMPARE(info.at(2).toString(), french ? QStringLiteral("Corvane onboard software\nVision services.")
                                           : QStringLiteral("Corvane onboard software\nEnglish body."));
    QCOMPARE(info.at(3).toString(),
             french ? QStringLiteral("- correction a\n- correction b") : QStringLiteral("- fix a\n- fix b"));
    // There is no English form of this field, so both languages show the plain one.
    QCOMPARE(info.at(4).toString(), QStringLiteral("- nouveau"));
    // 1.0.28-1 is above the installed 1.0.27-1.
    QVERIFY(updater->updateNeeded());
    QCOMPARE(heard.errors.size(), 0);
}

void TestPackageUpdater::updateNeeded_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("installer");
    QTest::addColumn<bool>("needed");
    QTest::newRow("newer") << QStringLiteral("1.0.27-1") << QStringLiteral("1.0.28-1") << true;
    QTest::newRow("newer revision") << QStringLiteral("1.0.27-1") << QStringLiteral("1.0.27-2") << true;
    QTest::newRow("same") << QStringLiteral("1.0.27-1") << QStringLiteral("1.0.27-1") << false;
    QTest::newRow("older") << QStringLiteral("1.0.27-1") << QStringLiteral("1.0.26") << false;
    QTest::newRow("2.0 over 1.9.9-3") << QStringLiteral("1.9.9-3") << QStringLiteral("2.0") << true;
    // A tilde sorts before the end of the text, so 1.0.28~rc1 comes before 1.0.28 and would be a
    // step back.
    QTest::newRow("release candidate") << QStringLiteral("1.0.28-1") << QStringLiteral("1.0.28~rc1-1") << false;
    // The epoch decides first: 1 beats the implied 0, whatever follows it.
    QTest::newRow("epoch") << QStringLiteral("1.0.28-1") << QStringLiteral("1:0.1-1") << true;
    // The empty version tells the test below not to ask the board at all.
    QTest::newRow("installed never read") << QString() << QStringLiteral("9.0") << false;
}

void TestPackageUpdater::updateNeeded()
{
    QFETCH(QString, installed);
    QFETCH(QString, installer);
    QFETCH(bool, needed);
    auto updater = newUpdater();
    Heard heard(updater.get());
    // Without the fetch the updater knows no installed version, although the board has the one set
    // by init(). It must then report no need for an update, even for 9.0.
    if (!installed.isEmpty()) {
        QVERIFY(setInstalledVersion(installed));
        updater->fetchInstalledVersion();
        QVERIFY(heard.current.wait(15000));
        QCOMPARE(heard.current.at(0).at(1).toString(), installed);
    }
    const QString deb = buildDeb(QStringLiteral("v.deb"), installer);
    QVERIFY(!deb.isEmpty());
    QVERIFY(uploadAndWait(updater.get(), heard, deb));
    QCOMPARE(heard.installer.at(0).at(1).toString(), installer);
    QCOMPARE(updater->updateNeeded(), needed);
}

void TestPackageUpdater::signatureTable_data()
{
    const QString expected = PackageUpdater::expectedSignerFingerprint;
    const QString signer = QStringLiteral("_gpgbuilder");
    // Describes the answer of the simulated tool by its parts, whereas the raw form below gives
    // the exact output and exit code, for cases the parts cannot express.
    const auto goodsig = [&](const QString &fingerprint) {
        return QJsonObject {{QStringLiteral("result"), QStringLiteral("GOODSIG")},
                            {QStringLiteral("signer"), signer},
                            {QStringLiteral("fingerprint"), fingerprint}};
    };
    const auto raw = [](const QString &output, int exitCode) {
        return QJsonObject {{QStringLiteral("output"), output}, {QStringLiteral("exitCode"), exitCode}};
    };
    QTest::addColumn<QJsonObject>("tool");
    QTest::addColumn<QString>("fingerprint");
    QTest::addColumn<bool>("valid");
    QTest::newRow("full fingerprint") << goodsig(expected) << expected << true;
    QTest::newRow("lower case") << goodsig(expected.toLower()) << expected << true;
    // The key is reported as the tool named it, but only the full 40 digits are accepted.
    QTest::newRow("short key id") << goodsig(expected.right(16)) << expected.right(16) << false;
    QTest::newRow("eight digits") << goodsig(expected.right(8)) << expected.right(8) << false;
    QTest::newRow("another signer") << goodsig(QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567"))
                                    << QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567") << false;
    QTest::newRow("unparsable output") << raw(QStringLiteral("everything is fine\n"), 0) << QStringLiteral("ERROR")
                                       << false;
    // The line itself is perfect; the exit code of 2 alone must spoil the verdict.
    QTest::newRow("failing exit") << raw(QStringLiteral("GOODSIG %1 %2 1700000000\n").arg(signer, expected), 2)
                                  << expected << false;
    // This answer names no key, so ERROR stands in place of the fingerprint.
    QTest::newRow("BADSIG") << QJsonObject {{QStringLiteral("result"), QStringLiteral("BADSIG")},
                                            {QStringLiteral("signer"), signer}}
                            << QStringLiteral("ERROR") << false;
    QTest::newRow("unsigned") << QJsonObject {{QStringLiteral("result"), QStringLiteral("NOSIG")}}
                              << QStringLiteral("ERROR") << false;
}

void TestPackageUpdater::signatureTable()
{
    QFETCH(QJsonObject, tool);
    QFETCH(QString, fingerprint);
    QFETCH(bool, valid);
    auto updater = newUpdater();
    Heard heard(updater.get());
    const QString deb = buildDeb(QStringLiteral("signed.deb"), QStringLiteral("1.0.28-1"));
    QVERIFY(uploadAndWait(updater.get(), heard, deb));
    // The tool's answer can be set after the upload because the signature is not looked at until
    // it is asked for.
    QVERIFY(setSignature(tool));
    const qsizetype before = sim().toolCalls(QStringLiteral("dpkg-sig")).size();
    updater->verifySignatureOnly();
    QVERIFY(heard.signature.wait(15000));
    QCOMPARE(heard.signature.at(0).at(0).toString(), fingerprint);
    QCOMPARE(heard.signature.at(0).at(1).toBool(), valid);
    // Earlier rows have left their calls in the record, so only those after the noted count belong
    // to this one.
    const QList<QJsonObject> calls = sim().toolCalls(QStringLiteral("dpkg-sig")).mid(before);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(strings(calls.at(0).value(QStringLiteral("argv"))),
             QStringList({QStringLiteral("--verify"), updater->remotePackagePath()}));
    // Checking alone must not start an installation, even when the signature is good.
    QCOMPARE(heard.started.size(), 0);
}

void TestPackageUpdater::installReachesDpkgWhole()
{
    // The name holds blanks, both kinds of quotes, a semicolon and two forms of command
    // substitution. If any command line left it unquoted, the shell would split it or create a
    // file called "owned".
    const QString name = QStringLiteral("corvane it's $(touch owned) `touch owned` \"q\" ;x.deb");
    const QString deb = buildDeb(name, QStringLiteral("1.0.29-1"));
    QVERIFY(!deb.isEmpty());
    auto updater = newUpdater();
    Heard heard(updater.get());
    QVERIFY(uploadAndWait(updater.get(), heard, deb));
    QCOMPARE(heard.installer.at(0).at(1).toString(), QStringLiteral("1.0.29-1"));
    const QString remote = sim().remoteWorkFolder() + QStringLiteral("/tmp/") + name;
    QCOMPARE(updater->remotePackagePath(), remote);

    const qsizetype before = sim().toolCalls(QStringLiteral("dpkg")).size();
    QStringList order;
    // One list shared by three signals records their order, which separate spies could not show.
    connect(updater.get(), &PackageUpdater::signatureChecked, this, [&] { order << QStringLiteral("checked"); });
    connect(updater.get(), &PackageUpdater::installStarted, this, [&] { order << QStringLiteral("started"); });
    connect(updater.get(), &PackageUpdater::installFinished, this, [&] { order << QStringLiteral("finished"); });
    // With a good signature, signVerify() goes on to the installation by itself, so no further
    // call is needed.
    updater->signVerify();
    QVERIFY(heard.installed.wait(20000));
    QCOMPARE(order, QStringList({QStringLiteral("checked"), QStringLiteral("started"), QStringLiteral("finished")}));
    QCOMPARE(heard.installed.at(0).at(0).toBool(), true);

    const QList<QJsonObject> calls = sim().toolCalls(QStringLiteral("dpkg")).mid(before);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(strings(calls.at(0).value(QStringLiteral("argv"))),
             QStringList({QStringLiteral("-i"), QStringLiteral("--force-overwrite"), remote}));
    // User id 0 shows that dpkg was run as root, by way of the sudo password given to the updater.
    QCOMPARE(calls.at(0).value(QStringLiteral("uid")).toInt(), 0);
    const QString home = QDir(sim().workFolder() + QStringLiteral("/../../..")).canonicalPath();
    // Finding .bashrc proves that this is the shell's home folder; without that, the absence of
    // "owned" in the next check could simply mean a wrong path.
    QVERIFY(QFile::exists(home + QStringLiteral("/.bashrc")));
    QVERIFY(!QFile::exists(home + QStringLiteral("/owned")));

    // The board now reports the new version.
    updater->fetchInstalledVersion();
    QVERIFY(heard.current.wait(15000));
    QCOMPARE(heard.current.at(0).at(1).toString(), QStringLiteral("1.0.29-1"));
}

void TestPackageUpdater::damagedUploadIsNeverUsed()
{
    auto updater = newUpdater();
    Heard heard(updater.get());
    QJsonObject state = sim().stubState();
    state.insert(QStringLiteral("damagedUpload"), true);
    QVERIFY(sim().setStubState(state));
    // A failed check returns from the test at once, so the reset sits in a guard. Otherwise the
    // following tests would have their uploads damaged as well.
    auto restore = qScopeGuard([&] {
        state.insert(QStringLiteral("damagedUpload"), false);
        sim().setStubState(state);
    });
    QVERIFY(setSignature({{QStringLiteral("result"), QStringLiteral("GOODSIG")},
                          {QStringLiteral("signer"), QStringLiteral("_gpgbuilder")},
                          {QStringLiteral("fingerprint"), PackageUpdater::expectedSignerFingerprint}}));
    const qsizetype dpkgBefore = sim().toolCalls(QStringLiteral("dpkg")).size();
    const qsizetype sigBefore = sim().toolCalls(QStringLiteral("dpkg-sig")).size();

    updater->uploadAndCheck(buildDeb(QStringLiteral("damaged.deb"), QStringLiteral("1.0.28-1")));
    QVERIFY(heard.uploaded.wait(30000));
    QCOMPARE(heard.uploaded.at(0).at(0).toBool(), false);
    // The message speaks of the checksum, which shows that the transfer itself went through and
    // the comparison of the content refused it.
    QVERIFY(heard.uploaded.at(0).at(1).toString().contains(QStringLiteral("empreinte")));
    // With no remote path kept, the later steps have no package to work on.
    QVERIFY(updater->remotePackagePath().isEmpty());
    // Neither checked nor installed; its information is never read.
    updater->signVerify();
    updater->triggerInstall();
    // The two calls together give one failing installFinished: signVerify() stops before an
    // installation, and triggerInstall() reports its refusal.
    QTRY_COMPARE(heard.installed.size(), 1);
    QCOMPARE(heard.installed.at(0).at(0).toBool(), false);
    QVERIFY(heard.installer.isEmpty());
    QCOMPARE(sim().toolCalls(QStringLiteral("dpkg-sig")).size(), sigBefore);
    QCOMPARE(sim().toolCalls(QStringLiteral("dpkg")).size(), dpkgBefore);
}

// Tries to install in three states without a valid verdict: nothing uploaded, signature refused,
// and a good verdict made void by a new upload. None of them may reach dpkg.
void TestPackageUpdater::installNeedsAVerifiedUpload()
{
    auto updater = newUpdater();
    Heard heard(updater.get());
    const qsizetype before = sim().toolCalls(QStringLiteral("dpkg")).size();
    LogCapture log;
    // Nothing uploaded.
    updater->triggerInstall();
    // The count is checked without waiting, so the refusal has to be emitted within the call.
    QCOMPARE(heard.installed.size(), 1);
    QCOMPARE(heard.installed.at(0).at(0).toBool(), false);
    updater->verifySignatureOnly();
    QCOMPARE(heard.signature.size(), 1);
    QCOMPARE(heard.signature.at(0).at(1).toBool(), false);

    // Uploaded, signature refused.
    const QString deb = buildDeb(QStringLiteral("unchecked.deb"), QStringLiteral("1.0.28-1"));
    QVERIFY(uploadAndWait(updater.get(), heard, deb));
    QVERIFY(setSignature({{QStringLiteral("result"), QStringLiteral("BADSIG")},
                          {QStringLiteral("signer"), QStringLiteral("_gpgbuilder")}}));
    updater->verifySignatureOnly();
    // The first entry came from the check without a package, so this answer is the second.
    QTRY_COMPARE_WITH_TIMEOUT(heard.signature.size(), 2, 15000);
    updater->triggerInstall();
    QCOMPARE(heard.installed.size(), 2);
    QCOMPARE(heard.installed.at(1).at(0).toBool(), false);

    // Checked good, then another upload in its place: the verdict is gone.
    QVERIFY(setSignature({{QStringLiteral("result"), QStringLiteral("GOODSIG")},
                          {QStringLiteral("signer"), QStringLiteral("_gpgbuilder")},
                          {QStringLiteral("fingerprint"), PackageUpdater::expectedSignerFingerprint}}));
    updater->verifySignatureOnly();
    QTRY_COMPARE_WITH_TIMEOUT(heard.signature.size(), 3, 15000);
    QVERIFY(heard.signature.at(2).at(1).toBool());
    // The same file goes up again, to the same path. The earlier verdict must be dropped all the
    // same, because it belongs to the upload and not to the file name.
    QVERIFY(uploadAndWait(updater.get(), heard, deb));
    updater->triggerInstall();
    QCOMPARE(heard.installed.size(), 3);
    QCOMPARE(heard.installed.at(2).at(0).toBool(), false);
    QCOMPARE(heard.started.size(), 0);
    // No dpkg call was added by any of the three attempts.
    QCOMPARE(sim().toolCalls(QStringLiteral("dpkg")).size(), before);
    QVERIFY(log.contains(QStringLiteral("installation refusée")));
}

void TestPackageUpdater::override_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("installs");
    const QString phrase = QStringLiteral("open sesame, with care");
    const QStringList both {QStringLiteral("force"), QStringLiteral("phrase")};
    const QString wrong = QStringLiteral("Phrase magique incorrecte — installation interrompue.");
    // When no phrase is configured, forcing is impossible, so neither question is asked and the
    // user is told only that the signature is wrong.
    QTest::newRow("none configured") << QString() << true << phrase << QStringList()
                                     << QStringLiteral(
                                            "La signature de l’installateur est incorrecte — installation interrompue.")
                                     << false;
    // Someone who declines to force has already decided, so no refusal message follows.
    QTest::newRow("declined") << phrase << false << phrase << QStringList {QStringLiteral("force")} << QString()
                              << false;
    // The null text becomes a cancelled phrase dialog, which ends with the same message as a wrong
    // phrase.
    QTest::newRow("cancelled") << phrase << true << QString() << both << wrong << false;
    QTest::newRow("wrong phrase") << phrase << true << QStringLiteral("open sesame") << both << wrong << false;
    // The typed phrase has blanks around it, which are ignored.
    QTest::newRow("right phrase") << phrase << true << QStringLiteral("  ") + phrase + QStringLiteral(" ") << both
                                  << QString() << true;
}

void TestPackageUpdater::override()
{
    QFETCH(QString, configured);
    QFETCH(bool, force);
    QFETCH(QString, typed);
    QFETCH(QStringList, asked);
    QFETCH(QString, refusal);
    QFETCH(bool, installs);
    OverridePassPhrase::configure(configured);
    // The prompt is shared with the updater, so the test can still read the recorded questions
    // afterwards.
    auto prompt = std::make_shared<ScriptedPrompt>();
    prompt->force = force;
    // A null text leaves the optional empty, as after a cancelled dialog; an empty but not null
    // text would count as typed.
    if (!typed.isNull())
        prompt->phrase = typed;
    auto updater = newUpdater();
    updater->setOverridePrompt(prompt);
    Heard heard(updater.get());
    const QString deb = buildDeb(QStringLiteral("forced.deb"), QStringLiteral("1.0.28-1"));
    QVERIFY(uploadAndWait(updater.get(), heard, deb));
    // Set after init() and the upload, so the updater finds a bad signature when it verifies.
    QVERIFY(setSignature({{QStringLiteral("result"), QStringLiteral("BADSIG")},
                          {QStringLiteral("signer"), QStringLiteral("_gpgbuilder")}}));
    const qsizetype before = sim().toolCalls(QStringLiteral("dpkg")).size();
    LogCapture log;

    updater->signVerify();
    QVERIFY(heard.signature.wait(15000));
    QCOMPARE(heard.signature.at(0).at(1).toBool(), false);
    if (installs) {
        // The installation follows the failed check only after both questions were answered, so it
        // is waited for separately.
        QTRY_COMPARE_WITH_TIMEOUT(heard.installed.size(), 1, 20000);
        QCOMPARE(heard.installed.at(0).at(0).toBool(), true);
        QCOMPARE(sim().toolCalls(QStringLiteral("dpkg")).size(), before + 1);
        QVERIFY(log.contains(QStringLiteral("installation forcée par la phrase magique")));
    } else {
        // The number of refusals is compared with a truth value, which counts as 1 when a message
        // is expected and 0 otherwise. For "declined" this waits for one question and no message;
        // for "wrong phrase", for two questions and one message.
        QTRY_VERIFY_WITH_TIMEOUT(prompt->asked.size() == asked.size() && prompt->refusals.size() == !refusal.isEmpty(),
                                 5000);
        QCOMPARE(heard.started.size(), 0);
        QCOMPARE(heard.installed.size(), 0);
        QCOMPARE(sim().toolCalls(QStringLiteral("dpkg")).size(), before);
    }
    QCOMPARE(prompt->asked, asked);
    QCOMPARE(prompt->refusals, refusal.isEmpty() ? QStringList() : QStringList {refusal});
    // The phrase is never logged.
    for (const QString &message : log.messages())
        QVERIFY(configured.isEmpty() || !message.contains(configured.trimmed()));
}

// Takes one updater through a cancel with nothing running, a second upload during the first, a
// cancel part-way and unreadable files, then shows that it still uploads normally. Other updaters
// stand for broken clients and for destruction during an upload.
void TestPackageUpdater::uploadsThatEndEarly()
{
    auto updater = newUpdater();
    Heard heard(updater.get());
    // Nothing running: the cancel is still told.
    updater->cancelUpload();
    QCOMPARE(heard.uploaded.size(), 1);
    QCOMPARE(heard.uploaded.at(0).at(1).toString(), QStringLiteral("Annulé"));

    // Cancelled part-way: no package information follows.
    const QString big = buildDeb(QStringLiteral("big.deb"), QStringLiteral("1.0.30-1"), 400 * 1024);
    QVERIFY(!big.isEmpty());
    updater->uploadAndCheck(big);
    // Waiting for the first progress makes sure that the upload is under way; the package is large
    // so that it is still running when it is cancelled.
    QVERIFY(heard.progress.wait(10000));
    // One at a time.
    updater->uploadAndCheck(big);
    // The second request is refused at once with its own uploadFinished, while the first upload
    // goes on.
    QCOMPARE(heard.uploaded.size(), 2);
    QCOMPARE(heard.uploaded.at(1).at(0).toBool(), false);
    updater->cancelUpload();
    // The cancel is reported within the call. The error of the aborted request may come later from
    // the network, hence the wait below.
    QCOMPARE(heard.uploaded.size(), 3);
    QCOMPARE(heard.uploaded.at(2).at(1).toString(), QStringLiteral("Annulé"));
    QTRY_COMPARE_WITH_TIMEOUT(heard.errors.size(), 1, 5000);
    QCOMPARE(heard.errors.at(0).at(0).toString(), QStringLiteral("tmpSave"));

    // Files that cannot be sent.
    updater->uploadAndCheck(m_dir.filePath(QStringLiteral("missing.deb")));
    QCOMPARE(heard.uploaded.last().at(1).toString(),
             m_dir.filePath(QStringLiteral("missing.deb")) + QStringLiteral(" protected or not valid!"));
    // A folder exists but cannot be read as a file, so it gets the same message as a path that
    // does not exist.
    updater->uploadAndCheck(m_dir.path());
    QCOMPARE(heard.uploaded.last().at(1).toString(), m_dir.path() + QStringLiteral(" protected or not valid!"));
    PackageUpdater withoutClients(nullptr, nullptr, QString());
    QSignalSpy internal(&withoutClients, &PackageUpdater::uploadFinished);
    // The file is a good one, so the failure can only come from the absent clients.
    withoutClients.uploadAndCheck(big);
    QCOMPARE(internal.size(), 1);
    QCOMPARE(internal.at(0).at(1).toString(), QStringLiteral("internal error"));

    // A client whose session is gone cannot start an upload: it says so,
    // and the updater is free for the next one.
    auto session = std::make_unique<ApiSession>();
    CodeProject orphan(session.get());
    // The client is made with a live session that is then destroyed, so the client itself has to
    // notice the loss.
    session.reset();
    PackageUpdater stranded(&orphan, m_ctl.get(), OnboardSimProcess::sudoPassword);
    Heard strandedHeard(&stranded);
    stranded.uploadAndCheck(big);
    // The failure is told within the call, with no wait for an answer that could not come.
    QCOMPARE(strandedHeard.uploaded.size(), 1);
    QCOMPARE(strandedHeard.uploaded.at(0).at(0).toBool(), false);
    QVERIFY(!strandedHeard.uploaded.at(0).at(1).toString().isEmpty());

    const qsizetype before = heard.uploaded.size();
    QVERIFY(uploadAndWait(updater.get(), heard, buildDeb(QStringLiteral("after.deb"), QStringLiteral("1.0.31-1"))));
    QCOMPARE(heard.uploaded.size(), before + 1);
    // A single package information for the whole test: none of the cancelled or refused uploads
    // led to a reading of the package.
    QCOMPARE(heard.installer.size(), 1);
    QCOMPARE(heard.installer.at(0).at(1).toString(), QStringLiteral("1.0.31-1"));

    // An updater that goes during an upload takes the upload with it: the
    // network no longer reads the body that went with it.
    auto leaving = newUpdater();
    leaving->uploadAndCheck(big);
    QSignalSpy leavingProgress(leaving.get(), &PackageUpdater::uploadProgress);
    QVERIFY(leavingProgress.wait(10000));
    // The spy listens to the client, which outlives the updater; spies on the updater fall silent
    // once it is gone.
    QSignalSpy clientErrors(m_codeProject.get(), &CodeProject::requestError);
    leaving.reset();
    // Checked without a wait: the request has to be aborted during the destruction, since the
    // network would otherwise go on reading a body that no longer exists.
    QCOMPARE(clientErrors.size(), 1);
    QCOMPARE(clientErrors.at(0).at(0).toString(), QStringLiteral("tmpSave"));
}

void TestPackageUpdater::emptyPackage()
{
    const QString empty = m_dir.filePath(QStringLiteral("empty.deb"));
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Opening and closing is enough to create a file of 0 bytes.
    file.close();
    auto updater = newUpdater();
    Heard heard(updater.get());
    updater->uploadAndCheck(empty);
    // An empty file is a valid upload, so the transfer succeeds and the updater still announces
    // package information, only with empty fields.
    QVERIFY(heard.installer.wait(20000));
    QCOMPARE(heard.uploaded.at(0).at(0).toBool(), true);
    QVERIFY(QFile::exists(sim().workFolder() + QStringLiteral("/tmp/empty.deb")));
    QCOMPARE(QFileInfo(sim().workFolder() + QStringLiteral("/tmp/empty.deb")).size(), 0);
    // dpkg-deb refuses it: nothing to show.
    for (const QVariant &field : heard.installer.at(0))
        QCOMPARE(field.toString(), QString());
    // The package gave no version, so there is nothing to compare and no update is offered.
    QVERIFY(!updater->updateNeeded());
}

void TestPackageUpdater::rejectedUpload()
{
    // A call without a body is turned down by the client itself. The spy is made afterwards, so it
    // counts only the uploads that follow.
    QVERIFY(!m_codeProject->tmpSave(nullptr, 0));
    QSignalSpy saved(m_codeProject.get(), &CodeProject::tmpSaveDone);
    auto updater = newUpdater();
    Heard heard(updater.get());
    QVERIFY(uploadAndWait(updater.get(), heard, buildDeb(QStringLiteral("ok.deb"), QStringLiteral("1.0.28-1"))));
    QCOMPARE(saved.size(), 1);

    // The board no longer takes the token.
    QVERIFY(sim().command(QStringLiteral("expireTokens")));
    updater->uploadAndCheck(buildDeb(QStringLiteral("late.deb"), QStringLiteral("1.0.28-1")));
    // The second upload fails because of the token, so uploadFinished and requestError both report
    // it, while tmpSaveDone and installerVersion stay at one each.
    QTRY_COMPARE_WITH_TIMEOUT(heard.uploaded.size(), 2, 10000);
    QCOMPARE(heard.uploaded.at(1).at(0).toBool(), false);
    QVERIFY(!heard.uploaded.at(1).at(1).toString().isEmpty());
    QCOMPARE(heard.errors.size(), 1);
    QCOMPARE(heard.errors.at(0).at(0).toString(), QStringLiteral("tmpSave"));
    QCOMPARE(saved.size(), 1);
    QCOMPARE(heard.installer.size(), 1);
    // Being refused by the board also ends the session's logged-in state.
    QVERIFY(!m_shell.session()->isAuthenticated());

    // The session is shared with the tests that follow, so it is logged in again here. The spy
    // comes before the login so that a quick answer is not missed.
    QSignalSpy loggedIn(m_shell.session(), &ApiSession::loginSucceeded);
    m_shell.session()->login(OnboardSimProcess::email, OnboardSimProcess::password);
    QVERIFY(loggedIn.wait(10000));
}

void TestPackageUpdater::boardVanishesDuringUpload()
{
    // This test destroys its simulator, so it starts one of its own; losing the shared one would
    // break the tests after it. The terminal is still the shared one, which is enough because no
    // upload here gets as far as a command.
    auto board = std::make_unique<OnboardSimProcess>();
    QVERIFY2(board->start(), qPrintable(board->errorText()));
    auto session = loggedInSession(*board);
    QVERIFY(session);
    CodeProject codeProject(session.get());
    PackageUpdater updater(&codeProject, m_ctl.get(), OnboardSimProcess::sudoPassword);
    Heard heard(&updater);
    const QString big = buildDeb(QStringLiteral("lost.deb"), QStringLiteral("1.0.30-1"), 400 * 1024);
    updater.uploadAndCheck(big);
    QVERIFY(heard.progress.wait(10000));
    // Destroys the simulator while the body is being sent.
    board.reset();
    // The wait is long because a lost connection may be noticed only after a network timeout.
    QTRY_COMPARE_WITH_TIMEOUT(heard.uploaded.size(), 1, 40000);
    QCOMPARE(heard.uploaded.at(0).at(0).toBool(), false);
    QVERIFY(!heard.uploaded.at(0).at(1).toString().isEmpty());
    QCOMPARE(heard.installer.size(), 0);
    // Free for the next try, which finds no board.
    updater.uploadAndCheck(big);
    QTRY_COMPARE_WITH_TIMEOUT(heard.uploaded.size(), 2, 40000);
    QCOMPARE(heard.uploaded.at(1).at(0).toBool(), false);
    // The second failure must not be the one for an upload already running, which would mean that
    // the first had never been released.
    QVERIFY(heard.uploaded.at(1).at(1).toString() != QStringLiteral("Un téléversement est déjà en cours"));
}

void TestPackageUpdater::overrideDialogs()
{
    OverrideDialogs dialogs;
    QStringList seen;
    // Filled in by each message box that is answered, and checked at the end for the last of them.
    Qt::TextFormat lastFormat = Qt::AutoText;
    // Answers the next modal dialog with KEY (and TEXT typed first).
    const auto answer = [&](Qt::Key key, const QString &text = QString()) {
        // A modal dialog blocks its caller until it is closed, so the answer is armed before the
        // call and fires inside the dialog's own event loop. The key and the text are copied
        // because they are gone when the timer fires; the rest lives until the test ends.
        QTimer::singleShot(0, this, [&, key, text] {
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget(), 5000);
            QWidget *modal = QApplication::activeModalWidget();
            seen << modal->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                seen << box->text();
                lastFormat = box->textFormat();
            }
            if (auto *input = qobject_cast<QInputDialog *>(modal)) {
                seen << input->labelText();
                // The phrase must not be readable on the screen while it is typed.
                QCOMPARE(input->textEchoMode(), QLineEdit::Password);
                input->setTextValue(text);
            }
            QTest::keyClick(modal, key);
        });
    };

    answer(Qt::Key_Y);
    QVERIFY(dialogs.confirmForce());
    // Each dialog adds its title and then its text.
    QCOMPARE(seen, QStringList({QStringLiteral("Signature invalide"),
                                QStringLiteral("La signature de l’installateur est incorrecte.\nSi vous connaissez la "
                                               "phrase magique, vous pouvez forcer l’installation.")}));
    // Escape, or the default button, is a refusal.
    answer(Qt::Key_Escape);
    QVERIFY(!dialogs.confirmForce());
    answer(Qt::Key_Return);
    QVERIFY(!dialogs.confirmForce());

    // The two refusals above have added their own titles and texts, which would spoil the next
    // comparison.
    seen.clear();
    answer(Qt::Key_Return, QStringLiteral("typed words"));
    QCOMPARE(dialogs.askPassPhrase(), std::optional<QString>(QStringLiteral("typed words")));
    QCOMPARE(seen, QStringList({QStringLiteral("Phrase magique requise"),
                                QStringLiteral("Entrez la phrase magique pour poursuivre :")}));
    answer(Qt::Key_Escape, QStringLiteral("typed words"));
    // Cancelling gives no value at all, even though a text was entered, so the caller can tell it
    // from a typed phrase.
    QCOMPARE(dialogs.askPassPhrase(), std::nullopt);

    seen.clear();
    answer(Qt::Key_Return);
    dialogs.refuse(QStringLiteral("Phrase magique incorrecte — installation interrompue."));
    QCOMPARE(seen, QStringList({QStringLiteral("Installation annulée"),
                                QStringLiteral("Phrase magique incorrecte — installation interrompue.")}));
    // The reason is shown as it is, markup included.
    QCOMPARE(lastFormat, Qt::PlainText);
}

// The dialogs need a full QApplication, which this macro creates when Qt Widgets is in use. The
// moc file is included below because the test class is declared in this source file and not in a
// header.
QTEST_MAIN(TestPackageUpdater)
#include "tst_packageupdater.moc"
