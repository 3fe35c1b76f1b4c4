/*
 * Builds a page with the map catalogue and its editor on the left and the offline zones on the
 * right, both read from the grab map widget. Selecting a catalogue row loads it into the editor,
 * and m_editingMapName remembers its lower-case key, which decides whether saving adds, overwrites
 * or renames. While the catalogue is being changed, m_changingCatalogue holds back the table
 * refresh, and mapCatalogChanged is emitted once the change is done. Zones are shown as a tree
 * under their map, and the selection there is turned into zone ids to export or delete.
 */
#include "mapcatalogpage.h"

#include "mapconfig.h"

#include <map/bytesize.h>
#include <map/maplog.h>
#include <map/offline/grabmapwidget.h>
#include <support/sharedicons.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSet>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

// Colours from the palette, which the program's theme sets: the page reads
// as well in the light theme as in the dark one.
const char *const pageStyle =
    "#mapConfiguration { background-color: palette(window); }"
    "#mapConfiguration QLabel { color: palette(window-text); }"
    "#labelMapCatalog, #labelOfflineZones { color: palette(highlight); font-weight: 700; letter-spacing: 1px;"
    " font-size: 12px; }"
    "#mapConfiguration QTableWidget, #mapConfiguration QTreeWidget { background: palette(base);"
    " alternate-background-color: palette(alternate-base);"
    " border: 1px solid palette(mid); border-radius: 12px; color: palette(text); gridline-color: palette(mid);"
    " selection-background-color: palette(highlight); selection-color: palette(highlighted-text); }"
    "#mapConfiguration QTableWidget::item, #mapConfiguration QTreeWidget::item { padding: 6px;"
    " border-radius: 6px; }"
    "#mapConfiguration QTableWidget::item:selected, #mapConfiguration QTreeWidget::item:selected"
    " { background: palette(highlight); color: palette(highlighted-text); }"
    "#mapConfiguration QHeaderView::section { background: palette(window); color: palette(window-text);"
    " border: 1px solid palette(mid); padding: 6px 8px; }"
    "#mapConfiguration QLineEdit { background: palette(base); border: 1px solid palette(mid);"
    " border-radius: 10px; color: palette(text); padding: 6px 8px; }"
    "#mapConfiguration QLineEdit:focus { border-color: palette(highlight); }"
    "#mapConfiguration QPushButton { background: palette(base); border: 1px solid palette(mid);"
    " border-radius: 10px; color: palette(text); padding: 6px 14px; }"
    "#mapConfiguration QPushButton:hover { border-color: palette(highlight); }"
    "#mapConfiguration QPushButton:pressed { background: palette(alternate-base); border-color: palette(highlight); }"
    "#mapConfiguration QSplitter::handle { background: palette(mid); }";

