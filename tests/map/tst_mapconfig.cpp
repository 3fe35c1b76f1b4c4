// The map configuration page as the operator meets it, on a real window with
// the built tile plug-in, a local tile server and a store of two zones: the
// paged container, the cards grouped by zoom with their totals, a delete
// through the card menu, the catalogue editor and its renames, the zone
// tree, an export to an archive and its import (also onto a full disk and
// from hostile files), and the last map of each operator.
#include "tileserverpeer.h"

#include <accounts/useraccess.h>
#include <geokit/quick/quickmap.h>
#include <map/config/mapconfig.h>
#include <map/config/mapprompts.h>
#include <map/config/mapzonecard.h>
#include <map/configuration.h>
#include <map/offline/grabmapwidget.h>
#include <map/offline/mapgrabercontroller.h>
#include <map/osdoverlayconfiguration.h>
#include <map/tiles/tilepluginlibrary.h>

#include <testfiles.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <screenshotpath.h>

namespace {

const QSize screenSize(1366, 768);

struct Zone
{
    const char *id;
    // The operator's name; empty for a zone stored before names were kept.
    const char *name;
    int zoom;
    int minX, maxX, minY, maxY;
    qint64 tileCount;
    qint64 sizeBytes;
};

// Two zones over western Europe, at zoom 3 and 4, the second one named.
const Zone zones[] = {{"aaaa1111-zone-three", "", 3, 3, 4, 2, 3, 4, 40960},
                      {"bbbb2222-zone-four", "Zone Atlantique", 4, 7, 8, 5, 5, 2, 3000000}};

QJsonObject table(const QString &name, const QJsonArray &rows)
{
    return {{"name", name}, {"rows", rows}, {"count", rows.size()}};
}

QString text(QWidget *root, const char *label)
{
    return root->findChild<QLabel *>(QLatin1String(label))->text();
}

// Answers the page's file dialogs with ANSWER and keeps what was asked.
struct PromptAnswers
{
    QList<MapPrompts::Request> asked;
    QString answer;

    PromptAnswers()
    {
        MapPrompts::setHandler([this](const MapPrompts::Request &request, const MapPrompts::Answer &reply) {
            asked.append(request);
            reply({answer});
        });
    }
    ~PromptAnswers() { MapPrompts::setHandler({}); }
};

} // namespace

class tst_MapConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pagedContainer();
    void cardsByZoomWithTotals();
    void longZoneName();
    void cardMenuDeletesAZone();
    void catalogueRenames();
    void zoneTree();
    void exportAndImport();
    void exportOntoAFullDisk();
    void hostileArchives_data();
    void hostileArchives();
    void lastMapPerOperator();
    void osdOverlayPlaceholder();

private:
    void writeStore(const QList<Zone> &more = {});
    // Switches the plug-in's process-wide store away from the page's folder,
    // so that the next page reads its tables from the files again.
    void parkStore();
    // Brings it back, reading the fresh files.
    void unparkStore();
    void showPage(MapConfig &page);
    QListWidget *cards(MapConfig &page) { return page.findChild<QListWidget *>("listWidgetOffLineCardSection"); }
    // The list row of the card of zone ID, -1 when none.
    int cardRow(MapConfig &page, const QString &id);
    // Opens the card menu at ROW's card and clicks ENTRY; returns the entries seen.
    QStringList chooseFromCardMenu(MapConfig &page, int row, const QString &entry);
    void shoot(QWidget &w, const QString &name);
    static bool tilesShown(MapConfig &page);

    QString m_storageRoot;
    QTemporaryDir m_served;
    TileServerPeer m_server;
    QTemporaryDir m_parking;
    std::unique_ptr<QQmlEngine> m_parkingEngine;
    std::unique_ptr<QObject> m_parker;
    int m_parked = 0;
};

