/*
 * Checks version ordering, control text parsing, signature verdicts and the stored override phrase
 * without needing a board. Version order is held against the machine's own dpkg, with both sides
 * turned into the words lt, eq and gt so that they compare as strings. Control and signature texts
 * are written out in the tests, except for one package that is built and read back with dpkg-deb.
 * The phrase test works through QSettings, so the application names set in initTestCase must be in
 * place first.
 */
#include <administration/updates/debianversion.h>
#include <administration/updates/overridepassphrase.h>
#include <administration/updates/packagecontrol.h>
#include <administration/updates/packagesignature.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The signature rows cut or extend this 40-digit value, for example to its last 16 digits or to 41
// digits, to show that nothing but the whole of it is accepted.
const QString expected = QStringLiteral("07AC0909165600316D6B951433DB9A37D8E659E5");

// "lt", "eq" or "gt" as the machine's own dpkg orders A and B.
QString dpkgOrder(const QString &a, const QString &b)
{
    // Exactly one of the three relations holds for two valid versions, so the first one that dpkg
    // confirms is the answer.
    for (const QString &relation : {QStringLiteral("lt"), QStringLiteral("eq"), QStringLiteral("gt")}) {
        QProcess dpkg;
        dpkg.start(QStringLiteral("dpkg"), {QStringLiteral("--compare-versions"), a, relation, b});
        // If dpkg cannot be started, waitForFinished() returns false, so each relation falls
        // through and the result is a null string. The exit code means something only after a
        // normal exit, hence the check before it.
        if (dpkg.waitForFinished(10000) && dpkg.exitStatus() == QProcess::NormalExit && dpkg.exitCode() == 0)
            return relation;
    }
    return QString();
}

// Gives the same words as dpkgOrder, or a null string when either version does not parse, which
// then differs from any real answer of dpkg.
QString ourOrder(const QString &a, const QString &b)
{
    const auto left = DebianVersion::parse(a);
    const auto right = DebianVersion::parse(b);
    if (!left || !right)
        return QString();
    const int order = DebianVersion::compare(*left, *right);
    // Only the sign of the result counts; compare() need not return exactly -1 or 1.
    return order < 0 ? QStringLiteral("lt") : order > 0 ? QStringLiteral("gt") : QStringLiteral("eq");
}

} // namespace

// Qt Test runs each slot whose name has a "_data" partner once per row of that partner's table,
// and QFETCH reads the columns by name.
class TestPackageInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void versionsOrderAsDpkgDoes_data();
    void versionsOrderAsDpkgDoes();
    void invalidVersions_data();
    void invalidVersions();
    void controlFields();
    void releaseNotesPickTheLanguage_data();
    void releaseNotesPickTheLanguage();
    void realDebInfo();
    void signatureVerdict_data();
    void signatureVerdict();
    void overridePassPhrase();

private:
    bool m_haveDpkg = false;
};

void TestPackageInfo::initTestCase()
{
    // A QSettings built without arguments finds its store by these two names, so the phrase test
    // writes to a store of its own.
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_packageinfo"));
    // A probe with a known answer: it is true only when dpkg starts and really compares.
    m_haveDpkg = dpkgOrder(QStringLiteral("1"), QStringLiteral("2")) == QLatin1String("lt");
}

void TestPackageInfo::versionsOrderAsDpkgDoes_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // The pairs cover the special rules of the order. A tilde sorts before the end of the text, so
    // 1.0~rc1 is below 1.0; digits compare as numbers, so 1.01 equals 1.1; an absent revision
    // equals 0, so 1.0 equals 1.0-0. The revision starts after the last hyphen, which makes
    // 3.0-rc-1 revision 1 of 3.0-rc. The final pair has numbers too large for 64 bits.
    const QList<QPair<const char *, const char *>> pairs {
        {"1.0.28-1", "1.0.27-1"},  {"1.0.28-2", "1.0.28-1"},
        {"2.0", "1.9.9-3"},        {"1.0", "1.0-0"},
        {"1.0~rc1", "1.0"},        {"1.0~rc1", "1.0~rc2"},
        {"1.0~~", "1.0~"},         {"1.0", "1.0+b1"},
        {"1:0.9", "2.0"},          {"0:2.0", "2.0"},
        {"1.0a", "1.0"},           {"1.0a", "1.0+"},
        {"1.10", "1.9"},           {"1.01", "1.1"},
        {"1.0.0", "1.0"},          {"10.0-1ubuntu1", "10.0-1"},
        {"2.30-0.1", "2.30-0.0"},  {"1.2.3-4.5", "1.2.3-4"},
        {"3.0-rc-1", "3.0-rc-2"},  {"7.6p1-4", "7.6-4"},
        {"1.0-1~bpo1", "1.0-1"},   {"5", "5.0"},
        {"1.0.28", "1.0.28-1"},    {"4:1.0", "10:0.1"},
        {"20240101.1", "2023.12"}, {"99999999999999999999.1", "99999999999999999999.0"},
    };
    for (const auto &[a, b] : pairs) {
        QTest::newRow(qPrintable(QStringLiteral("%1 vs %2").arg(QLatin1String(a), QLatin1String(b))))
            << QString::fromLatin1(a) << QString::fromLatin1(b);
    }
}