// The object name is what style sheet rules and findChild() go by.
QPushButton *namedButton(const char *name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

MapCatalogPage::MapCatalogPage(GrabMapWidget *map, QWidget *parent)
    : QWidget(parent)
    , m_map(map)
{
    // The order matters: the two later calls use the widgets that buildForm() creates. The table
    // and the tree stay empty until their refresh methods are called.
    buildForm();
    retranslateUi();
    setupConfigurationPage();
}

void MapCatalogPage::buildForm()
{
    // Every rule in pageStyle starts from this name or from a label's own name, so renaming the
    // page would lose most of its look.
    setObjectName(QStringLiteral("mapConfiguration"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(pageStyle));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_3"));

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("widgetHeaderConfig"));
    header->setFixedHeight(50);
    header->setAttribute(Qt::WA_StyledBackground);
    // The style is built from the object name, so the name must be set before this line.
    header->setStyleSheet(MapConfig::headerBarStyle(header->objectName()));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    headerLayout->setContentsMargins(0, 0, 0, 0);
    m_toolButtonPrevions = new QToolButton(header);
    m_toolButtonPrevions->setObjectName(QStringLiteral("toolButtonPrevions"));
    m_toolButtonPrevions->setFixedSize(50, 50);
    m_toolButtonPrevions->setIcon(QIcon(SharedIcons::path(QLatin1String("chevron-gauche.png"))));
    m_toolButtonPrevions->setIconSize(QSize(30, 30));
    headerLayout->addWidget(m_toolButtonPrevions);
    headerLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(header, 0, 0);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitterMapConfig"));
    splitter->setHandleWidth(6);
    grid->addWidget(splitter, 1, 0);

    auto *catalog = new QWidget(splitter);
    catalog->setObjectName(QStringLiteral("widgetMapCatalog"));
    auto *catalogLayout = new QVBoxLayout(catalog);
    catalogLayout->setObjectName(QStringLiteral("verticalLayoutMapCatalog"));
    catalogLayout->setSpacing(10);
    catalogLayout->setContentsMargins(16, 16, 16, 16);
    m_labelMapCatalog = namedLabel("labelMapCatalog", catalog);
    m_tableWidgetMaps = new QTableWidget(0, 2, catalog);
    m_tableWidgetMaps->setObjectName(QStringLiteral("tableWidgetMaps"));
    auto *editor = new QWidget(catalog);
    editor->setObjectName(QStringLiteral("widgetMapEditor"));
    auto *form = new QFormLayout(editor);
    form->setObjectName(QStringLiteral("formLayoutMapEditor"));
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    m_labelMapName = namedLabel("labelMapName", editor);
    m_lineEditMapName = new QLineEdit(editor);
    m_lineEditMapName->setObjectName(QStringLiteral("lineEditMapName"));
    m_labelMapUrl = namedLabel("labelMapUrl", editor);
    m_lineEditMapUrl = new QLineEdit(editor);
    m_lineEditMapUrl->setObjectName(QStringLiteral("lineEditMapUrl"));
    form->addRow(m_labelMapName, m_lineEditMapName);
    form->addRow(m_labelMapUrl, m_lineEditMapUrl);
    // Made without a parent; addLayout() below hands it to the catalogue's layout, while the
    // buttons belong to the pane itself.
    auto *mapButtons = new QHBoxLayout;
    mapButtons->setObjectName(QStringLiteral("horizontalLayoutMapButtons"));
    m_pushButtonMapNew = namedButton("pushButtonMapNew", catalog);
    m_pushButtonMapSave = namedButton("pushButtonMapSave", catalog);
    m_pushButtonMapRemove = namedButton("pushButtonMapRemove", catalog);
    mapButtons->addWidget(m_pushButtonMapNew);
    mapButtons->addWidget(m_pushButtonMapSave);
    mapButtons->addWidget(m_pushButtonMapRemove);
    catalogLayout->addWidget(m_labelMapCatalog);
    catalogLayout->addWidget(m_tableWidgetMaps);
    catalogLayout->addWidget(editor);
    catalogLayout->addLayout(mapButtons);

    auto *zones = new QWidget(splitter);
    zones->setObjectName(QStringLiteral("widgetOfflineZonesManager"));
    auto *zonesLayout = new QVBoxLayout(zones);
    zonesLayout->setObjectName(QStringLiteral("verticalLayoutOfflineZones"));
    zonesLayout->setContentsMargins(16, 16, 16, 16);
    m_labelOfflineZones = namedLabel("labelOfflineZones", zones);
    m_treeWidgetOfflineZones = new QTreeWidget(zones);
    m_treeWidgetOfflineZones->setObjectName(QStringLiteral("treeWidgetOfflineZones"));
    // The count must match the header labels in retranslateUi() and the column numbers used in
    // refreshOfflineZonesTree().
    m_treeWidgetOfflineZones->setColumnCount(4);
    auto *zoneButtons = new QHBoxLayout;
    zoneButtons->setObjectName(QStringLiteral("horizontalLayoutZoneButtons"));
    m_pushButtonZonesRefresh = namedButton("pushButtonZonesRefresh", zones);
    m_pushButtonZonesExport = namedButton("pushButtonZonesExport", zones);
    m_pushButtonZonesDelete = namedButton("pushButtonZonesDelete", zones);
    zoneButtons->addWidget(m_pushButtonZonesRefresh);
    zoneButtons->addWidget(m_pushButtonZonesExport);
    zoneButtons->addWidget(m_pushButtonZonesDelete);
    zonesLayout->addWidget(m_labelOfflineZones);
    zonesLayout->addWidget(m_treeWidgetOfflineZones);
    zonesLayout->addLayout(zoneButtons);

    // Both panes already joined the splitter through their parent; adding them again moves each to
    // the end in turn, which fixes the catalogue on the left and the zones on the right.
    splitter->addWidget(catalog);
    splitter->addWidget(zones);
}

// Sets texts only and creates no widget, so it can be called again after a change of language
// without losing what the page shows.
void MapCatalogPage::retranslateUi()
{
    m_toolButtonPrevions->setText(tr("..."));
    m_labelMapCatalog->setText(tr("Cartes (Map)"));
    m_tableWidgetMaps->setHorizontalHeaderLabels({tr("Nom"), tr("Lien URL")});
    m_labelMapName->setText(tr("Nom"));
    m_labelMapUrl->setText(tr("URL"));
    m_pushButtonMapNew->setText(tr("Nouveau"));
    m_pushButtonMapSave->setText(tr("Ajouter / Mettre à jour"));
    m_pushButtonMapRemove->setText(tr("Supprimer"));
    m_labelOfflineZones->setText(tr("Zones hors-ligne"));
    m_treeWidgetOfflineZones->setHeaderLabels({tr("Carte / Zone"), tr("Zoom"), tr("Tuiles"), tr("Taille")});
    m_pushButtonZonesRefresh->setText(tr("Rafraîchir"));
    m_pushButtonZonesExport->setText(tr("Exporter"));
    m_pushButtonZonesDelete->setText(tr("Supprimer"));
}

void MapCatalogPage::setupConfigurationPage()
{
    QTableWidget *table = m_tableWidgetMaps;
    // One whole row at a time and no editing in place: loadMapIntoEditor() reads a single row, and
    // changes go through the editor, which saves them.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    QTreeWidget *tree = m_treeWidgetOfflineZones;
    // Several zones and whole maps can be picked together; treeSelectionIds() sorts out the
    // overlaps.
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setRootIsDecorated(true);
    tree->setUniformRowHeights(true);
    tree->setAlternatingRowColors(true);
    // The name column takes the spare width, so the size column must not stretch as well.
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column <= 3; ++column)
        tree->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);

    // This signal also fires when code changes the selection, so a refresh that selects a row
    // loads the editor too.
    connect(table, &QTableWidget::itemSelectionChanged, this, &MapCatalogPage::loadMapIntoEditor);
    connect(m_pushButtonMapNew, &QPushButton::clicked, this, &MapCatalogPage::clearMapEditor);
    connect(m_pushButtonMapSave, &QPushButton::clicked, this, &MapCatalogPage::saveEditedMap);
    connect(m_pushButtonMapRemove, &QPushButton::clicked, this, &MapCatalogPage::removeEditedMap);
    connect(m_pushButtonZonesRefresh, &QPushButton::clicked, this, [this] {
        refreshMapCatalogTable();
        refreshOfflineZonesTree();
    });
    connect(m_pushButtonZonesExport, &QPushButton::clicked, this, &MapCatalogPage::exportTreeSelection);
    connect(m_pushButtonZonesDelete, &QPushButton::clicked, this, &MapCatalogPage::deleteTreeSelection);
}

