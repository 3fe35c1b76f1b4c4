/*
 * Paints a card in layers, from the shadow and body up to the selection mark, taking positions
 * from DeviceCardGeometry, values from the row and pictures from CardPixmaps. The row's state
 * decides which optional layers appear, and hover only brightens colours. The steps share one
 * QPainter and leave their pen, brush and font set, so a step must set what it relies on or know
 * what ran before it. Where a picture is missing, most steps draw a simple shape or a letter
 * instead.
 */
#include "devicecardpainter.h"

#include "cardpixmaps.h"
#include "videochip.h"

#include <support/sharedicons.h>

#include <QFontMetrics>
#include <QLinearGradient>
#include <QObject>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

const QString DeviceCardPainter::warningIconPath = SharedIcons::path(QLatin1String("warning.png"));
const QString DeviceCardPainter::closeIconPath = SharedIcons::path(QLatin1String("close.png"));
const QString DeviceCardPainter::noLinkIconPath = SharedIcons::path(QLatin1String("noCom.png"));
const QString DeviceCardPainter::devicePicturePath = SharedIcons::path(QLatin1String("device.png"));

namespace {

const QColor accent(110, 200, 215);
const QColor glowRed(210, 45, 45);
const QColor lightText(230, 240, 245);

QPainterPath roundedPath(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A red fade from one card edge inwards.
void fillGlowStrip(QPainter *painter, const QRect &strip, const QPointF &from, const QPointF &to, int outer, int middle)
{
    // The alpha falls quickly and then slowly: with 105 and 65 on a 31 pixel strip, it drops to 65
    // about 10 pixels in and reaches 0 at the inner end.
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, withAlpha(glowRed, outer));
    gradient.setColorAt(0.35, withAlpha(glowRed, middle));
    gradient.setColorAt(1, withAlpha(glowRed, 0));
    painter->fillRect(strip, gradient);
}

// Measures with the painter's current font, so the caller must set the font before calling. Text
// wider than the rectangle is cut with an ellipsis and stays on one line.
void drawElided(QPainter *painter, const QRect &rect, const QString &text)
{
    const QString elided = painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    painter->drawText(rect, Qt::AlignHCenter | Qt::AlignTop, elided);
}

} // namespace

// The option and the row are kept by reference, so both must outlive this object. The geometry is
// computed here from the option's rectangle and stays fixed.
DeviceCardPainter::DeviceCardPainter(QPainter *painter, const QStyleOptionViewItem &option, const DeviceCardRow &row)
    : m_painter(painter)
    , m_option(option)
    , m_row(row)
    , m_geometry(option.rect)
    , m_hovered(option.state.testFlag(QStyle::State_MouseOver))
    , m_focused(option.state.testFlag(QStyle::State_HasFocus))
{
}

// The order is the stacking order: the glow must come after the body, which would cover it, and
// before the frame lines. The check badge comes last because it overlaps the right end of the
// chips row. The outer save and restore hand the painter back to the view unchanged.
void DeviceCardPainter::paint()
{
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    paintBody();
    if (!m_row.officialVersion)
        paintUnofficialGlow();
    paintFrame();
    paintConnectionDot();
    if (m_row.updateAvailable())
        paintUpdateBadge();
    paintImage();
    paintTextBlock();
    paintVideoChips();
    paintWarnings();
    paintDeleteButton();
    if (m_row.selected)
        paintCheckBadge();
    m_painter->restore();
}

void DeviceCardPainter::paintBody()
{
    const QRect &card = m_geometry.card;
    m_painter->setPen(Qt::NoPen);
    // The shadow is the card's shape moved down 2 pixels with a slightly larger radius; the body
    // then covers everything but its lower rim.
    m_painter->fillPath(roundedPath(card.translated(0, 2), 13), QColor(0, 0, 0, 40));
    QLinearGradient body(card.topLeft(), card.bottomLeft());
    body.setColorAt(0, m_hovered ? QColor(20, 32, 42) : QColor(18, 28, 37));
    body.setColorAt(1, m_hovered ? QColor(11, 18, 24) : QColor(9, 14, 19));
    m_painter->fillPath(roundedPath(card, 12), body);
}