void TestPackageInfo::versionsOrderAsDpkgDoes()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    if (!m_haveDpkg)
        QSKIP("dpkg is not installed here");
    const QString order = dpkgOrder(a, b);
    // Without this check, a failed dpkg and a failed parse would both give an empty string and
    // compare as equal.
    QVERIFY(!order.isEmpty());
    QCOMPARE(ourOrder(a, b), order);
    // The swapped pair must give the mirrored answer, which catches an order that treats its two
    // sides differently.
    QCOMPARE(ourOrder(b, a), dpkgOrder(b, a));
}

void TestPackageInfo::invalidVersions_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank inside") << QStringLiteral("1.0 2");
    QTest::newRow("letter first") << QStringLiteral("v1.0");
    QTest::newRow("empty epoch") << QStringLiteral(":1.0");
    QTest::newRow("letters in epoch") << QStringLiteral("a:1.0");
    // The hyphen announces a revision, so having nothing after it is an error, while 1.0 without a
    // hyphen is valid.
    QTest::newRow("empty revision") << QStringLiteral("1.0-");
    QTest::newRow("bad character") << QStringLiteral("1.0_1");
    QTest::newRow("nothing after epoch") << QStringLiteral("1:");
}

void TestPackageInfo::invalidVersions()
{
    QFETCH(QString, version);
    QVERIFY(!DebianVersion::parse(version));
}

void TestPackageInfo::controlFields()
{
    // The text mixes well-formed lines with awkward ones: padding around a value, a lone dot for a
    // blank line, a tab as indent, a line without a colon, a loose list item and a repeated field.
    const PackageControl control = PackageControl::parse(
        QStringLiteral("Package: corvane-project\n"
                       "Version:  1.0.27-1 \n"
                       "Description: Synopsis\n"
                       " first line\n"
                       " .\n"
                       "\tthird line\n"
                       "not a field\n"
                       "- a loose item\n"
                       "Fix: one\n"
                       "Fix: two\n"
                       "\n"));
    QCOMPARE(control.value(QStringLiteral("Package")), QStringLiteral("corvane-project"));
    QCOMPARE(control.value(QStringLiteral("Version")), QStringLiteral("1.0.27-1"));
    QCOMPARE(control.value(QStringLiteral("Missing")), QString());
    // The loose item joins the field above it, while "not a field" is dropped. The first line and
    // the folded lines each become one entry, without their indent.
    QCOMPARE(control.values(QStringLiteral("Description")),
             QStringList({QStringLiteral("Synopsis"), QStringLiteral("first line"), QString(),
                          QStringLiteral("third line"), QStringLiteral("- a loose item")}));
    // A repeated field adds to its earlier values. The two empty entries come from the line breaks
    // that end the text.
    QCOMPARE(control.values(QStringLiteral("Fix")),
             QStringList({QStringLiteral("one"), QStringLiteral("two"), QString(), QString()}));
    // An empty line between two texts stays in the joined notes, but the trailing ones of Fix are
    // removed, as the next check shows.
    QCOMPARE(control.notes(false).description, QStringLiteral("Synopsis\nfirst line\n\nthird line\n- a loose item"));
    QCOMPARE(control.notes(true).fixes, QStringLiteral("one\ntwo"));
}

