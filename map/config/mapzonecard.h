/*
 * Declares the card as a set of stored values, each property with a change signal, plus private
 * update methods that turn the values into label texts. The page can set the values in any order,
 * as each label is rebuilt from the current fields. Hover and selection are plain state without
 * signals, and affect only the frame's colours.
 */
#pragma once

#include <QWidget>

class QFrame;
class QLabel;

// One offline zone in the card list of the map configuration page: the map
// name, a zoom badge, the tile range, the tile and elevation badges and the
// size, in a rounded frame whose colours follow the list's selection and the
// mouse. The page sets every value; the card reads nothing by itself.
class MapZoneCard : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(int mapId READ mapId WRITE setMapId NOTIFY mapIdChanged)
    Q_PROPERTY(int zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool hasElevation READ hasElevation WRITE setHasElevation NOTIFY hasElevationChanged)
    Q_PROPERTY(int tileCount READ tileCount WRITE setTileCount NOTIFY tileCountChanged)
    Q_PROPERTY(
        int elevationTileCount READ elevationTileCount WRITE setElevationTileCount NOTIFY elevationTileCountChanged)
    Q_PROPERTY(QString mapLabel READ mapLabel WRITE setMapLabel NOTIFY mapLabelChanged)
    Q_PROPERTY(QString metaText READ metaText WRITE setMetaText NOTIFY metaTextChanged)

public:
    explicit MapZoneCard(QWidget *parent = nullptr);

    // Hides QWidget::size(): on a MapZoneCard this is the number behind the size label, while
    // through a QWidget pointer size() is still the widget's geometry.
    int size() const { return m_size; }
    void setSize(int size);
    int mapId() const { return m_mapId; }
    void setMapId(int id);
    int zoomLevel() const { return m_zoomLevel; }
    void setZoomLevel(int zoom);
    QString name() const { return m_name; }
    void setName(const QString &name);
    bool hasElevation() const { return m_hasElevation; }
    void setHasElevation(bool has);
    int tileCount() const { return m_tileCount; }
    void setTileCount(int count);
    int elevationTileCount() const { return m_elevationTileCount; }
    void setElevationTileCount(int count);
    QString mapLabel() const { return m_mapLabel; }
    void setMapLabel(const QString &label);
    QString metaText() const { return m_metaText; }
    void setMetaText(const QString &text);

    bool isHovered() const { return m_hovered; }
    // The card does not track the mouse by itself; the flag stays as last set until the caller
    // clears it.
    void setHovered(bool hovered);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

Q_SIGNALS:
    void sizeChanged();
    void mapIdChanged();
    void zoomLevelChanged();
    void nameChanged();
    void hasElevationChanged();
    void tileCountChanged();
    void elevationTileCountChanged();
    void mapLabelChanged();
    void metaTextChanged();

private:
    void buildForm();
    void updateMapLabel();
    void updateMetaLabel();
    void updateStatBadges();
    void updateSizeLabel();
    void updateFrameStyle();

    int m_size = 0;
    int m_mapId = 0;
    int m_zoomLevel = 0;
    QString m_name;
    bool m_hasElevation = false;
    int m_tileCount = 0;
    // Decides both the text and the colours of the elevation badge.
    int m_elevationTileCount = 0;
    // Empty means the badge shows the map id instead.
    QString m_mapLabel;
    // Empty means the line shows the zoom level instead.
    QString m_metaText;
    bool m_hovered = false;
    bool m_selected = false;

    // The widgets below are created once in buildForm and owned through Qt's parent chain, so they
    // are not deleted by hand.
    QFrame *m_frameCard = nullptr;
    // Points to an ElidedLabel. QLabel::setText is not virtual, so a call through this pointer
    // runs QLabel's own.
    QLabel *m_labelValueName = nullptr;
    QLabel *m_badgeMapId = nullptr;
    QLabel *m_labelMeta = nullptr;
    QLabel *m_labelTileBadge = nullptr;
    QLabel *m_labelElevationBadge = nullptr;
    QLabel *m_labelValueSize = nullptr;
};
