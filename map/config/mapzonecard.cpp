/*
 * Builds a zone card from labels inside one frame and keeps their texts in step with the stored
 * values. A property setter hands its field and change signal to assignChanged; the constructor
 * connects those signals to the update methods, which rewrite the labels from the fields alone.
 * Hover and selection bypass the signals and restyle the frame directly. buildForm has to run
 * first, since the update methods write to the widgets it creates.
 */
#include "mapzonecard.h"

#include <map/assignchanged.h>
#include <map/bytesize.h>
#include <map/config/elidedlabel.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Rules for the labels inside the frame, matched by object name, so the names given in buildForm
// have to stay equal to these selectors. The elevation badge has no rule here: updateStatBadges
// gives it a sheet of its own.
const QString &labelStyle()
{
    static const QString style = QStringLiteral(
        "#labelValueName { color: #1f2430; font-weight: 600; font-size: 14px; }\n"
        "#labelValueSize, #labelMeta { color: #4a5568; font-size: 11px; }\n"
        "#badgeMapId { background-color: #eef2ff; color: #3648c8; border-radius: 5px; padding: 2px 12px;"
        " font-size: 11px; font-weight: 600; }\n"
        "#labelTileBadge { color: #114b5f; background-color: #e6f4fa; border: 1px solid #72c1d9;"
        " border-radius: 5px; padding: 3px 14px; font-weight: 600; font-size: 10px; }\n");
    return style;
}

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

MapZoneCard::MapZoneCard(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    connect(this, &MapZoneCard::mapIdChanged, this, &MapZoneCard::updateMetaLabel);
    connect(this, &MapZoneCard::zoomLevelChanged, this, &MapZoneCard::updateMetaLabel);
    connect(this, &MapZoneCard::metaTextChanged, this, &MapZoneCard::updateMetaLabel);
    connect(this, &MapZoneCard::hasElevationChanged, this, &MapZoneCard::updateStatBadges);
    connect(this, &MapZoneCard::tileCountChanged, this, &MapZoneCard::updateStatBadges);
    connect(this, &MapZoneCard::elevationTileCountChanged, this, &MapZoneCard::updateStatBadges);
    connect(this, &MapZoneCard::mapLabelChanged, this, &MapZoneCard::updateMapLabel);
    connect(this, &MapZoneCard::mapIdChanged, this, &MapZoneCard::updateMapLabel);
    connect(this, &MapZoneCard::sizeChanged, this, &MapZoneCard::updateSizeLabel);
    connect(this, &MapZoneCard::nameChanged, this, [this] { m_labelValueName->setText(m_name); });

    // The connections above only serve later changes, so the labels are filled once by hand from
    // the default values, for example "Carte #0" and "Zoom 0" before translation.
    updateSizeLabel();
    m_labelValueName->setText(m_name);
    m_labelElevationBadge->setContentsMargins(12, 2, 12, 2);
    m_labelElevationBadge->setMinimumHeight(22);
    updateMetaLabel();
    updateStatBadges();
    updateMapLabel();
    updateFrameStyle();
}