void tst_MapConfig::initTestCase()
{
    QCoreApplication::addLibraryPath(QStringLiteral(ORVANTA_BINARY_DIR "/plugins"));
    QCoreApplication::setOrganizationName("Talvek");
    QCoreApplication::setApplicationName("Orvanta");
    QVERIFY(writeTilePyramid(m_served.path(), 4, [](int z, int x, int y) {
        return QColor::fromHsv((z * 37 + x * 11 + y * 5) % 360, 60, 240);
    }));
    QVERIFY(m_server.start(m_served.path()));
    // The plug-in seeds its built-in catalogue once per process, and its
    // addresses replace stored ones: that happens aside, in a store of no
    // page, so that the pages find the local maps written here.
    QVERIFY(TilePluginLibrary::placeStore(m_parking.filePath("seeded")));
    m_storageRoot = MapGraberController().storageRoot();
}

// Every test starts from the same store: two maps, two zones of "standard".
void tst_MapConfig::init()
{
    UserAccess::instance()->logout();
    QSettings().clear();
    parkStore();
    writeStore();
    unparkStore();
}

void tst_MapConfig::parkStore()
{
    if (!m_parker) {
        m_parkingEngine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_parkingEngine.get());
        component.setData(
            "import QtQml\nimport Tessera 1.0\n"
            "QtObject { function park(path) { return Tessera.setStorageRoot(path) } }",
            QUrl());
        // Before the first page the plug-in is not loaded and holds no table.
        if (component.isError())
            return;
        m_parker.reset(component.create());
        QVERIFY(m_parker);
    }
    QVariant parked;
    const QString folder = m_parking.filePath(QString::number(++m_parked));
    QVERIFY(QMetaObject::invokeMethod(m_parker.get(), "park", Q_RETURN_ARG(QVariant, parked), Q_ARG(QVariant, folder)));
    QVERIFY(parked.toBool());
}

void tst_MapConfig::unparkStore()
{
    if (!m_parker)
        return;
    QVariant back;
    QVERIFY(QMetaObject::invokeMethod(m_parker.get(), "park", Q_RETURN_ARG(QVariant, back),
                                      Q_ARG(QVariant, m_storageRoot)));
    QVERIFY(back.toBool());
}

void tst_MapConfig::cleanup()
{
    MapPrompts::setHandler({});
}

void tst_MapConfig::writeStore(const QList<Zone> &more)
{
    QVERIFY(QDir(m_storageRoot).removeRecursively());
    QVERIFY(QDir().mkpath(m_storageRoot));
    const QString url = m_server.url("/tiles/{z}/{x}/{y}.png");
    const QJsonArray maps {QJsonObject {{"id", "standard"}, {"doc", QJsonObject {{"name", "standard"}, {"url", url}}}},
                           QJsonObject {{"id", "topo"}, {"doc", QJsonObject {{"name", "topo"}, {"url", url}}}}};
    QVERIFY(TestFiles::write(QDir(m_storageRoot).filePath("maps.json"), QJsonDocument(table("maps", maps)).toJson()));
    QJsonArray rows;
    QList<Zone> all(std::begin(zones), std::end(zones));
    all.append(more);
    for (const Zone &zone : std::as_const(all)) {
        QJsonObject doc {{"map", "standard"},           {"zoom", zone.zoom},           {"minX", zone.minX},
                         {"maxX", zone.maxX},           {"minY", zone.minY},           {"maxY", zone.maxY},
                         {"tileCount", zone.tileCount}, {"sizeBytes", zone.sizeBytes}, {"withElevation", false}};
        if (*zone.name)
            doc.insert("name", zone.name);
        rows.append(QJsonObject {{"id", zone.id}, {"doc", doc}});
    }
    QVERIFY(TestFiles::write(QDir(m_storageRoot).filePath("offline_zones.json"),
                             QJsonDocument(table("offline_zones", rows)).toJson()));
}

void tst_MapConfig::showPage(MapConfig &page)
{
    page.resize(screenSize);
    page.move(0, 0);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_COMPARE_WITH_TIMEOUT(page.grabMapWidget()->mapList(), QStringList({"standard", "topo"}), 30000);
}