// Rebuilds the table from the map's catalogue, sorted by name, and selects the row of the map
// being edited again if it is still there.
void MapCatalogPage::refreshMapCatalogTable()
{
    // A change to the catalogue reaches the map types at once, and through
    // them this table, before the editor has finished it: the table follows
    // once the change is whole, never a half-made one it would load into the
    // editor.
    if (m_changingCatalogue)
        return;
    QList<QPair<QString, QString>> rows;
    const QVariantList catalog = m_map->mapCatalog();
    for (const QVariant &element : catalog) {
        const QVariantMap definition = element.toMap();
        const QString name = definition.value(QStringLiteral("name")).toString().trimmed();
        const QString url = definition.value(QStringLiteral("url")).toString().trimmed();
        // A definition lacking its name or its URL gets no row.
        if (!name.isEmpty() && !url.isEmpty())
            rows.append({name, url});
    }
    // Case is ignored, and names that differ only in case keep their catalogue order because the
    // sort is stable.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto &a, const auto &b) { return a.first.toLower() < b.first.toLower(); });

    QTableWidget *table = m_tableWidgetMaps;
    table->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        // The table owns its items and deletes the one a new item replaces.
        table->setItem(i, 0, new QTableWidgetItem(rows.at(i).first));
        table->setItem(i, 1, new QTableWidgetItem(rows.at(i).second));
    }
    // The remembered key is lower-case while the catalogue's name may not be, hence the comparison
    // without case. Selecting the row can load its stored values over what was typed in the
    // editor.
    if (!m_editingMapName.isEmpty()) {
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).first.compare(m_editingMapName, Qt::CaseInsensitive) == 0) {
                table->setCurrentCell(i, 0);
                break;
            }
        }
    }
    if (rows.isEmpty())
        table->clearSelection();
}

