// The zone card's labels and colours from its values, its zoom badge kept in
// the card whatever the name's length, the page's byte format and the totals
// a zone falls back on when its listing lacks them.
#include <map/bytesize.h>
#include <map/config/mapconfig.h>
#include <map/config/mapzonecard.h>
#include <map/config/zonecacheentry.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// English units as its translation has them: "%1 o" gives "%1 B", "%1 Ko"
// gives "%1 KB", ...
struct EnglishUnits : QTranslator
{
    // Stands in for a loaded catalogue by rewriting the source text: each lower-case "o" becomes
    // "B", so "%1 Go" gives "%1 GB".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no answer, so texts of other contexts,
        // such as the card's French labels, stay as they are.
        if (qstrcmp(context, "ByteSize") != 0)
            return {};
        return QString::fromLatin1(source).replace(QLatin1Char('o'), QLatin1Char('B'));
    }
    // A QTranslator with no catalogue loaded reports itself empty, and installTranslator() then
    // returns false, which would fail the tests that check its result.
    bool isEmpty() const override { return false; }
};

} // namespace

// Tests the zone card as a widget, finding its labels and frame by object name and reading their
// text, style sheet and geometry, and beside it two helpers that need no widget: ByteSize::text()
// and ZoneCacheEntry::fromView(). Sizes appear in two formats that must not be confused: the card
// follows the system locale, while ByteSize writes C-locale numbers. Both take their unit from the
// translation, which EnglishUnits replaces for a moment. The locale is fixed in main(), before Qt
// reads it.
class tst_MapZoneCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void labelsFollowValues();
    void elevationBadge_data();
    void elevationBadge();
    void sizeLine_data();
    void sizeLine();
    void frameFollowsSelectionAndHover();
    void equalValuesEmitNothing();
    void longNameKeepsBadgeInside_data();
    void longNameKeepsBadgeInside();
    void formatBytes_data();
    void formatBytes();
    void zoneTotalsFallBack_data();
    void zoneTotalsFallBack();

private:
    // label is an object name set inside the card, so renaming a label there means renaming it in
    // these tests as well.
    static QString text(const MapZoneCard &card, const char *label)
    {
        return card.findChild<QLabel *>(QLatin1String(label))->text();
    }
};

void tst_MapZoneCard::initTestCase()
{
    // Checked once before the other tests: if the French locale did not take effect, this fails at
    // the cause and Qt Test skips the rest, instead of each size row failing on its comma.
    QCOMPARE(QLocale::system().decimalPoint(), QString(","));
}

void tst_MapZoneCard::labelsFollowValues()
{
    MapZoneCard card;
    QCOMPARE(text(card, "labelValueName"), QString());
    // With no label or meta text set, the badge and the meta line are built from the map id and
    // the zoom, both 0 at first.
    QCOMPARE(text(card, "badgeMapId"), QString("Carte #0"));
    QCOMPARE(text(card, "labelMeta"), QString("Zoom 0"));
    QCOMPARE(text(card, "labelTileBadge"), QString("Tuiles : 0"));

    card.setMapId(7);
    QCOMPARE(text(card, "badgeMapId"), QString("Carte #7"));
    card.setZoomLevel(12);
    QCOMPARE(text(card, "labelMeta"), QString("Zoom 12"));
    card.setMapLabel("Zoom 12");
    card.setMetaText("X 1-2  ·  Y 3-4  ·  Zoom 12");
    card.setName("STANDARD");
    card.setTileCount(345);
    // Explicit texts replace the built ones, but the id 7 and the zoom 12 are kept underneath,
    // ready for when the texts are emptied.
    QCOMPARE(text(card, "badgeMapId"), QString("Zoom 12"));
    QCOMPARE(text(card, "labelMeta"), QString("X 1-2  ·  Y 3-4  ·  Zoom 12"));
    QCOMPARE(text(card, "labelValueName"), QString("STANDARD"));
    QCOMPARE(text(card, "labelTileBadge"), QString("Tuiles : 345"));
    // Emptied again, the fallbacks come back.
    card.setMapLabel(QString());
    card.setMetaText(QString());
    QCOMPARE(text(card, "badgeMapId"), QString("Carte #7"));
    QCOMPARE(text(card, "labelMeta"), QString("Zoom 12"));
}