int tst_MapConfig::cardRow(MapConfig &page, const QString &id)
{
    QListWidget *list = cards(page);
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString() == id)
            return row;
    }
    return -1;
}

QStringList tst_MapConfig::chooseFromCardMenu(MapConfig &page, int row, const QString &entry)
{
    QListWidget *list = cards(page);
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QStringList seen;
    bool clicked = false;
    auto *poll = new QTimer(this);
    poll->setInterval(20);
    connect(poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll->stop();
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            seen.append(action->text() + (action->isEnabled() ? "" : " (off)"));
            if (action->text() == entry && !clicked) {
                clicked = true;
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
            }
        }
        if (!clicked)
            menu->close();
    });
    poll->start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    delete poll;
    return seen;
}

// The map's tiles arrived: the grid's tiles are coloured, the empty map grey.
bool tst_MapConfig::tilesShown(MapConfig &page)
{
    const QImage image = page.grabMapWidget()->grab().toImage();
    int grey = 0;
    int samples = 0;
    for (int x = 40; x < 900; x += 80) {
        for (int y = 90; y < image.height(); y += 80) {
            ++samples;
            if (image.pixelColor(x, y).hsvSaturation() < 20)
                ++grey;
        }
    }
    return grey * 4 <= samples;
}

void tst_MapConfig::shoot(QWidget &w, const QString &name)
{
    QVERIFY(w.grab().save(screenshotPath(name)));
}

void tst_MapConfig::pagedContainer()
{
    Configuration configuration;
    configuration.resize(screenSize);
    configuration.show();
    QVERIFY(QTest::qWaitForWindowExposed(&configuration));
    auto *stack = configuration.findChild<QStackedWidget *>("stackedCentralWidget");
    auto *previous = configuration.findChild<QPushButton *>("pushButtonPrevious");
    auto *next = configuration.findChild<QPushButton *>("pushButtonNext");
    auto *icon = configuration.findChild<QLabel *>("labelIcon");
    const auto radios = [&configuration] { return configuration.findChildren<QRadioButton *>(); };
    QCOMPARE(stack->count(), 1);
    QVERIFY(qobject_cast<MapConfig *>(stack->currentWidget()));
    QCOMPARE(radios().size(), 1);
    QVERIFY(radios().at(0)->isChecked());
    QCOMPARE(text(&configuration, "labelDescription"), QString("Map Configuration"));
    QVERIFY(icon->pixmap().isNull());
    QVERIFY(radios().at(0)->icon().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(configuration.findChild<GrabMapWidget *>()->mapList().size() == 2, 30000);
    shoot(configuration, "mapconfig-0-container.png");

    // One page: both arrows leave it where it is.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(radios().at(0)->isChecked());

    // Two more pages: the arrows wrap around, the dots only show the page.
    QWidget second;
    QWidget third;
    configuration.addPage(nullptr, "none", QString());
    configuration.addPage(&second, "Second", ":/new_icons/Ressources/new_icons/forme.png");
    configuration.addPage(&third, "Third", QString());
    QCOMPARE(stack->count(), 3);
    QCOMPARE(radios().size(), 3);
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(stack->currentWidget(), &third);
    QCOMPARE(text(&configuration, "labelDescription"), QString("Third"));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 0);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(stack->currentWidget(), &second);
    QVERIFY(!icon->pixmap().isNull());
    QVERIFY(!radios().at(1)->icon().isNull());
    // A click on a dot reaches the page beneath it, not the dot.
    QRadioButton *dot = radios().at(2);
    QTRY_VERIFY(dot->isVisible());
    QVERIFY(configuration.childAt(dot->mapTo(&configuration, dot->rect().center())) != dot);
    QCOMPARE(dot->focusPolicy(), Qt::NoFocus);

    // A language change keeps the page's own title, translated anew.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&configuration, &change);
    QCOMPARE(text(&configuration, "labelDescription"), QString("Second"));
    struct German : QTranslator
    {
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            return qstrcmp(context, "Configuration") == 0 && qstrcmp(source, "Second") == 0 ? QStringLiteral("Zweite")
                                                                                            : QString();
        }
        bool isEmpty() const override { return false; }
    } german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    QTRY_COMPARE(text(&configuration, "labelDescription"), QString("Zweite"));
    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(text(&configuration, "labelDescription"), QString("Second"));
    second.setParent(nullptr);
    third.setParent(nullptr);
}