void MapCatalogPage::loadMapIntoEditor()
{
    const QList<QTableWidgetItem *> selected = m_tableWidgetMaps->selectedItems();
    // Losing the selection leaves the editor and the remembered key as they are; clearMapEditor()
    // is what empties them.
    if (selected.isEmpty())
        return;
    const int row = selected.constFirst()->row();
    const QTableWidgetItem *name = m_tableWidgetMaps->item(row, 0);
    const QTableWidgetItem *url = m_tableWidgetMaps->item(row, 1);
    if (!name || !url)
        return;
    m_lineEditMapName->setText(name->text().trimmed());
    m_lineEditMapUrl->setText(url->text().trimmed());
    // The key has the form saveEditedMap() gives a name, so "Relief" loaded and saved unchanged
    // compares equal as "relief" and is not taken for a rename.
    m_editingMapName = name->text().trimmed().toLower();
}

void MapCatalogPage::clearMapEditor()
{
    // Without a remembered key the next save removes nothing and simply stores the name typed.
    m_editingMapName.clear();
    m_tableWidgetMaps->clearSelection();
    m_lineEditMapName->clear();
    m_lineEditMapUrl->clear();
    m_lineEditMapName->setFocus();
}

// A rename saves the new definition first and removes the old one only once
// that is stored: a failed save never loses the map.
void MapCatalogPage::saveEditedMap()
{
    // Surrounding spaces do not count, and an empty field makes the save do nothing at all.
    const QString name = m_lineEditMapName->text().trimmed();
    const QString url = m_lineEditMapUrl->text().trimmed();
    if (name.isEmpty() || url.isEmpty())
        return;
    const QString key = name.toLower();
    {
        // Confined to this block so that the flag is back to its former value, on the failure
        // return too, before the signal below lets listeners refresh the table.
        const QScopedValueRollback<bool> changing(m_changingCatalogue, true);
        if (!m_map->saveMapDefinition(key, url)) {
            qCWarning(lcMap) << "[MapConfig] saveEditedMap failed name=" << key;
            return;
        }
        // With "relief" loaded and "Terrain" typed, "terrain" has just been stored and "relief"
        // goes now. An unchanged key was only overwritten and must not be removed. If the removal
        // fails, both definitions remain and the save still counts as done.
        if (!m_editingMapName.isEmpty() && m_editingMapName != key && !m_map->removeMapDefinition(m_editingMapName))
            qCWarning(lcMap) << "[MapConfig] saveEditedMap kept the former name=" << m_editingMapName;
    }
    // Set before the signal, so a refresh it causes looks for the new name and selects that row.
    m_editingMapName = key;
    Q_EMIT mapCatalogChanged();
}

void MapCatalogPage::removeEditedMap()
{
    // The map loaded from the table wins over the text in the field, so a name typed but not yet
    // saved does not change which map is removed. The field counts only when no map is loaded.
    const QString name = m_editingMapName.isEmpty() ? m_lineEditMapName->text().trimmed().toLower() : m_editingMapName;
    if (name.isEmpty())
        return;
    {
        const QScopedValueRollback<bool> changing(m_changingCatalogue, true);
        // When the removal fails, the editor keeps its contents and no change is announced.
        if (!m_map->removeMapDefinition(name))
            return;
    }
    // Forgotten before the signal, or a refresh would go looking for the map just removed.
    m_editingMapName.clear();
    m_lineEditMapName->clear();
    m_lineEditMapUrl->clear();
    Q_EMIT mapCatalogChanged();
}

