#include <administration/updates/packageupdater.h>
#include <device/dialogs/autoupdatedialog.h>

#include "cannedhttpserver.h"
#include "onboardsimprocess.h"
#include "scratchdisk.h"
#include "testdeb.h"

#include <nginxserver.h>

#include <testfiles.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Upper limit for one wait, in milliseconds. Waits return as soon as their condition holds, so
// only a failing run spends the full minute.
constexpr int flowMs = 60000;

// Looks the label up by object name. A missing label reads as an empty string, so the test fails
// on a comparison and does not crash on a null pointer.
QString label(QDialog *dialog, const char *name)
{
    auto *found = dialog->findChild<QLabel *>(QLatin1String(name));
    return found ? found->text() : QString();
}

// A version of this test process's own: other runs of these tests share the
// temporary folder, and what they leave there under a fixed name is theirs.
QString ownVersion(const char *base)
{
    // With base "f-404" in process 1234 this gives "f-404-t1234".
    return QStringLiteral("%1-t%2").arg(QLatin1String(base)).arg(QCoreApplication::applicationPid());
}

// What the shared temporary folder holds under the name a package of VERSION
// would have had there.
QStringList sharedLeftovers(const QString &version)
{
    // The version goes into the pattern as it is, so it must hold only characters that
    // packageFileName() keeps. The trailing star also catches a name with something appended after
    // ".deb", and the System filter makes Qt list dangling links too.
    return QDir::temp().entryList({QStringLiteral("Ferrolt-%1.deb*").arg(version)},
                                  QDir::Files | QDir::Hidden | QDir::System);
}

// The dialog's own download folder, once it is downloading.
QString downloadFolder(AutoUpdateDialog *dialog)
{
    // Empty while the dialog has no package path; callers must check for that before listing the
    // folder, because QDir takes an empty path as the current directory.
    return dialog->packagePath().isEmpty() ? QString() : QFileInfo(dialog->packagePath()).path();
}

} // namespace

// The update dialog from a package served over https by a local nginx,
// through the upload, signature check and install on the onboard-computer
// simulator; and each way it can end early.
class TestAutoUpdateDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void packageFileName_data();
    void packageFileName();
    void installs();
    void failures_data();
    void failures();
    void downloadProgress_data();
    void downloadProgress();
    void stalledDownload();
    void packageWithoutSizeIsBounded();
    void fullDisk();

private:
    // A size of 0 stands for a manifest that announces no size.
    UpdateManifest manifest(const QString &version, const QUrl &url, qint64 size, const QString &sha256) const;
    // The dialog has no parent and goes away by itself once closed. Callers hold it in a QPointer
    // and wait for that to become null.
    AutoUpdateDialog *open(const UpdateManifest &manifest, const QString &password = OnboardSimProcess::password);
    bool setSignature(const QString &result);
    bool waitForBadge(AutoUpdateDialog *dialog, const QString &badge);

    // Its request and tool call records carry over from one test to the next, hence the counts
    // taken at the start of tests.
    OnboardSimProcess m_sim;
    NginxServer m_nginx;
    QTemporaryDir m_dir;
    QString m_deb;
    // The exact bytes of the file at m_deb. Sizes and digests for the manifests come from here,
    // and so does the content expected on disk and on the board.
    QByteArray m_package;
};

void TestAutoUpdateDialog::initTestCase()
{
    // Skipping here skips the whole class, which is meant for machines where the simulator cannot
    // run. An empty host after this point is a failure.
    if (!m_sim.start() && m_sim.unavailable())
        QSKIP(qPrintable(m_sim.errorText()));
    QVERIFY2(!m_sim.host().isEmpty(), qPrintable(m_sim.errorText()));
    QVERIFY2(m_nginx.start(), qPrintable(m_nginx.errorText()));
    m_nginx.trustInThisProcess();
    // The package has to stay well above 64 KiB, or it would fit on the small disk in fullDisk()
    // and that test would no longer run out of space.
    m_deb = TestDeb::build(m_dir.path(), QStringLiteral("corvane-project_2.5.0-1_all.deb"), QStringLiteral("2.5.0-1"),
                           300 * 1024);
    QVERIFY(!m_deb.isEmpty());
    m_package = TestFiles::read(m_deb);
    QVERIFY(m_nginx.writeFile(QStringLiteral("Ferrolt/2.5.0/corvane-project.deb"), m_package));
}