void tst_MapConfig::cardsByZoomWithTotals()
{
    MapConfig page;
    showPage(page);
    QListWidget *list = cards(page);
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 4, 30000);
    QCOMPARE(page.findChild<QComboBox *>("comboBoxMap")->currentText(), QString("standard"));

    // A header row per zoom, not selectable, then its cards.
    QCOMPARE(list->item(0)->text(), QString("Zoom 3  ·  1 zone(s)  ·  40.0 Ko"));
    QCOMPARE(list->item(0)->flags(), Qt::NoItemFlags);
    // The imported zone counts the tiles the archive brought.
    QVERIFY2(list->item(2)->text().startsWith("Zoom 4  ·  1 zone(s)  ·  "), qPrintable(list->item(2)->text()));
    auto *card = qobject_cast<MapZoneCard *>(list->itemWidget(list->item(3)));
    QVERIFY(card);
    // The operator's name; a zone stored without one keeps its map's.
    QCOMPARE(card->name(), QString("Zone Atlantique"));
    QCOMPARE(qobject_cast<MapZoneCard *>(list->itemWidget(list->item(1)))->name(), QString("STANDARD"));
    QCOMPARE(card->metaText(), QString("X 7-8  ·  Y 5-5  ·  Zoom 4"));
    QCOMPARE(card->tileCount(), 2);
    QCOMPARE(card->size(), 3000000);
    QCOMPARE(list->item(3)->data(Qt::UserRole).toString(), QString(zones[1].id));
    QCOMPARE(list->item(3)->data(Qt::UserRole + 1).toInt(), 4);
    QCOMPARE(text(&page, "labelZonesTitle"), QString("Zones offline (2) - 6 tuiles - 2.9 Mo"));

    // A click on a group row selects nothing; the selection of a card
    // reaches the map and the card.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    QVERIFY(list->selectedItems().isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
    QCOMPARE(page.grabMapWidget()->selectedOfflineZoneIds(), QVariantList({zones[0].id}));
    QVERIFY(qobject_cast<MapZoneCard *>(list->itemWidget(list->item(1)))->isSelected());
    const QPoint over = list->viewport()->mapTo(&page, list->visualItemRect(list->item(3)).center());
    QTest::mouseMove(page.windowHandle(), over - QPoint(4, 4));
    QTest::mouseMove(page.windowHandle(), over);
    QTRY_VERIFY(card->isHovered());
    QTRY_VERIFY_WITH_TIMEOUT(tilesShown(page), 30000);
    shoot(page, "mapconfig-1-zones.png");

    // Another map has no zones.
    page.findChild<QComboBox *>("comboBoxMap")->setCurrentText("topo");
    QCOMPARE(page.grabMapWidget()->currentMap(), QString("topo"));
    QTRY_COMPARE(list->count(), 0);
    QCOMPARE(text(&page, "labelZonesTitle"), QString("Zones offline (0) - 0 tuiles - 0 o"));
}