// Four strips fade inwards from the card's edges, and they overlap in the corners, where the red
// adds up. A strip takes a sixth of the card's side with a lower limit: a card 188 wide gets 31
// pixels, one 100 wide gets 20 instead of 16.
void DeviceCardPainter::paintUnofficialGlow()
{
    const QRect &card = m_geometry.card;
    const int gw = std::max(card.width() / 6, 20);
    const int gh = std::max(card.height() / 6, 16);
    m_painter->save();
    // Keeps the square strips inside the rounded corners. The save and restore around it end the
    // clip before the frame is drawn.
    m_painter->setClipPath(roundedPath(card, 12), Qt::ReplaceClip);
    const int sideOuter = m_hovered ? 125 : 105;
    const int sideMiddle = m_hovered ? 80 : 65;
    const QRect left(card.left(), card.top(), gw, card.height());
    fillGlowStrip(m_painter, left, QPointF(left.left(), 0), QPointF(left.right(), 0), sideOuter, sideMiddle);
    // The + 1 is needed because right() is the last pixel inside: with a card ending at 193 and a
    // strip of 31, it covers 163 to 193.
    const QRect right(card.right() - gw + 1, card.top(), gw, card.height());
    fillGlowStrip(m_painter, right, QPointF(right.right(), 0), QPointF(right.left(), 0), sideOuter, sideMiddle);
    const int edgeOuter = m_hovered ? 120 : 100;
    const int edgeMiddle = m_hovered ? 75 : 60;
    const QRect top(card.left(), card.top(), card.width(), gh);
    fillGlowStrip(m_painter, top, QPointF(0, top.top()), QPointF(0, top.bottom()), edgeOuter, edgeMiddle);
    const QRect bottom(card.left(), card.bottom() - gh + 1, card.width(), gh);
    fillGlowStrip(m_painter, bottom, QPointF(0, bottom.bottom()), QPointF(0, bottom.top()), edgeOuter, edgeMiddle);
    m_painter->restore();
}

void DeviceCardPainter::paintFrame()
{
    const QRect &card = m_geometry.card;
    // Without this, the outlines below would be filled with whatever brush was set and hide the
    // body.
    m_painter->setBrush(Qt::NoBrush);
    m_painter->setPen(QPen(QColor(48, 76, 94, m_hovered ? 210 : 160), 1.0));
    m_painter->drawPath(roundedPath(card, 12));
    if (!m_row.officialVersion) {
        m_painter->setPen(QPen(QColor(190, 60, 60, m_hovered ? 190 : 160), 1.25));
        m_painter->drawRoundedRect(card.adjusted(0, 0, -1, -1), 12, 12);
    }
    m_painter->setPen(QPen(QColor(255, 255, 255, m_hovered ? 18 : 12), 1));
    m_painter->drawRoundedRect(card.adjusted(1, 1, -1, -1), 11, 11);

    // The pen takes the gradient as its brush, so the highlight along the top edge is strongest in
    // the middle and fades out towards both corners.
    QLinearGradient line(card.topLeft(), card.topRight());
    line.setColorAt(0, withAlpha(accent, 0));
    line.setColorAt(0.5, withAlpha(accent, m_hovered ? 160 : 120));
    line.setColorAt(1, withAlpha(accent, 0));
    m_painter->setPen(QPen(QBrush(line), 1.2));
    m_painter->drawLine(QPoint(card.left() + 12, card.top() + 1), QPoint(card.right() - 12, card.top() + 1));

    // Focus and selection share this ring; only selection also gets the check badge. The ring lies
    // just outside the card, in the margin the geometry leaves around it.
    if (m_row.selected || m_focused) {
        m_painter->setPen(QPen(withAlpha(accent, 140), 2.0));
        m_painter->drawRoundedRect(card.adjusted(-1, -1, 1, 1), 13, 13);
    }
}

void DeviceCardPainter::paintConnectionDot()
{
    m_painter->setPen(QPen(QColor(10, 16, 22, 200), 1.0));
    m_painter->setBrush(m_row.isConnected ? QColor(60, 200, 120) : QColor(200, 70, 70));
    m_painter->drawEllipse(m_geometry.connectionDot);
}

