/*
 * Runs the map page: a tile map with a tool bar and a side panel of offline-zone cards laid over
 * it, and a second page for the map catalogue. Picking a map leads to refreshOfflineZones, which
 * filters the zones by map key into m_zoneCache and has renderOfflineZones rebuild the cards. The
 * selection flows the other way, from the cards to the map widget, and the context menu turns it
 * into export and delete calls on that widget. The constructor must build the widgets before
 * wiring them, and restore the saved map before it first reads the map list.
 */
#include "mapconfig.h"

#include "mapcatalogpage.h"
#include "mapprompts.h"
#include "mapzonecard.h"

#include <accounts/useraccess.h>
#include <map/assignchanged.h>
#include <map/bytesize.h>
#include <map/maplog.h>
#include <map/offline/grabmapwidget.h>
#include <support/sharedicons.h>
#include <widgets/HistoryStackedWidget/historystackedwidget.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <map>

namespace {

constexpr int toastMs = 3000;
constexpr int toastMargin = 16;

// Clamps a 64-bit count or size to what an int can hold instead of letting the conversion wrap:
// 3,000,000,000 bytes comes out as 2,147,483,647, while 5,000 stays 5,000.
int capped(qint64 value)
{
    return int(std::min<qint64>(value, std::numeric_limits<int>::max()));
}

// The icon is given by its base name; the shared icon path goes in front and ".png" behind. The
// 50-pixel square matches the fixed height of the header bar, so the buttons fill it from top to
// bottom.
QToolButton *headerButton(const char *name, const char *icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(50, 50);
    button->setIcon(QIcon(SharedIcons::path(QLatin1String(icon)) + QLatin1String(".png")));
    button->setIconSize(QSize(30, 30));
    return button;
}

} // namespace

QString MapConfig::headerBarStyle(const QString &bar)
{
    // The argument must be the object name of the bar, since each rule selects on it; a single
    // arg() call fills in every %1. The hover and checked rules weigh the same in a style sheet,
    // so the later one wins on a checked button under the mouse. The last rule gives that
    // combination its own look.
    return QStringLiteral(
               "#%1 { background-color: rgba(0, 0, 0, 150); }"
               "#%1 QToolButton { background: transparent; border: 1px solid #cbd3e1; color: #d6d8de;"
               " border-radius: 6px; padding: 4px 8px; }"
               "#%1 QToolButton:hover { background: rgba(255,255,255,0.10); border-color: #e1e8f2; color: white; }"
               "#%1 QToolButton:checked { background: rgba(82, 121, 255, 0.35); border-color: #6fa0ff; color: white; }"
               "#%1 QToolButton:checked:hover { background: rgba(82, 121, 255, 0.55); border-color: #8ab2ff; }")
        .arg(bar);
}