// The count alone decides both text and colour; the two rows where flag and count disagree prove
// that the flag has no say. A negative count is shown as 0.
void tst_MapZoneCard::elevationBadge_data()
{
    QTest::addColumn<bool>("hasElevation");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("colour");
    QTest::newRow("none") << false << 0 << "Élévation : 0"
                          << "#8a2e14";
    QTest::newRow("none though flagged") << true << 0 << "Élévation : 0"
                                         << "#8a2e14";
    QTest::newRow("some though not flagged") << false << 21 << "Élévation : 21"
                                             << "#17653c";
    QTest::newRow("negative") << false << -3 << "Élévation : 0"
                              << "#8a2e14";
}

void tst_MapZoneCard::elevationBadge()
{
    QFETCH(bool, hasElevation);
    QFETCH(int, count);
    QFETCH(QString, shown);
    QFETCH(QString, colour);
    MapZoneCard card;
    card.setHasElevation(hasElevation);
    card.setElevationTileCount(count);
    auto *badge = card.findChild<QLabel *>("labelElevationBadge");
    QCOMPARE(badge->text(), shown);
    // Matching from the start of the style sheet ensures that the text colour is meant: a search
    // anywhere could also hit the end of "background-color:".
    QVERIFY2(badge->styleSheet().startsWith("color:" + colour + ";"), qPrintable(badge->styleSheet()));
    QCOMPARE(badge->minimumHeight(), 22);
}

// The unit changes at powers of 1024: 1023 stays in "o", 1536 / 1024 gives 1,50 Ko and 15728640 /
// 1048576 gives 15,0 Mo. Values below 10 show two decimals, the larger ones here one. The last row
// is the largest int, which rounds up to 2,00 Go.
void tst_MapZoneCard::sizeLine_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << 0 << "Taille : 0,00 o";
    QTest::newRow("1023") << 1023 << "Taille : 1\u202f023,0 o";
    QTest::newRow("1536") << 1536 << "Taille : 1,50 Ko";
    QTest::newRow("15 MiB") << 15728640 << "Taille : 15,0 Mo";
    QTest::newRow("2 GiB - 1") << 2147483647 << "Taille : 2,00 Go";
}

void tst_MapZoneCard::sizeLine()
{
    QFETCH(int, bytes);
    QFETCH(QString, shown);
    MapZoneCard card;
    card.setSize(bytes);
    // French locale data may group digits with a narrow or an ordinary no-break space, so the
    // expected text takes whichever this system uses.
    const QString expected = shown.replace(QChar(0x202f), QLocale::system().groupSeparator());
    QCOMPARE(text(card, "labelValueSize"), expected);

    // The unit follows the language, as the map pages' other sizes do.
    EnglishUnits english;
    QVERIFY(QCoreApplication::installTranslator(&english));
    MapZoneCard translated;
    translated.setSize(bytes);
    // Removed before the comparisons, so that a failing one cannot leave the translator installed
    // for later tests.
    QCoreApplication::removeTranslator(&english);
    // The unit is the last word, and it alone is rewritten: "Taille : 1,50 Ko" loses "Ko" and
    // gains "KB", leaving the label and the number as they were.
    const QString unit = expected.section(QLatin1Char(' '), -1);
    QCOMPARE(text(translated, "labelValueSize"),
             expected.chopped(unit.size()) + QString(unit).replace(QLatin1Char('o'), QLatin1Char('B')));
}

