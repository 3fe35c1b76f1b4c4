/*
 * Takes one row per language: the source file is parsed into messages, the compiled catalogue is
 * asked for the same messages, and missing texts and lost placeholders are gathered as faults. A
 * second test over the same rows lays out the texts of the source file and looks for glyphs the
 * fonts lack. The language list fixed at build time drives both and must match the embedded files
 * exactly. The two detectors have tests of their own, since one that found nothing would let
 * faulty translations pass.
 */
#include <app/pages/languagelist.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// Every compiled translation embedded in the program, checked message by
// message against its source file: the source tells which messages exist
// (a compiled file keeps no trace of the ones left out), the compiled file
// tells what the operator reads.
namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    bool unfinished = false;
    QStringList forms; // one text, or one per plural form
};

QString sourcePath(const QString &code)
{
    return QStringLiteral(ORVANTA_SOURCE_DIR "/resources/translations/OrvantaTranslation_%1.ts").arg(code);
}

// Reads in one pass and leans on the element order of the file: a context's name precedes its
// messages, and the translation comes last in a message, because that element is what appends the
// message to the list. `error` is written only on failure, so callers pass an empty string; after
// a parse error the messages read so far are still returned.
QList<Message> readSource(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QString context;
    Message current;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message();
            current.context = context;
            current.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            if (current.numerus) {
                // Each plural form is read to its own end tag, so this loop stops at the end of
                // the translation element.
                while (xml.readNextStartElement())
                    current.forms << xml.readElementText();
            } else {
                current.forms << xml.readElementText();
            }
            messages << current;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Matches are kept whole and once each: "%1 %1" gives one entry, while "%L1" and "%1" stay
// different, so a translation that swaps one for the other counts as a loss.
QSet<QString> placeholders(const QString &text)
{
    // "%1" to "%99", their localised forms "%L1", and the plural count "%n"
    // or "%Ln": what QString::arg() and tr() fill in.
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// A plural message answers with the form of the count; asking for a few
// counts reaches every form the languages here have.
QList<int> countsToAsk(const Message &message)
{
    if (!message.numerus)
        return {-1};
    // A rule with six plural forms, such as Arabic's, is covered by 0, 1, 2, 3, 11 and 100.
    return {0, 1, 2, 3, 5, 11, 100, 102};
}

// Glyph 0 is a font's "missing" box: a character that no installed font
// has is drawn with it.
QString missingCharacters(const QString &text)
{
    QString missing;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, QFont());
        layout.beginLayout();
        // No width is set, so this one line takes the whole text without wrapping and its tail is
        // examined too.
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            // The whole line is added, once for each run with a missing glyph: callers only test
            // whether the result is empty.
            if (run.glyphIndexes().contains(0))
                missing += line;
        }
    }
    return missing;
}

QString describe(const Message &message)
{
    // The two-argument arg() fills both places in one pass and does not look for placeholders in
    // the texts it inserts, so "%1 sur %2" is shown as written.
    return QStringLiteral("[%1] \"%2\"").arg(message.context, message.source.left(60));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theResourcesHoldTheLanguageList()
    {
        QStringList embedded = QDir(QStringLiteral(":/langue/Ressources/translation/bin")).entryList(QDir::Files);
        embedded.sort();
        QStringList expected;
        for (const QString &code : languages())
            expected << QStringLiteral("OrvantaTranslation_%1.qm").arg(code);
        expected.sort();
        QCOMPARE(embedded, expected);
    }

    void everyMessageIsTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : languages())
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyMessageIsTranslated()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY2(translator.load(LanguageList::translationPath(code)), qPrintable(LanguageList::translationPath(code)));
        QString error;
        const QList<Message> messages = readSource(sourcePath(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // With no message at all the loop below would find no fault and the row would pass.
        QVERIFY(!messages.isEmpty());

        QStringList faults;
        for (const Message &message : messages) {
            if (message.unfinished) {
                faults << QStringLiteral("unfinished ") + describe(message);
                continue;
            }
            const QSet<QString> wanted = placeholders(message.source);
            const QByteArray context = message.context.toUtf8();
            const QByteArray source = message.source.toUtf8();
            const QByteArray comment = message.comment.toUtf8();
            for (int n : countsToAsk(message)) {
                // Asked of the translator itself, the text keeps its "%n";
                // QCoreApplication::translate() would put the count in its place and the check
                // below would report it as lost.
                const QString text = translator.translate(context.constData(), source.constData(),
                                                          comment.isEmpty() ? nullptr : comment.constData(), n);
                // translate() gives a null string for a message the catalogue lacks, so an absent
                // entry and an empty text both end here. Leaving the loop keeps to one fault per
                // message.
                if (text.isEmpty()) {
                    faults << QStringLiteral("empty ") + describe(message);
                    break;
                }
                // The difference goes one way: {%1, %2} against a text with only "%1" leaves {%2},
                // while an extra placeholder in the translation is not reported. Each plural form
                // asked for must keep "%n", even a singular that could spell the number out.
                const QSet<QString> lost = wanted - placeholders(text);
                if (!lost.isEmpty()) {
                    faults << QStringLiteral("%1 lost in ").arg(QStringList(lost.values()).join(QLatin1Char(' ')))
                                  + describe(message) + QStringLiteral(" -> \"%1\"").arg(text);
                    break;
                }
            }
        }
        // All the faults at once: a translator mends them in one pass.
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 messages:\n  ").arg(faults.size()).arg(messages.size())
                            + faults.mid(0, 40).join(QStringLiteral("\n  "))));
    }

    // Every script of every language has a font: no text shows as boxes.
    void everyTextHasItsGlyphs_data() { everyMessageIsTranslated_data(); }

    void everyTextHasItsGlyphs()
    {
        QFETCH(QString, code);
        QString error;
        const QList<Message> messages = readSource(sourcePath(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        for (const Message &message : messages) {
            for (const QString &form : message.forms) {
                if (!missingCharacters(form).isEmpty())
                    faults << describe(message) + QStringLiteral(" -> \"%1\"").arg(form);
            }
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(faults.mid(0, 40).join(QStringLiteral("\n  ")).prepend(QStringLiteral("\n  "))));
    }

    void missingGlyphsAreFound()
    {
        // A private-use character: no font has it.
        QVERIFY(!missingCharacters(QString(QChar(0xE000))).isEmpty());
        QVERIFY(missingCharacters(QStringLiteral("Réglages")).isEmpty());
    }

    void placeholdersAreFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("numbered") << "%1 sur %2" << QStringList {"%1", "%2"};
        QTest::newRow("two digits") << "%12 puis %3" << QStringList {"%12", "%3"};
        QTest::newRow("localised and plural") << "%L1 Mo, %n fichier(s), %Ln s" << QStringList {"%L1", "%n", "%Ln"};
        QTest::newRow("percent sign alone") << "100 % chargé, 50%" << QStringList {};
    }

    void placeholdersAreFound()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QCOMPARE(placeholders(text), QSet<QString>(found.begin(), found.end()));
    }

private:
    // Split at commas and used as they are in file names: a space in the build's list, as in "fr,
    // en", would end up in the name.
    static QStringList languages() { return QStringLiteral(ORVANTA_LANGUAGES).split(QLatin1Char(',')); }
};

// Fonts and text layout need a GUI application object, which QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