// Runs before each test and each data row. The "bad signature" row leaves BADSIG in the simulator,
// which would make a later install fail.
void TestAutoUpdateDialog::init()
{
    QVERIFY(setSignature(QStringLiteral("GOODSIG")));
}

UpdateManifest TestAutoUpdateDialog::manifest(const QString &version, const QUrl &url, qint64 size,
                                              const QString &sha256) const
{
    UpdateManifest made;
    made.version = version;
    made.artifacts.insert(QStringLiteral("linux-arm64"),
                          UpdateArtifact {QStringLiteral("linux-arm64"), url, size, sha256});
    return made;
}

AutoUpdateDialog *TestAutoUpdateDialog::open(const UpdateManifest &manifest, const QString &password)
{
    // Returns straight after show(), before the event loop has run. That gives a test time to
    // check the first state or to change the dialog's limits before any data arrives.
    auto *dialog = new AutoUpdateDialog(manifest, m_sim.host(), {OnboardSimProcess::email, password},
                                        OnboardSimProcess::sudoPassword);
    dialog->show();
    return dialog;
}

bool TestAutoUpdateDialog::setSignature(const QString &result)
{
    // The state is read, changed in one key and written back whole, so other settings of the
    // simulator survive. The fingerprint is the one the updater expects, so a refusal comes from
    // the result and not from a foreign signer.
    QJsonObject state = m_sim.stubState();
    state.insert(QStringLiteral("signature"),
                 QJsonObject {{QStringLiteral("result"), result},
                              {QStringLiteral("signer"), QStringLiteral("_gpgbuilder")},
                              {QStringLiteral("fingerprint"), PackageUpdater::expectedSignerFingerprint}});
    return m_sim.setStubState(state);
}

bool TestAutoUpdateDialog::waitForBadge(AutoUpdateDialog *dialog, const QString &badge)
{
    // Waits for this one badge only: if the dialog ends in the other final state, the wait still
    // runs its full time and returns false. Callers then print the status text to show where it
    // ended.
    return QTest::qWaitFor([&] { return label(dialog, "headerBadge") == badge; }, flowMs);
}

void TestAutoUpdateDialog::packageFileName_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "2.5.0-1"
                           << "Ferrolt-2.5.0-1.deb";
    // Slashes and spaces each become an underscore while dots stay, so the version cannot lead out
    // of the download folder.
    QTest::newRow("path and spaces") << "../../etc/x y"
                                     << "Ferrolt-.._.._etc_x_y.deb";
    // Replacement goes by character, not by byte: "~", "+" and the accented letter give one
    // underscore each, though the last takes two bytes in UTF-8.
    QTest::newRow("accents") << "2.5~rc1+é"
                             << "Ferrolt-2.5_rc1__.deb";
}

void TestAutoUpdateDialog::packageFileName()
{
    QFETCH(QString, version);
    QFETCH(QString, fileName);
    QCOMPARE(AutoUpdateDialog::packageFileName(version), fileName);
}