// The same font must size the badge and draw its text, otherwise the width, which is the text's
// advance plus 12 pixels, no longer fits.
void DeviceCardPainter::paintUpdateBadge()
{
    const QFont font = DeviceCardGeometry::badgeFont(m_option.font);
    const QRect badge = m_geometry.updateBadge(font);
    QLinearGradient fill(badge.topLeft(), badge.bottomLeft());
    fill.setColorAt(0, QColor(255, 190, 90));
    fill.setColorAt(1, QColor(235, 120, 50));
    m_painter->setPen(QPen(QColor(90, 50, 20, 200), 1.0));
    m_painter->setBrush(fill);
    m_painter->drawRoundedRect(badge, 6, 6);
    m_painter->setFont(font);
    m_painter->setPen(QColor(30, 20, 12));
    m_painter->drawText(badge, Qt::AlignCenter, DeviceCardGeometry::badgeText());
}

// No image value draws nothing. A value whose text is not empty but gives no picture falls back to
// the device picture, while a null icon, which has no text form, leaves the space blank. Drawing
// into the rectangle stretches a picture of another size to fit.
void DeviceCardPainter::paintImage()
{
    if (!m_row.image.isValid())
        return;
    QPixmap picture = CardPixmaps::imagePixmap(m_row.image, m_geometry.image.size());
    if (picture.isNull() && !m_row.image.toString().isEmpty())
        picture = CardPixmaps::resourcePixmap(devicePicturePath, m_geometry.image.size());
    if (!picture.isNull())
        m_painter->drawPixmap(m_geometry.image, picture);
}

// Stacks title, model and address, each placed from the font heights above it. With a block at y
// 119, a title 20 high and normal text 16 high, the model starts at 143 and the address at 165.
void DeviceCardPainter::paintTextBlock()
{
    const QRect &block = m_geometry.textBlock;
    const QFont titleFont = DeviceCardGeometry::resizedFont(m_option.font, 2, true);
    m_painter->setFont(titleFont);
    m_painter->setPen(QColor(232, 240, 245));
    const QString title = m_row.name.isEmpty() ? QObject::tr("<Sans nom>") : m_row.name;
    drawElided(m_painter, block, title);

    const int y2 = block.top() + QFontMetrics(titleFont).height() + 4;
    // Set before measuring, since fontMetrics() describes the painter's current font.
    m_painter->setFont(m_option.font);
    const int normalHeight = m_painter->fontMetrics().height();
    m_painter->setPen(QColor(138, 163, 182));
    drawElided(m_painter, QRect(block.left(), y2, block.width(), normalHeight), m_row.modelString);

    if (m_row.ip.isEmpty())
        return;
    QFont addressFont = m_option.font;
    addressFont.setFamily(QStringLiteral("Consolas"));
    // Where the named family is not installed, the hint steers font matching to another
    // fixed-width one.
    addressFont.setStyleHint(QFont::Monospace);
    m_painter->setFont(addressFont);
    m_painter->setPen(QColor(96, 120, 135));
    const QRect address(block.left(), y2 + normalHeight + 6, block.width(), m_painter->fontMetrics().height());
    drawElided(m_painter, address, m_row.ip);
}

// Lays the chips out in the row narrowed by the warnings shown, then draws each as a picture or,
// failing that, as the first letter of its kind: "rtsp" gives "R". Chip text uses the font left by
// paintTextBlock(): the address font if the row has an address, the option's font otherwise.
void DeviceCardPainter::paintVideoChips()
{
    if (m_row.videoInterfaces.isEmpty()) {
        paintNoVideo();
        return;
    }
    const QList<VideoChip> chips = VideoChip::layout(m_geometry.chipsArea(m_row.shownWarnings()),
                                                     m_row.videoInterfaces);
    for (const VideoChip &chip : chips) {
        if (chip.isOverflow()) {
            m_painter->setPen(QColor(180, 210, 220));
            // The margin of 3 pixels on each side gives the overflow text more room than a picture
            // gets.
            m_painter->drawText(chip.rect.adjusted(-3, -3, 3, 3), Qt::AlignCenter, chip.text);
            continue;
        }
        static const QStringList tintedKinds = {QStringLiteral("http"), QStringLiteral("rtsp"), QStringLiteral("rtp"),
                                                QStringLiteral("udp")};
        // The listed kinds are recoloured white; an invalid colour tells resourcePixmap() to keep
        // the picture's own colours.
        const QColor tint = tintedKinds.contains(chip.kind) ? QColor(Qt::white) : QColor();
        const QPixmap picture = CardPixmaps::resourcePixmap(
            QStringLiteral(":/icones/ressources/%1Vid.png").arg(chip.kind), chip.rect.size(), tint);
        if (!picture.isNull()) {
            m_painter->drawPixmap(chip.rect, picture);
        } else if (!chip.kind.isEmpty()) {
            m_painter->setPen(lightText);
            m_painter->drawText(chip.rect, Qt::AlignCenter, chip.kind.left(1).toUpper());
        }
    }
}