void MapZoneCard::buildForm()
{
    setObjectName(QStringLiteral("MapZoneCard"));
    resize(260, 110);
    // The fixed vertical policy holds the card at the height its layout asks for; only its width
    // follows the list.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    // The frame's own padding gives the room: the card fits the zone panel.
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_frameCard = new QFrame(this);
    m_frameCard->setObjectName(QStringLiteral("frameCard"));
    m_frameCard->setFrameShape(QFrame::StyledPanel);
    m_frameCard->setFrameShadow(QFrame::Raised);
    verticalLayout->addWidget(m_frameCard);

    // The labels are children of the frame, not of the card itself, which is how the style sheet
    // set on the frame reaches them.
    auto *cardLayout = new QVBoxLayout(m_frameCard);
    cardLayout->setObjectName(QStringLiteral("cardLayout"));
    cardLayout->setSpacing(8);

    auto *headerLayout = new QHBoxLayout;
    headerLayout->setObjectName(QStringLiteral("headerLayout"));
    headerLayout->setSpacing(8);
    // A long name is cut short rather than pushing the zoom badge out of
    // the card.
    m_labelValueName = new ElidedLabel(m_frameCard);
    m_labelValueName->setObjectName(QStringLiteral("labelValueName"));
    m_badgeMapId = namedLabel("badgeMapId", m_frameCard);
    headerLayout->addWidget(m_labelValueName);
    // The spacer only pushes the badge to the right: it asks for no width of
    // its own, which a name short of room would give up to it.
    headerLayout->addSpacerItem(new QSpacerItem(0, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    headerLayout->addWidget(m_badgeMapId);
    cardLayout->addLayout(headerLayout);

    m_labelMeta = namedLabel("labelMeta", m_frameCard);
    m_labelMeta->setWordWrap(true);
    cardLayout->addWidget(m_labelMeta);

    auto *statsLayout = new QHBoxLayout;
    statsLayout->setObjectName(QStringLiteral("statsLayout"));
    statsLayout->setSpacing(6);
    m_labelTileBadge = namedLabel("labelTileBadge", m_frameCard);
    m_labelElevationBadge = namedLabel("labelElevationBadge", m_frameCard);
    statsLayout->addWidget(m_labelTileBadge);
    statsLayout->addWidget(m_labelElevationBadge);
    // Takes the spare width, so that the two badges stay together at the left.
    statsLayout->addSpacerItem(new QSpacerItem(40, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    cardLayout->addLayout(statsLayout);

    m_labelValueSize = namedLabel("labelValueSize", m_frameCard);
    m_labelValueSize->setWordWrap(true);
    cardLayout->addWidget(m_labelValueSize);
}

// Like the setters down to setMetaText, this touches no label itself. A new property needs its
// signal connected in the constructor, or its label keeps the old text.
void MapZoneCard::setSize(int size)
{
    assignChanged(this, m_size, size, &MapZoneCard::sizeChanged);
}

void MapZoneCard::setMapId(int id)
{
    assignChanged(this, m_mapId, id, &MapZoneCard::mapIdChanged);
}

void MapZoneCard::setZoomLevel(int zoom)
{
    assignChanged(this, m_zoomLevel, zoom, &MapZoneCard::zoomLevelChanged);
}

void MapZoneCard::setName(const QString &name)
{
    assignChanged(this, m_name, name, &MapZoneCard::nameChanged);
}

void MapZoneCard::setHasElevation(bool has)
{
    assignChanged(this, m_hasElevation, has, &MapZoneCard::hasElevationChanged);
}

void MapZoneCard::setTileCount(int count)
{
    assignChanged(this, m_tileCount, count, &MapZoneCard::tileCountChanged);
}

void MapZoneCard::setElevationTileCount(int count)
{
    assignChanged(this, m_elevationTileCount, count, &MapZoneCard::elevationTileCountChanged);
}

void MapZoneCard::setMapLabel(const QString &label)
{
    assignChanged(this, m_mapLabel, label, &MapZoneCard::mapLabelChanged);
}

void MapZoneCard::setMetaText(const QString &text)
{
    assignChanged(this, m_metaText, text, &MapZoneCard::metaTextChanged);
}

// Has no change signal, so it restyles the frame itself. The early return matters because each new
// style sheet makes Qt work out the style of the frame and its children again.
void MapZoneCard::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    updateFrameStyle();
}

void MapZoneCard::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    updateFrameStyle();
}

// Without a map label the number stands in, so map 7 reads "Carte #7"; that is why a change of map
// id leads here too.
void MapZoneCard::updateMapLabel()
{
    m_badgeMapId->setText(m_mapLabel.isEmpty() ? tr("Carte #%1").arg(m_mapId) : m_mapLabel);
}

// The zoom shows only while the meta text is empty: zoom 12 then reads "Zoom 12", otherwise the
// given text stands alone.
void MapZoneCard::updateMetaLabel()
{
    m_labelMeta->setText(m_metaText.isEmpty() ? tr("Zoom %1").arg(m_zoomLevel) : m_metaText);
}

void MapZoneCard::updateStatBadges()
{
    m_labelTileBadge->setText(tr("Tuiles : %1").arg(m_tileCount));
    // A negative count is treated as none and also shows 0.
    const bool none = m_elevationTileCount < 1;
    m_labelElevationBadge->setText(none ? tr("Élévation : 0") : tr("Élévation : %1").arg(m_elevationTileCount));
    // Row 0 is the green set for a zone with elevation tiles, row 1 the red-brown set for one
    // without. The columns are text, background and border, in the order of the placeholders
    // below.
    const QString colours[2][3] = {{QStringLiteral("#17653c"), QStringLiteral("#e5f6ed"), QStringLiteral("#62c68f")},
                                   {QStringLiteral("#8a2e14"), QStringLiteral("#fde8e0"), QStringLiteral("#e59679")}};
    const QString(&c)[3] = colours[none ? 1 : 0];
    m_labelElevationBadge->setStyleSheet(
        QStringLiteral("color:%1;background-color:%2;border:1px solid %3;border-radius:5px;padding:3px 14px;"
                       "font-weight:600;font-size:10px;")
            .arg(c[0], c[1], c[2]));
}

void MapZoneCard::updateSizeLabel()
{
    m_labelValueSize->setText(tr("Taille : %1").arg(ByteSize::localeText(m_size)));
}

// Selection wins over hover: a card that is both shows the selected colours, and falls back to the
// hover colours if it is deselected while still hovered.
void MapZoneCard::updateFrameStyle()
{
    QString background = QStringLiteral("#ffffff");
    QString border = QStringLiteral("#dfe6f5");
    if (m_selected) {
        background = QStringLiteral("#f9ecff");
        border = QStringLiteral("#d48bff");
    } else if (m_hovered) {
        background = QStringLiteral("#eef4ff");
        border = QStringLiteral("#7fb3ff");
    }
    // setStyleSheet replaces the whole sheet, so the label rules are added again each time;
    // without them the labels would lose their look at the first hover. The colours are filled in
    // before the rules are appended, so arg works on the frame's part only.
    m_frameCard->setStyleSheet(QStringLiteral("#frameCard {\n  background-color: %1;\n  border: 1px solid %2;\n"
                                              "  border-radius: 14px;\n  padding: 14px 16px;\n}\n")
                                   .arg(background, border)
                               + labelStyle());
}