void TestAutoUpdateDialog::installs()
{
    const QString sha = QString::fromLatin1(QCryptographicHash::hash(m_package, QCryptographicHash::Sha256).toHex());
    // Both counts are taken before the dialog opens, so that calls from earlier tests are left out
    // below.
    const qsizetype uploads = m_sim.requests(QStringLiteral("/api/codeproject/tmp/save")).size();
    const qsizetype installs = m_sim.toolCalls(QStringLiteral("dpkg")).size();
    // A link planted where a predictable download name would be: it must
    // neither be followed nor replaced.
    const QString version = ownVersion("2.5.0-1");
    const QString planted = QDir::temp().filePath(AutoUpdateDialog::packageFileName(version));
    const QString victim = m_dir.filePath(QStringLiteral("victim"));
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::WriteOnly) && victimFile.write("victim") == 6);
    victimFile.close();
    // Creating a link fails if the name is already taken. Removing a link leaves its target alone.
    QFile::remove(planted);
    QVERIFY(QFile::link(victim, planted));

    // The digest is passed in capitals although toHex() gives small letters, so this also checks
    // that the comparison ignores case.
    QPointer<AutoUpdateDialog> dialog = open(manifest(
        version, m_nginx.url(QStringLiteral("/Ferrolt/2.5.0/corvane-project.deb")), m_package.size(), sha.toUpper()));
    // These first values hold only because no event has been processed since open(); a wait placed
    // before them would let the login move on.
    QCOMPARE(label(dialog, "headerBadge"), QStringLiteral("CONNECT"));
    QCOMPARE(label(dialog, "statusText"), QStringLiteral("Connexion au boitier..."));
    auto *close = dialog->findChild<QPushButton *>(QStringLiteral("ghost"));
    // The close button stays off while the update runs and comes back at the end, whether in
    // success or in error.
    QVERIFY(!close->isEnabled());

    QVERIFY2(waitForBadge(dialog, QStringLiteral("DONE")), qPrintable(label(dialog, "statusText")));
    QCOMPARE(label(dialog, "statusText"), QStringLiteral("Termine."));
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("successPin"))->isVisible());
    QVERIFY(!dialog->findChild<QLabel *>(QStringLiteral("stagePill"))->isVisible());
    QCOMPARE(dialog->findChild<QProgressBar *>()->value(), 100);
    QVERIFY(close->isEnabled());

    // The published package, kept in the dialog's own folder, went to the
    // board whole and was installed there with dpkg.
    const QString path = dialog->packagePath();
    const QString folder = downloadFolder(dialog);
    // Canonical paths are compared so that a temporary folder reached through a link is still
    // recognised as the same place.
    QVERIFY(QFileInfo(folder).canonicalFilePath() != QFileInfo(QDir::tempPath()).canonicalFilePath());
    QCOMPARE(QFileInfo(path).fileName(), AutoUpdateDialog::packageFileName(version));
    // Masks out the owner's bits and requires the rest to be zero: mode 0700 passes, while 0750
    // would leave group read and execute.
    QCOMPARE(QFileInfo(folder).permissions()
                 & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther | QFile::ExeGroup
                    | QFile::ExeOther),
             QFile::Permissions());
    QCOMPARE(TestFiles::read(path), m_package);
    QCOMPARE(TestFiles::read(m_sim.workFolder() + QStringLiteral("/tmp/") + AutoUpdateDialog::packageFileName(version)),
             m_package);
    QCOMPARE(m_sim.requests(QStringLiteral("/api/codeproject/tmp/save")).size(), uploads + 1);
    const QList<QJsonObject> dpkg = m_sim.toolCalls(QStringLiteral("dpkg")).mid(installs);
    // The simulator may log other dpkg calls too, so one new call with -i is enough. With 3 calls
    // logged before, mid(3) starts at the fourth.
    QVERIFY(std::any_of(dpkg.cbegin(), dpkg.cend(), [](const QJsonObject &call) {
        return call.value(QStringLiteral("argv")).toArray().contains(QStringLiteral("-i"));
    }));
    const QList<NginxServer::Request> fetched = m_nginx.requests(QStringLiteral("/Ferrolt/2.5.0/corvane-project.deb"));
    QVERIFY(!fetched.isEmpty());
    QCOMPARE(fetched.last().accept, QStringLiteral("application/octet-stream"));

    QTest::mouseClick(close, Qt::LeftButton);
    // The dialog is destroyed from the event loop, not within the click, so this has to be a wait.
    // The folder can only be checked after it.
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(QFileInfo(planted).symLinkTarget(), victim);
    QCOMPARE(TestFiles::read(victim), QByteArray("victim"));
    QFile::remove(planted);
}