MapConfig::MapConfig(QWidget *parent)
    : QWidget(parent)
{
    qCInfo(lcMap) << "[MapConfig] ctor appDir=" << QCoreApplication::applicationDirPath()
                  << "cwd=" << QDir::currentPath();
    buildForm();
    // Index 0 is the map, because buildForm adds it to the stack before the catalogue page.
    m_stackedWidget->setCurrentIndex(0);

    m_grabMapWidget->setTopOverlay(m_widgetHeaderMapTool);
    buildSideOverlay();
    // Called by hand for the first page: the connection to currentChanged is only made on the next
    // line, so the earlier page choice did not trigger it.
    applyOverlayVisibility();
    connect(m_stackedWidget, &QStackedWidget::currentChanged, this, &MapConfig::applyOverlayVisibility);

    setupCardList();
    // The catalogue table and the zone tree are read again whenever their page comes to the front,
    // so changes made while the map was showing appear there.
    connect(m_stackedWidget, &QStackedWidget::currentChanged, this, [this] {
        if (m_stackedWidget->currentWidget() == m_mapConfiguration) {
            m_mapConfiguration->refreshMapCatalogTable();
            m_mapConfiguration->refreshOfflineZonesTree();
        }
    });
    connect(m_mapConfiguration, &MapCatalogPage::mapCatalogChanged, this, &MapConfig::refreshMapList);
    connect(m_mapConfiguration, &MapCatalogPage::exportRequested, this, &MapConfig::exportZones);

    // From here on a change of the selector counts as a choice. refreshMapList therefore blocks
    // the selector's signals while it refills it.
    connect(m_comboBoxMap, &QComboBox::currentTextChanged, this, &MapConfig::onMapSelected);
    updateCardStates();
    connect(m_mapConfiguration->toolButtonPrevions(), &QToolButton::clicked, m_stackedWidget,
            &HistoryStackedWidget::slotReturn);

    // The first three buttons are registered with both stacks: in this one they all lead to the
    // map, and in the side stack each leads to its own panel. The configuration button has no side
    // panel, so it is only listed here.
    m_stackedWidget->setNavigationButtons({{m_toolButtonOffLineMap, m_grabMapWidget},
                                           {m_toolButtonPathTracking, m_grabMapWidget},
                                           {m_toolButtonZoneDelim, m_grabMapWidget},
                                           {m_toolButtonMapConfig, m_mapConfiguration}});
    m_stackedWidgetSide->setNavigationButtons({{m_toolButtonOffLineMap, m_pageOffLineMap},
                                               {m_toolButtonPathTracking, m_pagePathTracking},
                                               {m_toolButtonZoneDelim, m_pageZoneDelim}});
    m_toolButtonPathTracking->hide();
    m_toolButtonZoneDelim->hide();

    // Queued, so the refresh runs from the event loop and not inside the call that changed the
    // zones. The refresh deletes and rebuilds every row of the card list, which must not happen
    // under a method still working with them.
    connect(m_grabMapWidget, &GrabMapWidget::offlineZonesChanged, this, &MapConfig::refreshOfflineZones,
            Qt::QueuedConnection);
    connect(m_grabMapWidget, &GrabMapWidget::mapListChanged, this, &MapConfig::refreshMapList);
    connect(m_grabMapWidget, &GrabMapWidget::downloadToastRequested, this, &MapConfig::showDownloadToast);

    // Must come before refreshMapList at the end of the constructor: that method prefers the map
    // widget's current map and then saves it as the last one, so an unrestored choice would be
    // overwritten.
    restoreLastMap();
    // An operator who logs in after the page was built finds the map he
    // left, as one whose session was restored at start-up does.
    connect(UserAccess::instance(), &UserAccess::userLoggedIn, this, [this] {
        // Same order as at start-up. By now the saved key belongs to the operator who has just
        // logged in; refreshing first would store the map on screen over the one he left.
        restoreLastMap();
        refreshMapList();
    });

    m_toastLabel = new QLabel(this);
    m_toastLabel->setObjectName(QStringLiteral("downloadToastLabel"));
    m_toastLabel->hide();
    // The bubble lies over the page, so clicks must pass through it to whatever is underneath.
    m_toastLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_toastLabel->setStyleSheet(
        QStringLiteral("#downloadToastLabel {background-color: rgba(20,20,20,180);"
                       "color: white;padding: 8px 16px;border-radius: 8px;"
                       "font-weight: 600;}"));
    m_toastTimer = new QTimer(this);
    m_toastTimer->setSingleShot(true);
    connect(m_toastTimer, &QTimer::timeout, m_toastLabel, &QLabel::hide);

    refreshMapList();
}

void MapConfig::setMapId(int id)
{
    assignChanged(this, m_mapId, id, &MapConfig::mapIdChanged);
}

// Builds the widget tree from the outside in, since the later parts take the earlier ones as
// parents or arguments. The map widget must exist before the catalogue page, the header bar and
// the side stack, and the offline page before the panel that goes into it.
void MapConfig::buildForm()
{
    setObjectName(QStringLiteral("MapConfig"));
    resize(1114, 550);
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new HistoryStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    gridLayout->addWidget(m_stackedWidget, 1, 1);

    m_grabMapWidget = new GrabMapWidget(m_stackedWidget);
    m_grabMapWidget->setObjectName(QStringLiteral("grabMapWidget"));
    m_stackedWidget->addWidget(m_grabMapWidget);
    m_mapConfiguration = new MapCatalogPage(m_grabMapWidget, m_stackedWidget);
    m_stackedWidget->addWidget(m_mapConfiguration);

    m_widgetHeaderMapTool = buildHeaderBar();

    m_stackedWidgetSide = new HistoryStackedWidget(m_grabMapWidget);
    m_stackedWidgetSide->setObjectName(QStringLiteral("stackedWidgetSide"));
    m_pageOffLineMap = new QWidget(m_stackedWidgetSide);
    m_pageOffLineMap->setObjectName(QStringLiteral("pageOffLineMap"));
    auto *verticalLayout2 = new QVBoxLayout(m_pageOffLineMap);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setContentsMargins(0, 0, 0, 0);
    verticalLayout2->addWidget(buildZonePanel());
    m_pageZoneDelim = new QWidget(m_stackedWidgetSide);
    m_pageZoneDelim->setObjectName(QStringLiteral("pageZoneDelim"));
    m_pagePathTracking = new QWidget(m_stackedWidgetSide);
    m_pagePathTracking->setObjectName(QStringLiteral("pagePathTracking"));
    m_stackedWidgetSide->addWidget(m_pageOffLineMap);
    m_stackedWidgetSide->addWidget(m_pageZoneDelim);
    m_stackedWidgetSide->addWidget(m_pagePathTracking);

    retranslateUi();
    // Stands in until the first renderOfflineZones writes the totals here. retranslateUi leaves
    // this label alone for that reason, and a language change redraws the list to get its text
    // back.
    m_labelZonesTitle->setText(tr("Zones off-ligne"));
    // Connects on_pushButtonImportPirrak_clicked by matching the object name of the button. It has
    // to run once the children exist, and renaming either the button or the slot silently breaks
    // the import button.
    QMetaObject::connectSlotsByName(this);
}