// A name longer than the card: the card shows its first 30 characters, cut
// short where the card ends, keeps its zoom badge whole inside the list, and
// gives the whole name in its tool-tip, markup and all as text.
void tst_MapConfig::longZoneName()
{
    const Zone named {"cccc3333-zone-long",
                      "Zone <b>Atlantique</b> Nord-Ouest & <img src=x> Golfe de Gascogne",
                      4,
                      1,
                      2,
                      1,
                      2,
                      3,
                      4096};
    parkStore();
    writeStore({named});
    unparkStore();
    MapConfig page;
    showPage(page);
    QListWidget *list = cards(page);
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 5, 30000);
    auto *card = qobject_cast<MapZoneCard *>(list->itemWidget(list->item(cardRow(page, named.id))));
    QVERIFY(card);
    QCOMPARE(card->name(), QString(named.name).left(30));
    QTextDocument tip;
    tip.setHtml(card->toolTip());
    QCOMPARE(tip.toPlainText(), QString(named.name));
    // A name without markup is its tool-tip as it is.
    QCOMPARE(list->itemWidget(list->item(cardRow(page, zones[1].id)))->toolTip(), QString(zones[1].name));
    auto *badge = card->findChild<QLabel *>("badgeMapId");
    const auto inViewport = [list](QWidget *widget) {
        return list->viewport()->rect().contains(QRect(widget->mapTo(list->viewport(), QPoint(0, 0)), widget->size()));
    };
    QTRY_VERIFY(card->isVisible() && inViewport(badge));
    QCOMPARE(badge->text(), QString("Zoom 4"));
    QVERIFY(badge->width() >= badge->sizeHint().width());
    auto *title = card->findChild<QLabel *>("labelValueName");
    QVERIFY(title->width() < title->sizeHint().width());
    shoot(page, "mapconfig-long-zone-name.png");
}

void tst_MapConfig::cardMenuDeletesAZone()
{
    MapConfig page;
    showPage(page);
    QListWidget *list = cards(page);
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 4, 30000);
    list->item(1)->setSelected(true);

    // The unselected card under the mouse becomes the selection alone.
    const int row = cardRow(page, zones[1].id);
    const QStringList entries = chooseFromCardMenu(page, row, "Supprimer la selection");
    QCOMPARE(entries, QStringList({"Supprimer la selection", "Exporter en .pirrak", "Importer un .pirrak",
                                   "Supprimer toutes les zones z4"}));
    QTRY_COMPARE(page.grabMapWidget()->offlineZones().size(), 1);
    QTRY_COMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->data(Qt::UserRole).toString(), QString(zones[0].id));
    QCOMPARE(text(&page, "labelZonesTitle"), QString("Zones offline (1) - 4 tuiles - 40.0 Ko"));

    // On a group row the menu offers that group's zoom.
    QVERIFY(chooseFromCardMenu(page, 0, QString()).contains("Supprimer toutes les zones z3"));
    QCOMPARE(page.grabMapWidget()->offlineZones().size(), 1);

    // The zoom entry removes every zone of that zoom on the map.
    chooseFromCardMenu(page, 1, "Supprimer toutes les zones z3");
    QTRY_VERIFY(page.grabMapWidget()->offlineZones().isEmpty());
    QTRY_COMPARE(list->count(), 0);
}