void TestAutoUpdateDialog::failures_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("path");
    // Added to the real package size to get the size the manifest announces.
    QTest::addColumn<int>("sizeDelta");
    // The word "right" is replaced by the real digest in failures(); other values, the empty one
    // included, reach the manifest unchanged.
    QTest::addColumn<QString>("sha");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("signature");
    // Only the start of the status text, so a row can leave out details that vary, such as a
    // network error message.
    QTest::addColumn<QString>("status");
    // Whether the package reaches the board before the failure. It also decides whether the local
    // file may remain.
    QTest::addColumn<bool>("uploaded");

    const QString served = QStringLiteral("/Ferrolt/2.5.0/corvane-project.deb");
    const QString right = QStringLiteral("right");
    const QString good = QStringLiteral("GOODSIG");
    const QString password = OnboardSimProcess::password;
    // A well-formed digest with the right size, so the download completes and only the digest
    // comparison can refuse it.
    QTest::newRow("digest mismatch") << "f-digest" << served << 0 << QString(64, QLatin1Char('a')) << password << good
                                     << "Telechargement echoue: empreinte SHA-256 differente de celle du manifeste"
                                     << false;
    // The manifest announces one byte more than the server sends, so the download ends short.
    QTest::newRow("size mismatch") << "f-size" << served << 1 << right << password << good
                                   << "Telechargement echoue: " << false;
    // The manifest announces 100 bytes fewer than the server sends, so the dialog has to refuse
    // the excess.
    QTest::newRow("package longer than published") << "f-long" << served << -100 << right << password << good
                                                   << "Telechargement echoue: le paquet depasse" << false;
    QTest::newRow("not found") << "f-404"
                               << "/Ferrolt/missing.deb" << 0 << right << password << good
                               << "Telechargement echoue: " << false;
    QTest::newRow("no digest") << "f-nodigest" << served << 0 << QString() << password << good
                               << "Paquet refuse: le manifeste ne donne pas son empreinte SHA-256." << false;
    QTest::newRow("login refused") << "f-login" << served << 0 << right << "wrong" << good
                                   << "Connexion echouee: " << false;
    // The one row that gets as far as the upload: the signature is checked on the board, and the
    // install must not follow.
    QTest::newRow("bad signature") << "f-sig" << served << 0 << right << password << "BADSIG"
                                   << "Signature invalide: " << true;
}

void TestAutoUpdateDialog::failures()
{
    QFETCH(QString, version);
    QFETCH(QString, path);
    QFETCH(int, sizeDelta);
    QFETCH(QString, sha);
    QFETCH(QString, password);
    QFETCH(QString, signature);
    QFETCH(QString, status);
    QFETCH(bool, uploaded);
    version = ownVersion(qPrintable(version));

    QVERIFY(setSignature(signature));
    if (sha == QLatin1String("right"))
        sha = QString::fromLatin1(QCryptographicHash::hash(m_package, QCryptographicHash::Sha256).toHex());
    const qsizetype uploads = m_sim.requests(QStringLiteral("/api/codeproject/tmp/save")).size();
    const qsizetype installs = m_sim.toolCalls(QStringLiteral("dpkg")).size();

    QPointer<AutoUpdateDialog> dialog = open(manifest(version, m_nginx.url(path), m_package.size() + sizeDelta, sha),
                                             password);
    QVERIFY2(waitForBadge(dialog, QStringLiteral("ERROR")), qPrintable(label(dialog, "statusText")));
    QVERIFY2(label(dialog, "statusText").startsWith(status), qPrintable(label(dialog, "statusText")));
    auto *close = dialog->findChild<QPushButton *>(QStringLiteral("ghost"));
    QVERIFY(close->isEnabled());
    QVERIFY(!dialog->findChild<QLabel *>(QStringLiteral("successPin"))->isVisible());
    // A maximum of 0 would leave the bar in its moving busy state; 1 shows that it has come to
    // rest.
    QCOMPARE(dialog->findChild<QProgressBar *>()->maximum(), 1);

    QCOMPARE(m_sim.requests(QStringLiteral("/api/codeproject/tmp/save")).size(), uploads + (uploaded ? 1 : 0));
    const QList<QJsonObject> dpkg = m_sim.toolCalls(QStringLiteral("dpkg")).mid(installs);
    // Also true for an empty list, which is what a row gives when it ends before dpkg is called.
    QVERIFY(std::none_of(dpkg.cbegin(), dpkg.cend(), [](const QJsonObject &call) {
        return call.value(QStringLiteral("argv")).toArray().contains(QStringLiteral("-i"));
    }));
    // A package that is not the published one is not kept, not even in part.
    const QString folder = downloadFolder(dialog);
    // The "bad signature" row is left out because its file did match the manifest. A row that
    // fails before downloading has no folder to look into.
    if (!uploaded && !folder.isEmpty())
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(sharedLeftovers(version), QStringList());

    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());
    if (!folder.isEmpty())
        QVERIFY(!QFileInfo::exists(folder));
}