QWidget *MapConfig::buildHeaderBar()
{
    auto *bar = new QWidget(m_grabMapWidget);
    bar->setObjectName(QStringLiteral("widgetHeaderMapTool"));
    bar->setFixedHeight(50);
    // Lets a plain QWidget paint the background its style sheet gives it.
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(headerBarStyle(bar->objectName()));
    auto *layout = new QHBoxLayout(bar);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolButtonOffLineMap = headerButton("toolButtonOffLineMap", "hors-ligne", bar);
    m_toolButtonOffLineMap->setCheckable(true);
    m_toolButtonOffLineMap->setChecked(true);
    m_toolButtonPathTracking = headerButton("toolButtonPathTracking", "chemin", bar);
    m_toolButtonZoneDelim = headerButton("toolButtonZoneDelim", "forme", bar);
    m_toolButtonMapConfig = headerButton("toolButtonMapConfig", "parametres", bar);
    layout->addWidget(m_toolButtonOffLineMap);
    layout->addWidget(m_toolButtonPathTracking);
    layout->addWidget(m_toolButtonZoneDelim);
    layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_toolButtonMapConfig);
    return bar;
}

QWidget *MapConfig::buildZonePanel()
{
    auto *panel = new QFrame(m_pageOffLineMap);
    panel->setObjectName(QStringLiteral("widgetZonePanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setFixedWidth(300);
    panel->setStyleSheet(QStringLiteral(
        "#widgetZonePanel { background-color: rgba(248, 249, 255, 180);"
        " border: 1px solid rgba(223, 230, 245, 180); border-top-left-radius: 18px;"
        " border-bottom-left-radius: 18px; border-top-right-radius: 0px; border-bottom-right-radius: 0px; }"));
    auto *layout = new QVBoxLayout(panel);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(8);

    m_comboBoxMap = new QComboBox(panel);
    m_comboBoxMap->setObjectName(QStringLiteral("comboBoxMap"));
    m_comboBoxMap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(m_comboBoxMap);

    auto *headerLayout = new QHBoxLayout;
    headerLayout->setObjectName(QStringLiteral("headerLayout"));
    m_labelZonesTitle = new QLabel(panel);
    m_labelZonesTitle->setObjectName(QStringLiteral("labelZonesTitle"));
    m_labelZonesTitle->setStyleSheet(QStringLiteral("font-weight: 600;"));
    // The totals line is longer than the panel beside the import button.
    m_labelZonesTitle->setWordWrap(true);
    m_pushButtonImportPirrak = new QPushButton(panel);
    m_pushButtonImportPirrak->setObjectName(QStringLiteral("pushButtonImportPirrak"));
    headerLayout->addWidget(m_labelZonesTitle);
    headerLayout->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    headerLayout->addWidget(m_pushButtonImportPirrak);
    layout->addLayout(headerLayout);

    m_listWidgetOffLineCardSection = new QListWidget(panel);
    m_listWidgetOffLineCardSection->setObjectName(QStringLiteral("listWidgetOffLineCardSection"));
    layout->addWidget(m_listWidgetOffLineCardSection);
    return panel;
}

void MapConfig::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_toolButtonOffLineMap->setText(tr("..."));
    m_toolButtonPathTracking->setText(tr("?"));
    m_toolButtonZoneDelim->setText(tr("..."));
    m_toolButtonMapConfig->setText(QString());
    m_pushButtonImportPirrak->setText(tr("Import offline map"));
    m_mapConfiguration->retranslateUi();
}

void MapConfig::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The title row carries the totals, and the group rows their texts:
        // both are drawn again in the new language.
        renderOfflineZones();
        return;
    }
    QWidget::changeEvent(event);
}