// Centres the icon on the whole chips row and starts the text 6 pixels after it: in a row from x
// 18 to 181, the icon covers 89 to 108 and the text starts at 114.
void DeviceCardPainter::paintNoVideo()
{
    const QRect &row = m_geometry.chipsRow;
    const QRect icon(row.center().x() - 10, row.center().y() - 10, 20, 20);
    const QPixmap warning = CardPixmaps::resourcePixmap(warningIconPath, icon.size());
    if (warning.isNull())
        paintWarningFallback(icon);
    else
        m_painter->drawPixmap(icon, warning);
    m_painter->setFont(m_option.font);
    // Must follow the icon, because the fallback turns the pen off and text needs one.
    m_painter->setPen(QColor(110, 130, 150));
    const QRect text(icon.right() + 6, row.top(), row.width() - 6 - 20, row.height());
    m_painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QObject::tr("No video"));
}

void DeviceCardPainter::paintWarningFallback(const QRect &rect)
{
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(QColor(220, 160, 0));
    m_painter->drawRoundedRect(rect, 4, 4);
}

// The two warnings are independent and have fixed places, so the upper one does not move down when
// it is alone. Their conditions are the ones shownWarnings() counts to narrow the chips, so a new
// warning has to be added in both places.
void DeviceCardPainter::paintWarnings()
{
    if (m_row.subnetMismatch()) {
        const QRect &rect = m_geometry.subnetWarning;
        const QPixmap noLink = CardPixmaps::resourcePixmap(noLinkIconPath, QSize(18, 18));
        if (!noLink.isNull()) {
            m_painter->drawPixmap(rect, noLink);
        } else {
            m_painter->setPen(Qt::NoPen);
            m_painter->setBrush(QColor(210, 80, 80));
            m_painter->drawEllipse(rect);
            m_painter->setPen(QPen(Qt::white, 2.0));
            m_painter->drawLine(rect.topLeft() + QPoint(4, 4), rect.bottomRight() - QPoint(4, 4));
        }
    }
    if (m_row.udpBindFailed()) {
        const QRect &rect = m_geometry.udpBindWarning;
        const QPixmap warning = CardPixmaps::resourcePixmap(warningIconPath, rect.size());
        if (warning.isNull())
            paintWarningFallback(rect);
        else
            m_painter->drawPixmap(rect, warning);
    }
}

void DeviceCardPainter::paintDeleteButton()
{
    const QRect &rect = m_geometry.deleteButton;
    // The size repeats the button's side in the geometry; if the two differ, the picture is scaled
    // when drawn.
    const QPixmap close = CardPixmaps::resourcePixmap(closeIconPath, QSize(24, 24), QColor(Qt::white));
    if (!close.isNull()) {
        m_painter->drawPixmap(rect, close);
        return;
    }
    m_painter->setPen(lightText);
    m_painter->drawText(rect, Qt::AlignCenter, QStringLiteral("x"));
}

void DeviceCardPainter::paintCheckBadge()
{
    m_painter->setPen(QPen(QColor(15, 24, 32, 200), 1.0));
    m_painter->setBrush(accent);
    m_painter->drawEllipse(m_geometry.checkBadge);
    const QRect &b = m_geometry.checkBadge;
    // The tick's points are mostly fractions of the badge, so it follows a change of size. For a
    // badge at 155,215 with a side of 26, it runs from 162.28,227 through 166,232.72 to
    // 174.28,222.28.
    const QPointF start(b.left() + 0.28 * b.width(), b.center().y());
    const QPointF corner(b.center().x() - 1, b.bottom() - 0.28 * b.height());
    const QPointF end(b.right() - 0.22 * b.width(), b.top() + 0.28 * b.height());
    QPen tick(QColor(15, 24, 32), 2.0);
    // The tick is two separate lines; round caps close the joint where they meet.
    tick.setCapStyle(Qt::RoundCap);
    m_painter->setPen(tick);
    m_painter->drawLine(start, corner);
    m_painter->drawLine(corner, end);
}