void tst_MapZoneCard::frameFollowsSelectionAndHover()
{
    MapZoneCard card;
    auto *frame = card.findChild<QFrame *>("frameCard");
    // Both colours must be present, so a frame that updated its background but kept the old border
    // does not pass.
    const auto looks = [frame](const char *background, const char *border) {
        const QString style = frame->styleSheet();
        return style.contains(QStringLiteral("background-color: %1;").arg(QLatin1String(background)))
               && style.contains(QStringLiteral("border: 1px solid %1;").arg(QLatin1String(border)));
    };
    QVERIFY(looks("#ffffff", "#dfe6f5"));
    card.setHovered(true);
    QVERIFY(looks("#eef4ff", "#7fb3ff"));
    card.setSelected(true);
    // Selection outranks hovering: the card is still hovered here yet shows the selected colours,
    // and ending the hover below changes nothing.
    QVERIFY(looks("#f9ecff", "#d48bff"));
    card.setHovered(false);
    QVERIFY(looks("#f9ecff", "#d48bff"));
    card.setSelected(false);
    QVERIFY(looks("#ffffff", "#dfe6f5"));
}

void tst_MapZoneCard::equalValuesEmitNothing()
{
    MapZoneCard card;
    card.setName("A");
    card.setSize(10);
    QSignalSpy name(&card, &MapZoneCard::nameChanged);
    QSignalSpy size(&card, &MapZoneCard::sizeChanged);
    QSignalSpy zoom(&card, &MapZoneCard::zoomLevelChanged);
    card.setName("A");
    card.setSize(10);
    // 0 is the zoom a new card starts with, so this first write is silent too.
    card.setZoomLevel(0);
    QCOMPARE(name.count() + size.count() + zoom.count(), 0);
    card.setName("a");
    QCOMPARE(name.count(), 1);
}

void tst_MapZoneCard::longNameKeepsBadgeInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << "STANDARD" << false;
    // Fits beside the badge when the space between them goes first.
    QTest::newRow("fits") << "Zone Atlantique" << false;
    // The page cuts a name to 30 characters: as wide as those can be.
    QTest::newRow("thirty wide capitals") << QString(30, QLatin1Char('W')) << true;
    // Sixteen characters twelve times make 192, with spaces where text could wrap, unlike the
    // unbroken capitals above.
    QTest::newRow("long with spaces") << QString("Zone Atlantique ").repeated(12) << true;
}

// In the page's zone list, 300 pixels wide as its panel, the card fits the
// list and its zoom badge stays whole inside it; a name too long is drawn cut
// short, and stays whole in its text.
void tst_MapZoneCard::longNameKeepsBadgeInside()
{
    QFETCH(QString, name);
    QFETCH(bool, cut);
    QListWidget list;
    list.setFixedSize(300, 240);
    auto *card = new MapZoneCard(&list);
    card->setName(name);
    card->setMapLabel("Zoom 12");
    card->setMetaText("X 2040-2050  ·  Y 1400-1410  ·  Zoom 12");
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    card->adjustSize();
    auto *item = new QListWidgetItem;
    // The row asks for the smallest size the card accepts, not for the width its full name would
    // like, which could make the row wider than the list.
    item->setSizeHint(card->minimumSizeHint());
    list.addItem(item);
    // The item must already be in the list for a widget to be attached to it; the list then owns
    // both.
    list.setItemWidget(item, card);
    list.show();
    // Sizes and positions are dependable only once the window is shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    auto *label = card->findChild<QLabel *>("labelValueName");
    auto *badge = card->findChild<QLabel *>("badgeMapId");
    // Moves the inner widget's rectangle into the outer one's coordinates and requires all of it
    // to lie inside; touching or overlapping is not enough.
    const auto within = [](QWidget *inner, QWidget *outer) {
        return outer->rect().contains(QRect(inner->mapTo(outer, QPoint(0, 0)), inner->size()));
    };
    // Layout may settle over several turns of the event loop, so the check is retried, and on
    // failure the message gives both widths.
    QTRY_VERIFY2(
        card->isVisible() && within(card, list.viewport()),
        qPrintable(
            QStringLiteral("card %1 px wide in a list of %2 px").arg(card->width()).arg(list.viewport()->width())));
    QVERIFY(within(badge, card));
    QVERIFY(badge->width() >= badge->sizeHint().width());
    // Compares the name's right edge with the badge's left edge. Both are mapped to the card,
    // since each widget's own coordinates start at its own corner.
    QVERIFY(label->mapTo(card, QPoint(label->width(), 0)).x() <= badge->mapTo(card, QPoint(0, 0)).x());
    // A label narrower than its size hint has less room than its full text wants, which is what
    // being cut means here.
    QCOMPARE(label->width() < label->sizeHint().width(), cut);
    QCOMPARE(label->text(), name);
}