void MapConfig::buildSideOverlay()
{
    m_sideOverlay = new QFrame(m_grabMapWidget);
    m_sideOverlay->setObjectName(QStringLiteral("mapSideOverlay"));
    m_sideOverlay->setAttribute(Qt::WA_StyledBackground, true);
    m_sideOverlay->setStyleSheet(QStringLiteral("#mapSideOverlay {background-color: transparent;border-radius: 0px;}"));
    auto *layout = new QVBoxLayout(m_sideOverlay);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The side stack was created as a child of the map widget and moves into the overlay frame
    // here. Changing its parent hides a widget, which is why applyOverlayVisibility sets the
    // visibility of the stack as well as that of the frame.
    m_stackedWidgetSide->setParent(m_sideOverlay);
    m_stackedWidgetSide->setAttribute(Qt::WA_StyledBackground, false);
    layout->addWidget(m_stackedWidgetSide);
    m_sideOverlay->setFixedWidth(360);
    m_sideOverlay->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_grabMapWidget->setSideOverlay(m_sideOverlay);
}

// Whatever page is not the configuration page counts as the map, so a further page in the stack
// would show the side panel too unless this test is changed.
void MapConfig::applyOverlayVisibility()
{
    const bool onMap = m_stackedWidget->currentWidget() != m_mapConfiguration;
    m_sideOverlay->setVisible(onMap);
    m_stackedWidgetSide->setVisible(onMap);
}

// The selector's text in the form used to match zones and to import or delete them: " Satellite"
// gives "satellite". An empty selector falls back to "standard", so callers never get an empty
// key.
QString MapConfig::currentMapKey() const
{
    const QString key = m_comboBoxMap->currentText().trimmed().toLower();
    return key.isEmpty() ? QStringLiteral("standard") : key;
}

// Hands over the name in the lower case it was saved in. When the list spells it differently, the
// refreshMapList that follows sets the map again with the spelling of the list.
void MapConfig::restoreLastMap()
{
    const QString saved = loadLastMap();
    if (!saved.isEmpty())
        m_grabMapWidget->setCurrentMap(saved);
}