void TestPackageInfo::releaseNotesPickTheLanguage_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("french");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("features");
    // The plain field holds the French text and the -en field the English one. New-Features has no
    // English form here, so both readers get the plain one.
    const QString both = QStringLiteral("Description: Logiciel\nDescription-en: Software\nNew-Features: - a\n");
    QTest::newRow("both, French") << both << true << QStringLiteral("Logiciel") << QStringLiteral("- a");
    QTest::newRow("both, English") << both << false << QStringLiteral("Software") << QStringLiteral("- a");
    // The fallback works the other way too: a French reader gets the -en text when there is no
    // plain field.
    QTest::newRow("English only, French reader") << QStringLiteral("Description-en: Software\nNew-Features-en: - b\n")
                                                 << true << QStringLiteral("Software") << QStringLiteral("- b");
    QTest::newRow("none") << QStringLiteral("Package: x\n") << false << QString() << QString();
}

void TestPackageInfo::releaseNotesPickTheLanguage()
{
    QFETCH(QString, control);
    QFETCH(bool, french);
    QFETCH(QString, description);
    QFETCH(QString, features);
    const PackageControl::ReleaseNotes notes = PackageControl::parse(control).notes(french);
    QCOMPARE(notes.description, description);
    QCOMPARE(notes.features, features);
}

void TestPackageInfo::realDebInfo()
{
    // The real tool indents the whole control file under its own header.
    QTemporaryDir dir;
    // dpkg-deb takes the control file of a package from a DEBIAN folder below the root it is
    // given.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("root/DEBIAN"))));
    QFile control(dir.filePath(QStringLiteral("root/DEBIAN/control")));
    QVERIFY(control.open(QIODevice::WriteOnly));
    control.write(
        "Package: corvane-project\nVersion: 1.0.28-1\nArchitecture: all\nMaintainer: T <t@t.invalid>\n"
        "Description: Corvane\n line one\n .\n line three\nFix: - a\n - b\n");
    // Closing flushes the buffered text to disk, where the separate dpkg-deb process reads it.
    control.close();
    QProcess build;
    build.start(QStringLiteral("dpkg-deb"),
                {QStringLiteral("--build"), QStringLiteral("--root-owner-group"), dir.filePath(QStringLiteral("root")),
                 dir.filePath(QStringLiteral("p.deb"))});
    // Only a tool that cannot be started skips the test; a build that starts and then fails is a
    // failure.
    if (!build.waitForStarted(5000))
        QSKIP("dpkg-deb is not installed here");
    QVERIFY(build.waitForFinished(30000) && build.exitCode() == 0);
    QProcess info;
    info.start(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), dir.filePath(QStringLiteral("p.deb"))});
    QVERIFY(info.waitForFinished(30000) && info.exitCode() == 0);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // Confirms that the tool's output really is indented, without which the last check would prove
    // nothing.
    QVERIFY(text.startsWith(QLatin1Char(' ')));

    const PackageControl parsed = PackageControl::parseDebInfo(text);
    QCOMPARE(parsed.value(QStringLiteral("Package")), QStringLiteral("corvane-project"));
    QCOMPARE(parsed.value(QStringLiteral("Version")), QStringLiteral("1.0.28-1"));
    QCOMPARE(parsed.notes(true).description, QStringLiteral("Corvane\nline one\n\nline three"));
    QCOMPARE(parsed.notes(true).fixes, QStringLiteral("- a\n- b"));
    // Read as a plain control text, nothing of it would be found.
    QCOMPARE(PackageControl::parse(text).value(QStringLiteral("Package")), QString());
}

