/*
 * Draws a gamepad card from a row's data and the geometry computed for its cell. paintCard lays
 * the parts over each other from the body up to the badge, and the helpers each set the pen, brush
 * or font they need and leave it changed, so paintCard saves and restores the painter around them.
 * Pictures named by a path go through the shared pixmap cache, and most pictures have a plain
 * drawn replacement when they cannot be loaded.
 */
#include <gamepad/cards/cardpainter.h>

#include <gamepad/cards/cardlayout.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace Gamepad {

namespace {

// The key must name everything the pixmap depends on, here the path and the size, or one card
// would get another's picture. A picture that fails to load is tried again on the next call,
// because only usable ones are inserted.
QPixmap cachedIconPixmap(const QString &key, const QString &path, const QSize &size)
{
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QIcon(path).pixmap(size);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// Filling a path uses neither the pen nor the brush of the painter, so both stay as they were.
void fillRounded(QPainter *painter, const QRectF &rect, qreal radius, const QColor &fill)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter->fillPath(path, fill);
}

// The pen stays set and the brush stays off afterwards, so code that draws a filled shape next
// must set its own.
void outlineRounded(QPainter *painter, const QRectF &rect, qreal radius, const QPen &pen)
{
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(rect, radius, radius);
}

void drawCentredLetter(QPainter *painter, const QRect &rect, const QString &letter)
{
    painter->setPen(QColor(230, 240, 245, 255));
    painter->drawText(rect, Qt::AlignCenter, letter);
}

void paintBody(QPainter *painter, const QRect &card, bool hover)
{
    // The shadow is the card's own shape moved two pixels down. It has to be drawn first, since
    // the body then covers all but its lower edge.
    fillRounded(painter, QRectF(card.translated(0, 2)), 13, QColor(0, 0, 0, 40));

    QLinearGradient body(card.topLeft(), card.bottomLeft());
    body.setColorAt(0, hover ? QColor(20, 32, 42, 255) : QColor(18, 28, 37, 255));
    body.setColorAt(1, hover ? QColor(11, 18, 24, 255) : QColor(9, 14, 19, 255));
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(QRectF(card), 12, 12);
    painter->fillPath(bodyPath, body);
    outlineRounded(painter, QRectF(card), 12, QPen(QColor(48, 76, 94, hover ? 210 : 160), 1.0));

    outlineRounded(painter, QRectF(card.adjusted(1, 1, -1, -1)), 11, QPen(QColor(255, 255, 255, hover ? 18 : 12)));

    // The accent is transparent at both ends and strongest in the middle. Its line starts and ends
    // 12 pixels in, the corner radius of the body, so it stays on the straight part of the top
    // edge.
    QLinearGradient accent(card.left(), 0, card.right(), 0);
    accent.setColorAt(0, QColor(110, 200, 215, 0));
    accent.setColorAt(0.5, QColor(110, 200, 215, hover ? 160 : 120));
    accent.setColorAt(1, QColor(110, 200, 215, 0));
    painter->setPen(QPen(QBrush(accent), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(QPoint(card.left() + 12, card.top() + 1), QPoint(card.right() - 12, card.top() + 1));
}

void paintTexts(QPainter *painter, const QStyleOptionViewItem &option, const QRect &block, const CardRow &row)
{
    QFont titleFont = option.font;
    titleFont.setPointSizeF(titleFont.pointSizeF() + 2.0);
    titleFont.setWeight(QFont::Bold);
    const QFont secondFont = option.font;
    QFont fixedFont = option.font;
    fixedFont.setFamily(QStringLiteral("Consolas"));
    fixedFont.setStyleHint(QFont::Monospace, QFont::PreferDefault);

    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics secondMetrics(secondFont);
    const QFontMetrics fixedMetrics(fixedFont);
    const int flags = Qt::AlignHCenter | Qt::AlignTop;

    // A free function has no tr(), so the translation context is spelled out. It must stay the
    // same text as in the translation files, or the lookup falls back to the source string.
    const QString title = row.name.isEmpty() ? QCoreApplication::translate("Gamepad::DeviceItemDelegate", "<Sans nom>")
                                             : row.name;
    painter->setFont(titleFont);
    painter->setPen(QColor(232, 240, 245, 255));
    painter->drawText(block, flags, titleMetrics.elidedText(title, Qt::ElideRight, block.width()));

    const QString second = row.product.isEmpty() ? row.modelString
                                                 : QStringLiteral("%1 - %2").arg(row.product, row.modelString);
    const QRect secondRect(block.left(), block.top() + titleMetrics.height() + 4, block.width(),
                           secondMetrics.height());
    painter->setFont(secondFont);
    painter->setPen(QColor(138, 163, 182, 255));
    painter->drawText(secondRect, flags, secondMetrics.elidedText(second, Qt::ElideRight, block.width()));

    // The address is the last line, so nothing after it is skipped by leaving here.
    if (row.ip.isEmpty())
        return;
    const QRect ipRect(block.left(), block.top() + titleMetrics.height() + secondMetrics.height() + 10, block.width(),
                       fixedMetrics.height());
    painter->setFont(fixedFont);
    painter->setPen(QColor(96, 120, 135, 255));
    painter->drawText(ipRect, flags, fixedMetrics.elidedText(row.ip, Qt::ElideRight, block.width()));
}

// Fills the chip row when there are no chips: the icon sits at the centre of the area and the
// label runs from its right side to the area's edge. For an area from x 18 to 281 the icon covers
// 139 to 158 and the label 165 to 281.
void paintNoControls(QPainter *painter, const QStyleOptionViewItem &option, const QRect &area)
{
    const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
    const QRect icon(centre.x() - 10, centre.y() - 10, 20, 20);
    const QPixmap warning = resourcePixmap(CardPictures::Warning, icon.size());
    if (!warning.isNull())
        painter->drawPixmap(icon, warning);
    else
        fillRounded(painter, QRectF(icon), 4, QColor(220, 160, 0, 255));

    painter->setFont(option.font);
    painter->setPen(QColor(110, 130, 150, 255));
    const QRect label(icon.right() + 1 + 6, area.top(), area.right() - icon.right() - 6, area.height());
    painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                      QCoreApplication::translate("Gamepad::DeviceItemDelegate", "No controls"));
}

void paintChip(QPainter *painter, const DeviceChip &chip)
{
    // The background reaches 3 pixels beyond the chip on each side, 26 in all. With a step of 28
    // this leaves 2 pixels between neighbours, so a larger margin would make them touch.
    const QRectF grown(chip.rect.adjusted(-3, -3, 3, 3));
    if (chip.kind == TextChip) {
        fillRounded(painter, grown, 6, QColor(20, 32, 42, 210));
        outlineRounded(painter, grown, 6, QPen(QColor(110, 200, 215, 140)));
        painter->setPen(QColor(180, 210, 220, 255));
        painter->drawText(grown, Qt::AlignCenter, chip.label);
        return;
    }

    fillRounded(painter, grown, 6, QColor(18, 28, 36, 200));
    outlineRounded(painter, grown, 6, QPen(QColor(49, 76, 94, 140)));
    // Text chips have returned above, so a chip that is not an axis is a button from here on.
    const bool axis = chip.kind == AxisChip;
    const QPixmap icon = resourcePixmap(axis ? CardPictures::Axis : CardPictures::Button, chip.rect.size());
    if (!icon.isNull()) {
        painter->drawPixmap(chip.rect, icon);
        return;
    }
    // Without the picture, the colour and the letter still tell an axis from a button.
    fillRounded(painter, QRectF(chip.rect), 4, axis ? QColor(60, 140, 220, 255) : QColor(60, 180, 140, 255));
    drawCentredLetter(painter, chip.rect, axis ? QStringLiteral("A") : QStringLiteral("B"));
}

void paintCloseButton(QPainter *painter, const QRect &close)
{
    painter->setPen(QPen(QColor(49, 76, 94, 160), 1.0));
    // The disc is drawn under the icon as well as under the letter, so the button keeps its round
    // shape in both cases.
    painter->setBrush(QColor(24, 35, 45, 200));
    painter->drawEllipse(close);
    const QPixmap icon = resourcePixmap(CardPictures::Close, QSize(24, 24));
    if (!icon.isNull())
        painter->drawPixmap(close, icon);
    else
        drawCentredLetter(painter, close, QStringLiteral("x"));
}

void paintBadge(QPainter *painter, const QRect &badge)
{
    painter->setPen(QPen(QColor(15, 24, 32, 200), 1.0));
    painter->setBrush(QColor(110, 200, 215, 255));
    painter->drawEllipse(badge);

    // The check mark is two strokes placed by fractions of the badge. For a 26 pixel badge at the
    // origin it runs from (7.28, 12) down to (11, 17.72) and up to (19.28, 7.28).
    const qreal centreX = (badge.left() + badge.right()) / 2;
    const qreal centreY = (badge.top() + badge.bottom()) / 2;
    const QPointF start(badge.left() + 0.28 * badge.width(), centreY);
    const QPointF corner(centreX - 1, badge.bottom() - 0.28 * badge.height());
    const QPointF end(badge.right() - 0.22 * badge.width(), badge.top() + 0.28 * badge.height());
    painter->setPen(QPen(QColor(15, 24, 32, 255), 2.0, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(start, corner);
    painter->drawLine(corner, end);
}

} // namespace

// A string is taken as a path and cached under path and size. An icon has no path to make a key
// from, so it is rendered directly. Any other content gives a null pixmap.
QPixmap imagePixmap(const QVariant &value, const QSize &size)
{
    if (value.userType() == QMetaType::QString) {
        const QString path = value.toString();
        return cachedIconPixmap(QStringLiteral("img:%1:%2x%3").arg(path).arg(size.width()).arg(size.height()), path,
                                size);
    }
    if (value.canConvert<QIcon>())
        return value.value<QIcon>().pixmap(size, QIcon::Normal, QIcon::Off);
    return {};
}

QPixmap resourcePixmap(const QString &path, const QSize &size)
{
    if (path.isEmpty())
        return {};
    // The "res:" prefix keeps these entries apart from the "img:" ones for the same path and size.
    return cachedIconPixmap(QStringLiteral("res:%1:%2x%3").arg(path).arg(size.width()).arg(size.height()), path, size);
}

void paintCard(QPainter *painter, const QStyleOptionViewItem &option, const CardRow &row)
{
    const CardGeometry geometry(option.rect);
    const bool hover = option.state.testFlag(QStyle::State_MouseOver);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    paintBody(painter, geometry.card, hover);

    // Keyboard focus and selection share this outline; the badge drawn at the end is what marks a
    // selected card alone.
    if (row.selected || option.state.testFlag(QStyle::State_HasFocus))
        outlineRounded(painter, QRectF(geometry.card.adjusted(-1, -1, 1, 1)), 13,
                       QPen(QColor(110, 200, 215, 140), 2.0));

    painter->setPen(QPen(QColor(10, 16, 22, 200), 1.0));
    painter->setBrush(row.connected ? QColor(60, 200, 120, 255) : QColor(200, 70, 70, 255));
    painter->drawEllipse(geometry.dot);

    // The picture has no replacement: without an image, or with one that does not load, its place
    // shows the card body.
    if (row.image.isValid()) {
        const QPixmap picture = imagePixmap(row.image, geometry.picture.size());
        if (!picture.isNull())
            painter->drawPixmap(geometry.picture, picture);
    }

    paintTexts(painter, option, geometry.text, row);

    const QList<DeviceChip> chips = layoutChips(geometry.chips, row.videoInterfaces);
    if (chips.isEmpty())
        paintNoControls(painter, option, geometry.chips);
    for (const DeviceChip &chip : chips)
        paintChip(painter, chip);

    paintCloseButton(painter, geometry.close);
    // The badge's rectangle overlaps the right end of the chip row, so it is drawn after the chips
    // to stay visible.
    if (row.selected)
        paintBadge(painter, geometry.badge);

    painter->restore();
}

} // namespace Gamepad
