#pragma once

#include "zonecacheentry.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

class GrabMapWidget;
class HistoryStackedWidget;
class MapCatalogPage;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class QToolButton;

// The page on which the operator manages the offline map zones and the map
// catalogue. Page 0 is the zone map with a header bar over its top edge and
// the zone panel (map selector, import button, totals and the zone cards
// grouped by zoom) along its right edge; page 1 is the map catalogue and the
// zone tree (MapCatalogPage). Everything goes through the zone map's
// properties and invokable methods, never to the tile plug-in directly.
class MapConfig : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int mapId READ mapId WRITE setMapId NOTIFY mapIdChanged)

public:
    explicit MapConfig(QWidget *parent = nullptr);

    int mapId() const { return m_mapId; }
    void setMapId(int id);

    GrabMapWidget *grabMapWidget() const { return m_grabMapWidget; }

    // Rebuilds the selector from the map widget's list and restores the map.
    void refreshMapList();
    // Rebuilds the zones of the current map, their cards and the zone tree.
    void refreshOfflineZones();

    // The dark translucent bar of tool buttons over a page's top edge, for
    // the widget named BAR.
    static QString headerBarStyle(const QString &bar);

Q_SIGNALS:
    void mapIdChanged();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void on_pushButtonImportPirrak_clicked();

private:
    void buildForm();
    QWidget *buildHeaderBar();
    QWidget *buildZonePanel();
    void retranslateUi();
    void buildSideOverlay();
    void applyOverlayVisibility();

    QString currentMapKey() const;
    void restoreLastMap();
    void onMapSelected(const QString &text);

    void setupCardList();
    void updateCardStates();
    void syncSelectedZonesToMap();
    void renderOfflineZones();
    QVariantList selectedZoneIds() const;
    void showCardContextMenu(const QPoint &pos);

    void exportSelectedZones();
    void exportZones(const QVariantList &ids);
    static QString pirrakFilter();
    void importZonesFromPirrak();
    void deleteSelectedZones();
    void deleteZoneById(const QString &id);
    void deleteZoomLevel(int zoom);

    void showDownloadToast(const QString &message);
    void placeToast();

    static QString lastMapSettingsKey();
    static QString loadLastMap();
    static void saveLastMap(const QString &text);

    int m_mapId = 0;
    QList<ZoneCacheEntry> m_zoneCache;
    QStringList m_knownMaps;
    int m_hoverRow = -1;
    QLabel *m_toastLabel = nullptr;
    QTimer *m_toastTimer = nullptr;

    HistoryStackedWidget *m_stackedWidget = nullptr;
    GrabMapWidget *m_grabMapWidget = nullptr;
    MapCatalogPage *m_mapConfiguration = nullptr;
    QWidget *m_widgetHeaderMapTool = nullptr;
    QToolButton *m_toolButtonOffLineMap = nullptr;
    QToolButton *m_toolButtonPathTracking = nullptr;
    QToolButton *m_toolButtonZoneDelim = nullptr;
    QToolButton *m_toolButtonMapConfig = nullptr;
    HistoryStackedWidget *m_stackedWidgetSide = nullptr;
    QWidget *m_pageOffLineMap = nullptr;
    QWidget *m_pageZoneDelim = nullptr;
    QWidget *m_pagePathTracking = nullptr;
    QFrame *m_sideOverlay = nullptr;
    QComboBox *m_comboBoxMap = nullptr;
    QLabel *m_labelZonesTitle = nullptr;
    QPushButton *m_pushButtonImportPirrak = nullptr;
    QListWidget *m_listWidgetOffLineCardSection = nullptr;
};