// Refills the selector and settles which map is current. The map widget's own map comes first,
// then the operator's saved one, then what the selector showed before. With no maps at all, only
// the catalogue table is refreshed and the selector keeps its entries.
void MapConfig::refreshMapList()
{
    const QStringList maps = m_grabMapWidget->mapList();
    if (maps.isEmpty()) {
        m_knownMaps.clear();
        m_mapConfiguration->refreshMapCatalogTable();
        return;
    }
    m_knownMaps = maps;
    const QString saved = loadLastMap();
    QString candidate = m_grabMapWidget->currentMap();
    if (candidate.isEmpty())
        candidate = saved.isEmpty() ? currentMapKey() : saved;

    // clear() and addItems() change the current text, and each change would reach onMapSelected,
    // which would switch the map and save the first entry as the operator's last choice. The
    // previous blocking state is put back at the end, in case a caller had already blocked the
    // signals.
    const bool wasBlocked = m_comboBoxMap->blockSignals(true);
    m_comboBoxMap->clear();
    m_comboBoxMap->addItems(maps);
    // A candidate that is not in the list, such as a map that was just removed, falls back to the
    // first entry. Case is ignored because the saved name is lower case: "osm" finds "OSM".
    int index = 0;
    for (int i = 0; i < maps.size(); ++i) {
        if (maps.at(i).compare(candidate, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    }
    m_comboBoxMap->setCurrentIndex(index);
    m_comboBoxMap->setVisible(true);
    // With the signals blocked, onMapSelected does not run, so its three steps are done here: set
    // the map, save it, reload the zones.
    if (m_grabMapWidget->currentMap() != m_comboBoxMap->currentText())
        m_grabMapWidget->setCurrentMap(m_comboBoxMap->currentText());
    saveLastMap(m_comboBoxMap->currentText());
    refreshOfflineZones();
    m_mapConfiguration->refreshMapCatalogTable();
    m_comboBoxMap->blockSignals(wasBlocked);
}

// Reached only when the selector changes outside refreshMapList. Setting the map is skipped when
// the widget already shows it, but the choice is saved and the zones are filtered again in either
// case.
void MapConfig::onMapSelected(const QString &text)
{
    if (m_grabMapWidget->currentMap() != text)
        m_grabMapWidget->setCurrentMap(text);
    saveLastMap(text);
    refreshOfflineZones();
}

// Rebuilds the cache from the map widget's full zone list, keeping only zones whose "map" value
// equals the current key. The comparison is exact and the key is lower case, so a zone stored
// under "OSM" would not show for the key "osm".
void MapConfig::refreshOfflineZones()
{
    m_zoneCache.clear();
    const QString key = currentMapKey();
    const QVariantList zones = m_grabMapWidget->offlineZones();
    for (const QVariant &element : zones) {
        const QVariantMap zone = element.toMap();
        if (zone.value(QStringLiteral("map")).toString() == key)
            m_zoneCache.append(ZoneCacheEntry::fromView(zone));
    }
    renderOfflineZones();
    m_mapConfiguration->refreshOfflineZonesTree();
}

void MapConfig::setupCardList()
{
    QListWidget *list = m_listWidgetOffLineCardSection;
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSpacing(2);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setMouseTracking(true);
    list->viewport()->setMouseTracking(true);
    list->viewport()->setAttribute(Qt::WA_Hover);
    // Both are watched because the events arrive at different widgets: the list itself loses the
    // focus, while the mouse and hover events go to its viewport.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    // The rows draw nothing of their own for selection or hover; updateCardStates passes both
    // states to the cards instead.
    list->setStyleSheet(
        QStringLiteral("QListWidget { border: none; background: transparent; outline: none; }"
                       "QListWidget::item { border: none; background: transparent; margin: 2px 0px; }"
                       "QListWidget::item:selected, QListWidget::item:focus, QListWidget::item:hover"
                       " { background: transparent; border: none; }"));
    // This signal is only emitted under the custom context menu policy set above.
    connect(list, &QListWidget::customContextMenuRequested, this, &MapConfig::showCardContextMenu);
    connect(list, &QListWidget::itemSelectionChanged, this, [this] {
        updateCardStates();
        syncSelectedZonesToMap();
    });
}

// Follows the row under the mouse and drops the selection when the focus goes elsewhere. It only
// observes: the event is always passed on to the base class, whose answer is returned.
bool MapConfig::eventFilter(QObject *watched, QEvent *event)
{
    QListWidget *list = m_listWidgetOffLineCardSection;
    if (list && watched == list->viewport()) {
        // The cards lie over the viewport and take the plain mouse moves;
        // the hover moves reach the viewport wherever the mouse is on it.
        int row = m_hoverRow;
        if (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave) {
            row = -1;
        } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::HoverMove) {
            // The cast holds for both event types let through here, as mouse and hover events
            // share QSinglePointEvent as a base in Qt 6. Another type added to the condition must
            // derive from it too.
            const QPoint at = static_cast<QSinglePointEvent *>(event)->position().toPoint();
            const QListWidgetItem *item = list->itemAt(at);
            row = item ? list->row(item) : -1;
        }
        // Many moves stay within one row; the cards are only updated when the row changes, for
        // instance from 3 to 4, or to -1 when the mouse leaves the rows.
        if (row != m_hoverRow) {
            m_hoverRow = row;
            updateCardStates();
        }
    } else if (list && watched == list && event->type() == QEvent::FocusOut && !list->underMouse()) {
        list->clearSelection();
        updateCardStates();
        syncSelectedZonesToMap();
    }
    return QWidget::eventFilter(watched, event);
}

void MapConfig::updateCardStates()
{
    QListWidget *list = m_listWidgetOffLineCardSection;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        // Group rows have no item widget, so the cast gives null and they are passed over, even
        // when the mouse is on one.
        if (auto *card = qobject_cast<MapZoneCard *>(list->itemWidget(item))) {
            card->setSelected(item->isSelected());
            card->setHovered(row == m_hoverRow);
        }
    }
}

QVariantList MapConfig::selectedZoneIds() const
{
    QVariantList ids;
    const QList<QListWidgetItem *> selected = m_listWidgetOffLineCardSection->selectedItems();
    for (const QListWidgetItem *item : selected) {
        const QString id = item->data(Qt::UserRole).toString();
        // Only zone rows carry an id under UserRole. A group row gives an empty string and must
        // not reach an export or a delete as a zone.
        if (!id.isEmpty())
            ids.append(id);
    }
    return ids;
}

void MapConfig::syncSelectedZonesToMap()
{
    // Set by name, so the string must match the property of the map widget exactly: setProperty
    // with an unknown name merely stores a dynamic property and calls no setter.
    m_grabMapWidget->setProperty("selectedOfflineZoneIds", selectedZoneIds());
}