void TestAutoUpdateDialog::downloadProgress_data()
{
    QTest::addColumn<bool>("withLength");
    QTest::newRow("30 MiB at 12 MiB") << true;
    QTest::newRow("no length") << false;
}

void TestAutoUpdateDialog::downloadProgress()
{
    QFETCH(bool, withLength);

    // A server that sends part of the package and then nothing more.
    CannedHttpServer server(QHostAddress::LocalHost);
    constexpr qint64 mebibyte = 1048576;
    // Without a Content-Length, the end of the body is marked only by the connection closing,
    // which this server holds back, so the client can never tell how much is still to come.
    const QByteArray head = withLength
                                ? "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(30 * mebibyte) + "\r\n\r\n"
                                : QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    server.setResponse("/stall.deb", head + QByteArray(12 * mebibyte, 'x'), true);
    const QString version = ownVersion(withLength ? "stall-len" : "stall-nolen");

    QUrl url = server.url();
    url.setPath(QStringLiteral("/stall.deb"));
    // The manifest announces 30 MiB in both rows, yet the second expects a busy bar: progress
    // follows the length in the response, not the one in the manifest. The digest is never
    // reached, as the download does not finish.
    QPointer<AutoUpdateDialog> dialog = open(manifest(version, url, 30 * mebibyte, QString(64, QLatin1Char('b'))));
    QVERIFY(QTest::qWaitFor([&] { return label(dialog, "stagePill") == QLatin1String("TELECHARGEMENT"); }, flowMs));
    auto *bar = dialog->findChild<QProgressBar *>();
    if (withLength) {
        // 12 of 30 MiB is 12582912 / 31457280, or 40 percent. The server then stays silent, so the
        // value holds still for the checks.
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 40, flowMs);
        QCOMPARE(label(dialog, "statusText"), QStringLiteral("Telechargement: 12/30 Mo"));
    } else {
        // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator, where a
        // percentage would mean nothing.
        QTRY_COMPARE_WITH_TIMEOUT(bar->maximum(), 0, flowMs);
        QVERIFY(!bar->isTextVisible());
    }

    // Escape while the download runs: the dialog goes with its partial file.
    const QString folder = downloadFolder(dialog);
    QVERIFY(!folder.isEmpty());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(sharedLeftovers(version), QStringList());
}