void tst_MapConfig::catalogueRenames()
{
    MapConfig page;
    showPage(page);
    page.findChild<QToolButton *>("toolButtonMapConfig")->click();
    auto *catalog = page.findChild<QWidget *>("mapConfiguration");
    QVERIFY(catalog->isVisible());
    QVERIFY(!page.findChild<QWidget *>("mapSideOverlay")->isVisible());
    auto *table = catalog->findChild<QTableWidget *>("tableWidgetMaps");
    auto *name = catalog->findChild<QLineEdit *>("lineEditMapName");
    auto *url = catalog->findChild<QLineEdit *>("lineEditMapUrl");
    auto *save = catalog->findChild<QPushButton *>("pushButtonMapSave");
    const auto names = [table] {
        QStringList list;
        for (int row = 0; row < table->rowCount(); ++row)
            list.append(table->item(row, 0)->text());
        return list;
    };
    QCOMPARE(names(), QStringList({"standard", "topo"}));
    shoot(page, "mapconfig-2-catalogue.png");

    // Select, rename with upper case: stored lower case, the old one gone.
    table->selectRow(1);
    QCOMPARE(name->text(), QString("topo"));
    name->setText("  Relief ");
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(names(), QStringList({"relief", "standard"}));
    QCOMPARE(table->currentRow(), 0);
    // The map selector offers the renamed map at once, and no longer the old
    // name.
    auto *selector = page.findChild<QComboBox *>("comboBoxMap");
    const auto offered = [&page, selector] {
        QStringList maps;
        for (int i = 0; i < selector->count(); ++i)
            maps.append(selector->itemText(i));
        return maps == page.grabMapWidget()->mapList() ? maps : QStringList();
    };
    QTRY_VERIFY(offered().contains("relief"));
    QVERIFY(!offered().contains("topo"));

    // A rename whose save fails keeps the map it started from.
    name->setText("broken");
    url->setText("file:///etc/passwd");
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(names(), QStringList({"relief", "standard"}));

    // "Nouveau" then a save adds a map and removes none.
    QTest::mouseClick(catalog->findChild<QPushButton *>("pushButtonMapNew"), Qt::LeftButton);
    QVERIFY(name->text().isEmpty() && url->text().isEmpty());
    QVERIFY(table->selectedItems().isEmpty());
    name->setText("Ortho");
    url->setText(m_server.url("/tiles/{z}/{x}/{y}.png"));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(names(), QStringList({"ortho", "relief", "standard"}));
    // The new map can be chosen at once, and the map shows it.
    QTRY_VERIFY(offered().contains("ortho"));
    selector->setCurrentIndex(selector->findText("ortho"));
    QCOMPARE(page.grabMapWidget()->currentMap(), QString("ortho"));
    auto *map = page.grabMapWidget()->view()->rootObject()->findChild<geokit::QuickMap *>();
    QVERIFY(map);
    QTRY_COMPARE(map->activeMapType().name(), QString("ortho"));

    QTest::mouseClick(catalog->findChild<QPushButton *>("pushButtonMapRemove"), Qt::LeftButton);
    QCOMPARE(names(), QStringList({"relief", "standard"}));
    QVERIFY(name->text().isEmpty());

    // Back to the map with its panel.
    QTest::mouseClick(catalog->findChild<QToolButton *>("toolButtonPrevions"), Qt::LeftButton);
    QVERIFY(page.grabMapWidget()->isVisible());
    QVERIFY(page.findChild<QWidget *>("mapSideOverlay")->isVisible());
}

void tst_MapConfig::zoneTree()
{
    MapConfig page;
    showPage(page);
    QTRY_COMPARE_WITH_TIMEOUT(cards(page)->count(), 4, 30000);
    page.findChild<QToolButton *>("toolButtonMapConfig")->click();
    auto *tree = page.findChild<QTreeWidget *>("treeWidgetOfflineZones");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *map = tree->topLevelItem(0);
    QCOMPARE(map->text(0), QString("STANDARD"));
    QVERIFY(map->font(0).bold());
    QCOMPARE(map->text(2), QString("6"));
    QCOMPARE(map->text(3), QString("2.9 Mo"));
    QCOMPARE(map->childCount(), 2);
    QCOMPARE(map->child(0)->text(0), QString("Zone aaaa1111"));
    QCOMPARE(map->child(1)->text(0), QString("Zone Atlantique"));
    QCOMPARE(map->child(1)->text(1), QString("4"));
    shoot(page, "mapconfig-3-tree.png");

    // The map row and one of its zones export that zone once.
    PromptAnswers prompts;
    QTemporaryDir dir;
    prompts.answer = dir.filePath("tree.pirrak");
    map->setSelected(true);
    map->child(0)->setSelected(true);
    QTest::mouseClick(page.findChild<QPushButton *>("pushButtonZonesExport"), Qt::LeftButton);
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.at(0).kind, MapPrompts::Kind::SaveFile);
    QCOMPARE(prompts.asked.at(0).title, QString("Exporter zones en .pirrak"));
    QCOMPARE(prompts.asked.at(0).path, QDir::home().filePath("zones.pirrak"));
    QCOMPARE(prompts.asked.at(0).filter, QString("Fichier Pirrak (*.pirrak)"));
    QVERIFY(QFile::exists(prompts.answer));

    // The tree's delete removes the selected zone; the cards follow.
    tree->clearSelection();
    tree->topLevelItem(0)->child(1)->setSelected(true);
    QTest::mouseClick(page.findChild<QPushButton *>("pushButtonZonesDelete"), Qt::LeftButton);
    QTRY_COMPARE(page.grabMapWidget()->offlineZones().size(), 1);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 1);
    QTRY_COMPARE(cards(page)->count(), 2);

    // The archive brings both zones back, once each.
    prompts.answer = dir.filePath("tree.pirrak");
    QTest::mouseClick(page.findChild<QToolButton *>("toolButtonPrevions"), Qt::LeftButton);
    QTest::mouseClick(page.findChild<QPushButton *>("pushButtonImportPirrak"), Qt::LeftButton);
    QTRY_COMPARE(page.grabMapWidget()->offlineZones().size(), 3);
}