// Here the decimals depend on the unit, not on the size of the number: none for "o", one for "Ko"
// and "Mo", two for "Go".
void tst_MapZoneCard::formatBytes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0 o";
    QTest::newRow("1023") << qint64(1023) << "1023 o";
    QTest::newRow("1024") << qint64(1024) << "1.0 Ko";
    // 1048575 / 1024 is 1023.999. The unit is chosen before rounding, so this gives 1024.0 Ko and
    // not 1.0 Mo.
    QTest::newRow("1048575") << qint64(1048575) << "1024.0 Ko";
    QTest::newRow("1048576") << qint64(1048576) << "1.0 Mo";
    QTest::newRow("1073741824") << qint64(1073741824) << "1.00 Go";
    // "Go" is the largest unit, so 5 TiB is written as 5 x 1024 = 5120 of them.
    QTest::newRow("5 TiB") << qint64(5) * 1099511627776LL << "5120.00 Go";
}

// C-locale numbers whatever the system's; the unit is translated (English
// writes bytes "B").
void tst_MapZoneCard::formatBytes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(ByteSize::text(bytes), text);

    EnglishUnits english;
    QVERIFY(QCoreApplication::installTranslator(&english));
    const QString translated = ByteSize::text(bytes);
    QCoreApplication::removeTranslator(&english);
    // The whole text can be rewritten here, as the number contains no letter: "1.0 Ko" becomes
    // "1.0 KB".
    QCOMPARE(translated, QString(text).replace(QLatin1Char('o'), QLatin1Char('B')));
}

void tst_MapZoneCard::zoneTotalsFallBack_data()
{
    QTest::addColumn<QVariantMap>("zone");
    QTest::addColumn<qint64>("tiles");
    QTest::addColumn<qint64>("bytes");
    // The given totals, 9 and 130, differ on purpose from the sums of the parts, 7 and 120, so the
    // row shows that a total in the listing wins.
    QTest::newRow("totals given") << QVariantMap {{"tileCount", 5},      {"tileCountElevation", 2},
                                                  {"tileCountTotal", 9}, {"sizeBytes", 100},
                                                  {"sizeElevation", 20}, {"sizeBytesTotal", 130}}
                                  << qint64(9) << qint64(130);
    QTest::newRow("sums of the parts") << QVariantMap {{"tileCount", 5},
                                                       {"tileCountElevation", 2},
                                                       {"sizeBytes", 100},
                                                       {"sizeElevation", 20}}
                                       << qint64(7) << qint64(120);
    QTest::newRow("nothing but zeros") << QVariantMap {{"tileCountTotal", 0}} << qint64(0) << qint64(0);
    // Each size is already beyond a 32-bit int, and the sum is 6000000000: reading or adding them
    // as int would lose the value. The text form must convert as a number would.
    QTest::newRow("64-bit sizes as text") << QVariantMap {{"sizeBytes", "3000000000"}, {"sizeElevation", "3000000000"}}
                                          << qint64(0) << qint64(6000000000LL);
}

void tst_MapZoneCard::zoneTotalsFallBack()
{
    QFETCH(QVariantMap, zone);
    QFETCH(qint64, tiles);
    QFETCH(qint64, bytes);
    const ZoneCacheEntry entry = ZoneCacheEntry::fromView(zone);
    QCOMPARE(entry.tileCountTotal, tiles);
    QCOMPARE(entry.sizeBytesTotal, bytes);
}

// The size line follows the system locale: a French one shows its comma.
int main(int argc, char **argv)
{
    // Must run before Qt first looks up the system locale, which is why the test has its own
    // main(). LC_ALL overrides the other locale variables of the environment.
    qputenv("LC_ALL", "fr_FR.UTF-8");
    QApplication app(argc, argv);
    tst_MapZoneCard test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mapzonecard.moc"