// Redraws the whole list from m_zoneCache without asking the map widget for zones, so a language
// change can use it alone. Zones at zoom 14 (b), 12 (c) and 14 (a) come out as a group for 12 with
// c, then one for 14 with a and b.
void MapConfig::renderOfflineZones()
{
    qCInfo(lcMap) << "[MapConfig] renderOfflineZones for mapKey=" << currentMapKey()
                  << "cachedZones=" << m_zoneCache.size();
    QList<ZoneCacheEntry> sorted = m_zoneCache;
    std::sort(sorted.begin(), sorted.end(), [](const ZoneCacheEntry &a, const ZoneCacheEntry &b) {
        return a.zoom != b.zoom ? a.zoom < b.zoom : a.id < b.id;
    });

    QListWidget *list = m_listWidgetOffLineCardSection;
    // Deletes the rows with their cards, so item pointers held from before are dead after this.
    // The hovered row is reset too, as its number would otherwise point at an unrelated new row.
    list->clear();
    m_hoverRow = -1;
    qint64 tiles = 0;
    qint64 bytes = 0;

    // The map walks its keys in ascending order, and appending from the sorted list keeps the
    // zones of a group in order of id.
    std::map<int, QList<ZoneCacheEntry>> groups;
    for (const ZoneCacheEntry &entry : std::as_const(sorted))
        groups[entry.zoom].append(entry);
    for (const auto &[zoom, entries] : groups) {
        qint64 groupBytes = 0;
        for (const ZoneCacheEntry &entry : entries) {
            // A zone without a tile count of its own counts with its total: 0 and 120 add 120,
            // while 80 and 120 add 80. The card below applies the same choice, so the title agrees
            // with the sum of the cards.
            tiles += entry.tileCount >= 1 ? entry.tileCount : entry.tileCountTotal;
            bytes += entry.sizeBytesTotal;
            groupBytes += entry.sizeBytesTotal;
        }
        auto *header = new QListWidgetItem(
            tr("Zoom %1  ·  %2 zone(s)  ·  %3").arg(zoom).arg(entries.size()).arg(ByteSize::text(groupBytes)));
        // Without flags the row can be neither selected nor focused, which keeps group rows out of
        // the selection.
        header->setFlags(Qt::NoItemFlags);
        // Drawn as text, not in the pale colour of a disabled row.
        header->setForeground(QColor(0x4a, 0x55, 0x68));
        // The zoom entry of the menu opened on a group row names its zoom.
        header->setData(Qt::UserRole + 1, zoom);
        list->addItem(header);

        for (const ZoneCacheEntry &entry : entries) {
            auto *card = new MapZoneCard(list);
            const QString label = !entry.name.isEmpty() ? entry.name
                                  : entry.map.isEmpty() ? tr("Carte inconnue")
                                                        : entry.map.toUpper();
            card->setName(label.left(30));
            // The card shows at most that much of the name, and less where
            // it runs out of room: the whole name is in its tool-tip, as
            // text. A tool-tip takes what looks like markup for its own: such
            // a name is escaped; any other stays as it is, on one line.
            card->setToolTip(Qt::mightBeRichText(label) ? Qt::convertFromPlainText(label) : label);
            card->setMapLabel(tr("Zoom %1").arg(entry.zoom));
            card->setMetaText(tr("X %1-%2  ·  Y %3-%4  ·  Zoom %5")
                                  .arg(entry.minX)
                                  .arg(entry.maxX)
                                  .arg(entry.minY)
                                  .arg(entry.maxY)
                                  .arg(entry.zoom));
            card->setZoomLevel(entry.zoom);
            card->setTileCount(capped(entry.tileCount >= 1 ? entry.tileCount : entry.tileCountTotal));
            card->setElevationTileCount(capped(entry.tileCountElevation));
            card->setHasElevation(entry.tileCountElevation > 0);
            // The card gets the clamped size, while the group row and the title add up the full
            // 64-bit values. Beyond 2 GiB the totals can therefore exceed what the cards show.
            card->setSize(capped(entry.sizeBytesTotal));
            card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            card->adjustSize();
            auto *item = new QListWidgetItem;
            // The view takes the row height from the item and not from the card, so the hint is
            // read after the texts are set.
            item->setSizeHint(card->minimumSizeHint());
            item->setData(Qt::UserRole, entry.id);
            item->setData(Qt::UserRole + 1, entry.zoom);
            // The row must be in the list before the card is attached: an item outside the list
            // has no index for setItemWidget to use. From then on the view owns the card.
            list->addItem(item);
            list->setItemWidget(item, card);
        }
    }

    m_labelZonesTitle->setText(
        tr("Zones offline (%1) - %2 tuiles - %3").arg(m_zoneCache.size()).arg(tiles).arg(ByteSize::text(bytes)));
    qCInfo(lcMap) << "[MapConfig] rendered header zones=" << m_zoneCache.size() << "tiles=" << tiles
                  << "bytes=" << bytes;
    // The rebuild has dropped the selection, so the map widget must be told as well, or it would
    // go on marking zones that no card shows as selected.
    syncSelectedZonesToMap();
    updateCardStates();
}