void TestAutoUpdateDialog::stalledDownload()
{
    // A server that sends the head of the package and then falls silent
    // without closing the connection.
    CannedHttpServer server(QHostAddress::LocalHost);
    // Announces 4 MiB, as the manifest does, but only 64 KiB follow. Size and headers agree, so
    // silence is the only thing that can end this download.
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 4194304\r\n\r\n";
    server.setResponse("/silent.deb", head + QByteArray(65536, 'x'), true);
    QUrl url = server.url();
    url.setPath(QStringLiteral("/silent.deb"));

    QPointer<AutoUpdateDialog> dialog = open(
        manifest(QStringLiteral("silent"), url, 4194304, QString(64, QLatin1Char('c'))));
    // Set before the event loop runs, so it already covers this download. The "2 s" in the
    // expected message shows that this value was used.
    dialog->setStallTimeout(std::chrono::seconds(2));
    QVERIFY2(waitForBadge(dialog, QStringLiteral("ERROR")), qPrintable(label(dialog, "statusText")));
    QCOMPARE(label(dialog, "statusText"), QStringLiteral("Telechargement echoue: aucune donnee recue pendant 2 s"));
    // The stage label keeps naming the step that failed.
    QCOMPARE(label(dialog, "stagePill"), QStringLiteral("TELECHARGEMENT"));
    const QString folder = downloadFolder(dialog);
    // The partial file is gone as soon as the error shows, while the folder itself lasts until the
    // dialog closes.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());

    dialog->close();
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(!QFileInfo::exists(folder));
}

// A manifest that gives no size: the digest decides once every byte is in,
// and before that the package is held to a bound, not written until the
// disk is full.
void TestAutoUpdateDialog::packageWithoutSizeIsBounded()
{
    const QString sha = QString::fromLatin1(QCryptographicHash::hash(m_package, QCryptographicHash::Sha256).toHex());
    // Half the real size with the correct digest: the full package would be accepted, so only the
    // bound can cause the error. A package of 320000 bytes would be stopped at 160000.
    const qint64 bound = m_package.size() / 2;
    QPointer<AutoUpdateDialog> dialog = open(
        manifest(ownVersion("f-nosize"), m_nginx.url(QStringLiteral("/Ferrolt/2.5.0/corvane-project.deb")), 0, sha));
    dialog->setUnannouncedSizeLimit(bound);
    QVERIFY2(waitForBadge(dialog, QStringLiteral("ERROR")), qPrintable(label(dialog, "statusText")));
    QCOMPARE(label(dialog, "statusText"),
             QStringLiteral("Telechargement echoue: le paquet depasse %1 octets sans taille annoncee par le manifeste")
                 .arg(bound));
    const QString folder = downloadFolder(dialog);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

void TestAutoUpdateDialog::fullDisk()
{
    // A temporary folder too small for the package.
    ScratchDisk disk(64 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QByteArray tmp = qgetenv("TMPDIR");
    // Qt reads TMPDIR when asked for the temporary folder, so it must point to the small disk
    // before the dialog opens.
    qputenv("TMPDIR", QFile::encodeName(disk.path()));
    const QString sha = QString::fromLatin1(QCryptographicHash::hash(m_package, QCryptographicHash::Sha256).toHex());
    const qsizetype uploads = m_sim.requests(QStringLiteral("/api/codeproject/tmp/save")).size();
    QPointer<AutoUpdateDialog> dialog = open(manifest(QStringLiteral("full"),
                                                      m_nginx.url(QStringLiteral("/Ferrolt/2.5.0/corvane-project.deb")),
                                                      m_package.size(), sha));
    // Results are only collected here and checked once TMPDIR is restored. A failing QVERIFY
    // returns at once and would leave later tests on the small disk.
    const bool ended = waitForBadge(dialog, QStringLiteral("ERROR"));
    // Copied before close(), after which the dialog may no longer exist.
    const QString status = label(dialog, "statusText");
    dialog->close();
    qputenv("TMPDIR", tmp);
    QVERIFY2(ended, qPrintable(status));
    QCOMPARE(status, QStringLiteral("Erreur d'ecriture locale."));
    QCOMPARE(m_sim.requests(QStringLiteral("/api/codeproject/tmp/save")).size(), uploads);
    // Waits because the dialog cleans up from the event loop after close(). Folders are listed as
    // well as files, so a leftover download folder counts too.
    QTRY_COMPARE(QDir(disk.path())
                     .entryList({QStringLiteral("Ferrolt-*")}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
}

// Runs the private slots in the order they are declared, with initTestCase() first. The moc
// include is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAutoUpdateDialog)
#include "tst_autoupdatedialog.moc"