void TestPackageInfo::signatureVerdict_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("fingerprint");
    QTest::addColumn<bool>("valid");
    // Each row fills %1 with the fingerprint to be found in the output; the path and the trailing
    // number must not disturb the reading.
    const QString goodsig = QStringLiteral("Processing /tmp/p.deb...\nGOODSIG _gpgbuilder %1 1700000000\n");
    QTest::newRow("full fingerprint") << true << goodsig.arg(expected) << expected << true;
    // The expected column stays in upper case, so fingerprint() has to normalise what it read.
    QTest::newRow("lower case") << true << goodsig.arg(expected.toLower()) << expected << true;
    // A shortened key is still reported as it was read, but it does not count as the signer.
    QTest::newRow("last 16 digits") << true << goodsig.arg(expected.right(16)) << expected.right(16) << false;
    QTest::newRow("last 8 digits") << true << goodsig.arg(expected.right(8)) << expected.right(8) << false;
    QTest::newRow("other key") << true << goodsig.arg(QString(40, QLatin1Char('A'))) << QString(40, QLatin1Char('A'))
                               << false;
    // With 41 digits, a comparison of the first 40 alone would wrongly succeed.
    QTest::newRow("one digit more") << true << goodsig.arg(expected + QLatin1Char('0')) << expected + QLatin1Char('0')
                                    << false;
    // The right line is not enough: the tool must also have succeeded.
    QTest::newRow("failing exit") << false << goodsig.arg(expected) << expected << false;
    QTest::newRow("unparsable") << true << QStringLiteral("Processing /tmp/p.deb...\nall fine, trust me\n")
                                << QStringLiteral("ERROR") << false;
    QTest::newRow("no output, failing") << false << QString() << QStringLiteral("ERROR") << false;
    QTest::newRow("BADSIG") << false << QStringLiteral("BADSIG _gpgbuilder\n") << QStringLiteral("ERROR") << false;
    // The fingerprint is picked out even from a BADSIG line, so the verdict must depend on the
    // word GOODSIG and not on the key alone.
    QTest::newRow("BADSIG naming the key")
        << true << QStringLiteral("BADSIG _gpgbuilder %1\n").arg(expected) << expected << false;
    QTest::newRow("not at a line's start")
        << true << QStringLiteral("xGOODSIG _gpgbuilder %1\n").arg(expected) << expected << false;
    // The spaces between the groups are removed: five groups of four give 20 digits.
    QTest::newRow("gpg fingerprint line")
        << false << QStringLiteral("Primary key fingerprint: 07AC 0909 1656 0031 6D6B\n")
        << QStringLiteral("07AC0909165600316D6B") << false;
}

void TestPackageInfo::signatureVerdict()
{
    QFETCH(bool, ok);
    QFETCH(QString, output);
    QFETCH(QString, fingerprint);
    QFETCH(bool, valid);
    const PackageSignature signature = PackageSignature::fromVerify(ok, output, QString(), expected);
    QCOMPARE(signature.fingerprint(), fingerprint);
    QCOMPARE(signature.isValid(), valid);
    // What the tool says on its error output counts the same.
    const PackageSignature onStderr = PackageSignature::fromVerify(ok, QString(), output, expected);
    QCOMPARE(onStderr.isValid(), valid);
}

void TestPackageInfo::overridePassPhrase()
{
    // The test needs a store without a phrase. It ends by configuring blanks, so a completed run
    // leaves the store that way for the next one.
    QVERIFY(!OverridePassPhrase::isConfigured());
    QVERIFY(!OverridePassPhrase::matches(QString()));
    QVERIFY(!OverridePassPhrase::matches(QStringLiteral("anything")));

    const QString phrase = QStringLiteral("correct horse battery");
    // Blanks around the phrase are dropped when it is stored and when it is compared, so a pasted
    // line break does no harm. Letter case and every inner character still count.
    OverridePassPhrase::configure(QStringLiteral("  ") + phrase + QStringLiteral(" "));
    QVERIFY(OverridePassPhrase::isConfigured());
    QVERIFY(OverridePassPhrase::matches(phrase));
    QVERIFY(OverridePassPhrase::matches(phrase + QStringLiteral("\n")));
    QVERIFY(!OverridePassPhrase::matches(phrase.toUpper()));
    QVERIFY(!OverridePassPhrase::matches(phrase + QStringLiteral("!")));
    QVERIFY(!OverridePassPhrase::matches(QString()));

    // Only a salted hash is kept: the phrase is nowhere in the settings, and
    // the same phrase configured again is kept differently.
    QSettings settings;
    // Brings the file up to date before its raw bytes are read below.
    settings.sync();
    const QString record = settings.value(OverridePassPhrase::settingsKey).toString();
    QVERIFY(!record.contains(phrase));
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One word is searched for, so escaping of the spaces between words could not hide the phrase.
    QVERIFY(!file.readAll().contains("horse"));
    OverridePassPhrase::configure(phrase);
    QVERIFY(QSettings().value(OverridePassPhrase::settingsKey).toString() != record);
    QVERIFY(OverridePassPhrase::matches(phrase));

    // A damaged record matches nothing.
    QSettings().setValue(OverridePassPhrase::settingsKey, record.left(record.size() - 4));
    // The cut record was written straight into the settings, so this holds only if matches() reads
    // the stored text again and keeps no earlier result.
    QVERIFY(!OverridePassPhrase::matches(phrase));

    // A phrase that is blank once trimmed removes the configured one.
    OverridePassPhrase::configure(QStringLiteral("   "));
    QVERIFY(!OverridePassPhrase::isConfigured());
    QVERIFY(!OverridePassPhrase::matches(phrase));
}

QTEST_MAIN(TestPackageInfo)
#include "tst_packageinfo.moc"