void MapConfig::showCardContextMenu(const QPoint &pos)
{
    QListWidget *list = m_listWidgetOffLineCardSection;
    QListWidgetItem *item = list->itemAt(pos);
    // A right click on an unselected card makes it the only selected one; a click on a card
    // already selected keeps the whole selection. On a group row, which cannot be selected, it
    // just clears the selection, and the delete and export entries are then disabled.
    if (item && !item->isSelected()) {
        list->clearSelection();
        list->setCurrentItem(item);
        item->setSelected(true);
    }
    // Read before the menu opens: a reload in its event loop replaces every row.
    const bool haveSelection = !list->selectedItems().isEmpty();
    const QString zoomText = item ? QString::number(item->data(Qt::UserRole + 1).toInt()) : QString();

    QMenu menu(this);
    QAction *deleteSelection = menu.addAction(tr("Supprimer la selection"));
    QAction *exportSelection = menu.addAction(tr("Exporter en .pirrak"));
    QAction *import = menu.addAction(tr("Importer un .pirrak"));
    // Offered on group rows and cards alike, since both carry their zoom. A click on empty space
    // has no zoom, so the entry is left out and the pointer is null.
    QAction *deleteZoom = item ? menu.addAction(tr("Supprimer toutes les zones z%1").arg(zoomText)) : nullptr;
    menu.addSeparator();
    deleteSelection->setEnabled(haveSelection);
    exportSelection->setEnabled(haveSelection);

    QAction *chosen = menu.exec(list->viewport()->mapToGlobal(pos));
    // This must come before the comparisons. After a click on empty space deleteZoom is null, so a
    // dismissed menu would compare equal to it and delete zoom level 0, the value an empty text
    // converts to.
    if (!chosen)
        return;
    if (chosen == deleteSelection)
        deleteSelectedZones();
    else if (chosen == exportSelection)
        exportSelectedZones();
    else if (chosen == import)
        importZonesFromPirrak();
    else if (chosen == deleteZoom)
        deleteZoomLevel(zoomText.toInt());
}

// Tests the selection again, because a reload while the menu was open clears it; in that case no
// file dialog opens.
void MapConfig::exportSelectedZones()
{
    if (!m_listWidgetOffLineCardSection->selectedItems().isEmpty())
        exportZones(selectedZoneIds());
}

// The ids are read before the dialog opens: a reload while it is up replaces
// every row.
void MapConfig::exportZones(const QVariantList &ids)
{
    const QString path = MapPrompts::saveFile(this, tr("Exporter zones en .pirrak"),
                                              QDir::home().filePath(QStringLiteral("zones.pirrak")), pirrakFilter());
    if (path.isEmpty() || ids.isEmpty())
        return;
    // Tiles the store lacks are downloaded while the export waits: the
    // operator sees how far it is and may stop it.
    QProgressDialog progress(tr("Export .pirrak : téléchargement des tuiles manquantes..."), tr("Annuler"), 0, 0, this);
    progress.setWindowTitle(tr("Exporter zones en .pirrak"));
    // For a modal dialog setValue also processes pending events, which lets a click on the cancel
    // button get through while the export call is still running.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const QMetaObject::Connection followed = connect(m_grabMapWidget, &GrabMapWidget::exportProgress, &progress,
                                                     [&progress](int done, int missing) {
                                                         // The maximum goes first so that the value is
                                                         // measured against the current total. When both are
                                                         // equal, as with 40 of 40, the dialog resets and
                                                         // hides by itself.
                                                         progress.setMaximum(missing);
                                                         progress.setValue(done);
                                                     });
    connect(&progress, &QProgressDialog::canceled, m_grabMapWidget, &GrabMapWidget::cancelExport);
    const bool ok = m_grabMapWidget->exportOfflineZones(ids, path);
    disconnect(followed);
    progress.reset();
    qCInfo(lcMap) << "[MapConfig] exportSelectedZones path=" << path << "ids=" << ids << "ok=" << ok;
    // No box on this page; the bubble tells the operator that the file is not there.
    if (!ok)
        showDownloadToast(tr("Échec de l'export .pirrak"));
}

