#pragma once

#include <QString>
#include <QVariantList>
#include <QWidget>

class GrabMapWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QTreeWidget;

// The second page of the map configuration page: on the left the catalogue of
// map definitions (name and tile URL) with its editor, on the right the tree
// of offline zones grouped by map, with refresh, export and delete. Both go
// through the zone map's invokable methods.
class MapCatalogPage : public QWidget
{
    Q_OBJECT

public:
    explicit MapCatalogPage(GrabMapWidget *map, QWidget *parent = nullptr);

    QToolButton *toolButtonPrevions() const { return m_toolButtonPrevions; }
    // Lower-case name of the definition in the editor; empty for a new one.
    QString editingMapName() const { return m_editingMapName; }

    void retranslateUi();
    void refreshMapCatalogTable();
    void refreshOfflineZonesTree();

    void loadMapIntoEditor();
    void clearMapEditor();
    void saveEditedMap();
    void removeEditedMap();
    void exportTreeSelection();
    void deleteTreeSelection();

Q_SIGNALS:
    // A definition was added, renamed or removed: the map selector follows,
    // and the catalogue table with it.
    void mapCatalogChanged();
    // The operator asked to export these zones to an archive.
    void exportRequested(const QVariantList &zoneIds);

private:
    void buildForm();
    void setupConfigurationPage();
    QStringList treeSelectionIds() const;

    GrabMapWidget *m_map = nullptr;
    QString m_editingMapName;
    // True while the editor adds, renames or removes a definition.
    bool m_changingCatalogue = false;

    QToolButton *m_toolButtonPrevions = nullptr;
    QLabel *m_labelMapCatalog = nullptr;
    QTableWidget *m_tableWidgetMaps = nullptr;
    QLabel *m_labelMapName = nullptr;
    QLineEdit *m_lineEditMapName = nullptr;
    QLabel *m_labelMapUrl = nullptr;
    QLineEdit *m_lineEditMapUrl = nullptr;
    QPushButton *m_pushButtonMapNew = nullptr;
    QPushButton *m_pushButtonMapSave = nullptr;
    QPushButton *m_pushButtonMapRemove = nullptr;
    QLabel *m_labelOfflineZones = nullptr;
    QTreeWidget *m_treeWidgetOfflineZones = nullptr;
    QPushButton *m_pushButtonZonesRefresh = nullptr;
    QPushButton *m_pushButtonZonesExport = nullptr;
    QPushButton *m_pushButtonZonesDelete = nullptr;
};