// Rebuilds the tree from the map's zones, with one bold row per map and its zones below. The old
// rows go first, and with them the selection and any folded groups.
void MapCatalogPage::refreshOfflineZonesTree()
{
    QTreeWidget *tree = m_treeWidgetOfflineZones;
    tree->clear();
    // An ordered map, so the groups come out sorted by their lower-case key whatever the order of
    // the zones.
    std::map<QString, QList<QVariantMap>> groups;
    const QVariantList zones = m_map->offlineZones();
    for (const QVariant &element : zones) {
        const QVariantMap zone = element.toMap();
        const QString key = zone.value(QStringLiteral("map")).toString().trimmed().toLower();
        // A zone that names no map has no group to stand in and is left out.
        if (!key.isEmpty())
            groups[key].append(zone);
    }
    for (const auto &[key, members] : groups) {
        auto *mapRow = new QTreeWidgetItem(tree);
        mapRow->setText(0, key.toUpper());
        QFont bold = mapRow->font(0);
        bold.setBold(true);
        mapRow->setFont(0, bold);
        // Map rows carry their key here but nothing under Qt::UserRole, where zone rows keep their
        // id; treeSelectionIds() tells the two apart by that.
        mapRow->setData(0, Qt::UserRole + 1, key);
        qint64 tiles = 0;
        qint64 bytes = 0;
        for (const QVariantMap &zone : members) {
            const ZoneCacheEntry entry = ZoneCacheEntry::fromView(zone);
            // Without an id a zone could be neither exported nor deleted from here, so it gets no
            // row and adds nothing to the totals.
            if (entry.id.isEmpty())
                continue;
            auto *zoneRow = new QTreeWidgetItem(mapRow);
            // A zone without a name is shown by the first eight characters of its id.
            zoneRow->setText(0, entry.name.isEmpty() ? tr("Zone %1").arg(entry.id.left(8)) : entry.name);
            zoneRow->setText(1, QString::number(entry.zoom));
            zoneRow->setText(2, QString::number(entry.tileCountTotal));
            zoneRow->setText(3, ByteSize::text(entry.sizeBytesTotal));
            zoneRow->setData(0, Qt::UserRole, entry.id);
            zoneRow->setData(0, Qt::UserRole + 1, key);
            // Plain sums of the zones' own totals; nothing is taken off for tiles that two zones
            // may share.
            tiles += entry.tileCountTotal;
            bytes += entry.sizeBytesTotal;
        }
        mapRow->setText(2, QString::number(tiles));
        mapRow->setText(3, ByteSize::text(bytes));
        mapRow->setExpanded(true);
    }
}

// Turns the selected rows into zone ids, where a map row stands for all the zones below it.
QStringList MapCatalogPage::treeSelectionIds() const
{
    // A set, because a map and one of its zones may both be selected: the row of a map holding
    // zones a and b, picked together with the row of a, gives a and b once each. The order of the
    // result is not defined.
    QSet<QString> ids;
    const QList<QTreeWidgetItem *> selected = m_treeWidgetOfflineZones->selectedItems();
    for (const QTreeWidgetItem *item : selected) {
        const QString id = item->data(0, Qt::UserRole).toString();
        if (!id.isEmpty()) {
            // A zone row answers for itself, so only map rows go on to the loop over their
            // children.
            ids.insert(id);
            continue;
        }
        for (int i = 0; i < item->childCount(); ++i) {
            const QString child = item->child(i)->data(0, Qt::UserRole).toString();
            if (!child.isEmpty())
                ids.insert(child);
        }
    }
    return QStringList(ids.cbegin(), ids.cend());
}

void MapCatalogPage::exportTreeSelection()
{
    const QStringList ids = treeSelectionIds();
    // The page only announces the ids and leaves the export to whoever receives the signal; an
    // empty selection sends nothing.
    if (!ids.isEmpty())
        Q_EMIT exportRequested(QVariantList(ids.cbegin(), ids.cend()));
}

void MapCatalogPage::deleteTreeSelection()
{
    // The ids are copied out first, so the loop does not depend on tree rows that a refresh would
    // delete.
    const QStringList ids = treeSelectionIds();
    if (ids.isEmpty())
        return;
    for (const QString &id : ids)
        m_map->removeOfflineZone(id);
    // Read again from the map once all removals have been tried, so a zone that could not be
    // removed shows up again.
    refreshOfflineZonesTree();
}