void tst_MapConfig::exportAndImport()
{
    MapConfig page;
    showPage(page);
    QListWidget *list = cards(page);
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 4, 30000);
    PromptAnswers prompts;
    QTemporaryDir dir;
    prompts.answer = dir.filePath("zone4.pirrak");

    chooseFromCardMenu(page, cardRow(page, zones[1].id), "Exporter en .pirrak");
    QCOMPARE(prompts.asked.size(), 1);
    QVERIFY(QFileInfo(prompts.answer).size() > 0);

    chooseFromCardMenu(page, cardRow(page, zones[1].id), "Supprimer la selection");
    QTRY_COMPARE(list->count(), 2);

    QTest::mouseClick(page.findChild<QPushButton *>("pushButtonImportPirrak"), Qt::LeftButton);
    QCOMPARE(prompts.asked.size(), 2);
    QCOMPARE(prompts.asked.at(1).kind, MapPrompts::Kind::OpenFile);
    QCOMPARE(prompts.asked.at(1).title, QString("Importer des zones .pirrak"));
    QTRY_COMPARE(list->count(), 4);
    // The imported zone counts the tiles the archive brought, and keeps the
    // operator's name.
    QVERIFY2(list->item(2)->text().startsWith("Zoom 4  ·  1 zone(s)  ·  "), qPrintable(list->item(2)->text()));
    QCOMPARE(qobject_cast<MapZoneCard *>(list->itemWidget(list->item(3)))->name(), QString("Zone Atlantique"));
    QVERIFY(page.findChild<QLabel *>("downloadToastLabel")->isHidden());

    // A cancelled dialog does nothing.
    prompts.answer.clear();
    QTest::mouseClick(page.findChild<QPushButton *>("pushButtonImportPirrak"), Qt::LeftButton);
    QCOMPARE(list->count(), 4);
}

// A small filesystem that the archive cannot fit in: no file is left behind
// and the operator reads that the export failed.
void tst_MapConfig::exportOntoAFullDisk()
{
    QTemporaryDir mountPoint;
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", mountPoint.path()});
    if (!mount.waitForFinished() || mount.exitCode() != 0)
        QSKIP("no tmpfs can be mounted here");
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {mountPoint.path()}); });
    QVERIFY(TestFiles::write(mountPoint.filePath("filler"), QByteArray(12 * 1024, 'x')));

    MapConfig page;
    showPage(page);
    QTRY_COMPARE_WITH_TIMEOUT(cards(page)->count(), 4, 30000);
    PromptAnswers prompts;
    prompts.answer = mountPoint.filePath("zones.pirrak");
    cards(page)->selectAll();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*exportOfflineZones failed.*"));
    chooseFromCardMenu(page, cardRow(page, zones[1].id), "Exporter en .pirrak");
    QCOMPARE(QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"filler"}));
    auto *toast = page.findChild<QLabel *>("downloadToastLabel");
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->text(), QString("Échec de l'export .pirrak"));
    QVERIFY(page.rect().contains(toast->geometry()));
    shoot(page, "mapconfig-4-export-failed.png");
    QTRY_VERIFY_WITH_TIMEOUT(toast->isHidden(), 10000);
}

void tst_MapConfig::hostileArchives_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray(4096, '\xa5');
    QTest::newRow("json instead") << QByteArray("{\"zones\": [{\"id\": \"../../../etc\"}]}");
    QTest::newRow("truncated archive") << QByteArray("truncate");
}

