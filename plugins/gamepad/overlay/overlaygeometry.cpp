/*
 * Computes where the picture lies in a widget and converts rectangles between widget pixels and
 * fractions of that area. contentRect supplies the area, normalized divides by it, and placed
 * multiplies back and rounds through pixelRect. The functions keep no state, so callers must pass
 * the same content rectangle both ways to get a place back, to within rounding.
 */
#include "overlaygeometry.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

int rounded(double value, int lowest, int highest)
{
    // NaN has no order, so clamp would let it through to lround. Clamping before rounding keeps
    // infinities and huge values within int.
    if (std::isnan(value))
        return lowest;
    return int(std::lround(std::clamp(value, double(lowest), double(highest))));
}

QRect centred(const QSize &picture, const QSize &size)
{
    // Integer halves truncating toward zero: a covering picture gets negative
    // offsets.
    return QRect(QPoint((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2), picture);
}

} // namespace

#ifdef ORVANTA_HOST_OVERLAY
namespace HostOverlay {
#endif
namespace OverlayGeometry {

QRect contentRect(const QSize &pictureSize, OverlayLines::BackgroundScaleMode mode, const QSize &size)
{
    const QRect whole(QPoint(0, 0), size);
    if (pictureSize.isEmpty() || size.isEmpty())
        return whole;
    switch (mode) {
    case OverlayLines::Stretch:
        return whole;
    case OverlayLines::Contain:
        // A 400x200 picture in an 800x600 widget becomes 800x400 at (0, 100); under Cover it
        // becomes 1200x600 at (-200, 0).
        return centred(pictureSize.scaled(size, Qt::KeepAspectRatio), size);
    case OverlayLines::Cover:
        return centred(pictureSize.scaled(size, Qt::KeepAspectRatioByExpanding), size);
    case OverlayLines::Center:
        return centred(pictureSize, size);
    }
    return whole;
}

QRectF normalized(const QRect &rect, const QRect &content)
{
    if (content.width() <= 0 || content.height() <= 0)
        return {};
    const double width = content.width();
    const double height = content.height();
    // Not clamped: a rectangle left of or above the picture gets negative fractions, which placed
    // turns back into the same spot.
    return QRectF((rect.x() - content.left()) / width, (rect.y() - content.top()) / height, rect.width() / width,
                  rect.height() / height);
}

QRect pixelRect(double x, double y, double width, double height)
{
    return QRect(rounded(x, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), rounded(y, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                 rounded(width, 1, QWIDGETSIZE_MAX), rounded(height, 1, QWIDGETSIZE_MAX));
}

QRect placed(const QRectF &fraction, const QRect &content)
{
    if (content.width() <= 0 || content.height() <= 0)
        return {};
    // The content's offset is added before rounding, so each value is rounded once.
    return pixelRect(content.left() + fraction.x() * content.width(), content.top() + fraction.y() * content.height(),
                     fraction.width() * content.width(), fraction.height() * content.height());
}

} // namespace OverlayGeometry
#ifdef ORVANTA_HOST_OVERLAY
} // namespace HostOverlay
#endif