void MapConfig::on_pushButtonImportPirrak_clicked()
{
    importZonesFromPirrak();
}

void MapConfig::importZonesFromPirrak()
{
    const QString path = MapPrompts::openFile(this, tr("Importer des zones .pirrak"),
                                              QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                                              pirrakFilter());
    if (path.isEmpty())
        return;
    // The zones are imported under the key that refreshOfflineZones filters on, taken after the
    // file dialog has closed.
    const QString map = currentMapKey();
    const int imported = m_grabMapWidget->importOfflineZones(path, map);
    qCInfo(lcMap) << "[MapConfig] importZonesFromPirrak path=" << path << "map=" << map << "imported=" << imported;
    if (imported > 0)
        refreshOfflineZones();
    else
        showDownloadToast(tr("Aucune zone importée"));
}

void MapConfig::deleteSelectedZones()
{
    // The ids are copied before the first removal, so the loop does not depend on the rows. A zone
    // that fails to go is logged and the others are still tried; the list is then reloaded once
    // for all of them.
    const QVariantList ids = selectedZoneIds();
    for (const QVariant &id : ids)
        deleteZoneById(id.toString());
    refreshOfflineZones();
}

void MapConfig::deleteZoneById(const QString &id)
{
    const bool ok = m_grabMapWidget->removeOfflineZone(id);
    qCInfo(lcMap) << "[MapConfig] deleteZoneById id=" << id << "ok=" << ok;
}

// Covers all zones of the current map at this zoom, whether selected or not. Nothing is redrawn
// when none was removed.
void MapConfig::deleteZoomLevel(int zoom)
{
    const QString map = currentMapKey();
    const int removed = m_grabMapWidget->removeOfflineZonesFor(map, zoom);
    qCInfo(lcMap) << "[MapConfig] deleteZoomLevel map=" << map << "zoom=" << zoom << "removed=" << removed;
    if (removed > 0)
        refreshOfflineZones();
}

QString MapConfig::pirrakFilter()
{
    return tr("Fichier Pirrak (*.pirrak)");
}

void MapConfig::showDownloadToast(const QString &message)
{
    m_toastLabel->setText(message);
    // The label is in no layout, so it has to be sized by hand for each new text, and that before
    // it is placed.
    m_toastLabel->resize(m_toastLabel->sizeHint());
    placeToast();
    m_toastLabel->show();
    m_toastLabel->raise();
    // Starting a running timer sets it back: a second message after 2 seconds stays its own full 3
    // seconds instead of vanishing with the first.
    m_toastTimer->start(toastMs);
}

void MapConfig::placeToast()
{
    // Bottom right corner, one margin from both edges: on a page of 1114 by 550, a bubble of 200
    // by 40 goes to 898, 494.
    const QSize size = m_toastLabel->sizeHint();
    m_toastLabel->move(width() - size.width() - toastMargin, height() - size.height() - toastMargin);
}

void MapConfig::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The label is only created late in the constructor, hence the null test. A hidden bubble can
    // wait, as showDownloadToast places it before showing it.
    if (m_toastLabel && m_toastLabel->isVisible())
        placeToast();
}

// One settings entry per operator, regardless of case: " Operator1 " gives "maps/last/operator1".
// Without a user or a name the key is empty, and then loading returns nothing and saving does
// nothing, so no choice is shared between operators.
QString MapConfig::lastMapSettingsKey()
{
    const User *user = UserAccess::instance()->currentUser();
    const QString pseudo = user ? user->pseudo.trimmed() : QString();
    if (pseudo.isEmpty())
        return QString();
    return QStringLiteral("maps/last/%1").arg(pseudo.toLower());
}

QString MapConfig::loadLastMap()
{
    const QString key = lastMapSettingsKey();
    return key.isEmpty() ? QString() : QSettings().value(key).toString();
}

// Stored trimmed and in lower case, so whoever reads it back has to compare it with the map list
// without regard to case.
void MapConfig::saveLastMap(const QString &text)
{
    const QString key = lastMapSettingsKey();
    if (!key.isEmpty())
        QSettings().setValue(key, text.trimmed().toLower());
}