void tst_MapConfig::hostileArchives()
{
    QFETCH(QByteArray, bytes);
    MapConfig page;
    showPage(page);
    QTRY_COMPARE_WITH_TIMEOUT(cards(page)->count(), 4, 30000);
    QTemporaryDir dir;
    PromptAnswers prompts;
    if (bytes == "truncate") {
        prompts.answer = dir.filePath("whole.pirrak");
        cards(page)->selectAll();
        chooseFromCardMenu(page, cardRow(page, zones[0].id), "Exporter en .pirrak");
        const QByteArray whole = TestFiles::read(prompts.answer);
        QVERIFY(whole.size() > 64);
        bytes = whole.left(whole.size() * 2 / 3);
    }
    prompts.answer = dir.filePath("hostile.pirrak");
    QVERIFY(TestFiles::write(prompts.answer, bytes));
    const QByteArray zonesBefore = TestFiles::read(QDir(m_storageRoot).filePath("offline_zones.json"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*importOfflineZones.*"));
    QTest::mouseClick(page.findChild<QPushButton *>("pushButtonImportPirrak"), Qt::LeftButton);
    QCOMPARE(page.grabMapWidget()->offlineZones().size(), 2);
    QCOMPARE(cards(page)->count(), 4);
    QCOMPARE(page.findChild<QLabel *>("downloadToastLabel")->text(), QString("Aucune zone importée"));
    QCOMPARE(TestFiles::read(QDir(m_storageRoot).filePath("offline_zones.json")), zonesBefore);
}

void tst_MapConfig::lastMapPerOperator()
{
    const QString settingsFile = QSettings().fileName();
    {
        // Nobody logged in: nothing remembered.
        MapConfig page;
        showPage(page);
        page.findChild<QComboBox *>("comboBoxMap")->setCurrentText("topo");
        QVERIFY(QSettings().childGroups().isEmpty());
    }

    User ann;
    ann.pseudo = " Ann ";
    UserAccess::instance()->login(ann);
    {
        MapConfig page;
        showPage(page);
        QCOMPARE(page.grabMapWidget()->currentMap(), QString("standard"));
        page.findChild<QComboBox *>("comboBoxMap")->setCurrentText("topo");
    }
    QSettings().sync();
    QCOMPARE(QSettings(settingsFile, QSettings::IniFormat).value("maps/last/ann").toString(), QString("topo"));
    {
        MapConfig page;
        showPage(page);
        QTRY_COMPARE(page.grabMapWidget()->currentMap(), QString("topo"));
        QCOMPARE(page.findChild<QComboBox *>("comboBoxMap")->currentText(), QString("topo"));
        QTRY_COMPARE(cards(page)->count(), 0);

        // Another operator logging in finds his own map.
        User bob;
        bob.pseudo = "bob";
        QSettings().setValue("maps/last/bob", "standard");
        UserAccess::instance()->login(bob);
        QTRY_COMPARE(page.grabMapWidget()->currentMap(), QString("standard"));
        QTRY_COMPARE(cards(page)->count(), 4);
    }
    QCOMPARE(QSettings().value("maps/last/ann").toString(), QString("topo"));
}

void tst_MapConfig::osdOverlayPlaceholder()
{
    OsdOverlayConfiguration page;
    page.resize(screenSize);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QList<QLabel *> labels = page.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(), QStringLiteral("Chargement de l'éditeur…"));
    // The text stays in the middle of the page, under an empty bar.
    const QRect shown(labels.first()->mapTo(&page, QPoint(0, 0)), labels.first()->size());
    QVERIFY(qAbs(shown.center().x() - page.width() / 2) <= 2);
    QVERIFY(qAbs(shown.center().y() - page.height() / 2) <= 30);
    page.onDesignerInitialized();
    QCOMPARE(page.findChildren<QLabel *>().size(), 1);
}

QTEST_MAIN(tst_MapConfig)
#include "tst_mapconfig.moc"
