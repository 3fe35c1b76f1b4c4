#include "overlaygeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves away from zero, as the overlay file's places have always been read.
int rounded(double value)
{
    return int(std::lround(value));
}

QRect centred(const QSize &picture, const QSize &size)
{
    // Integer halves truncating toward zero: a covering picture gets negative
    // offsets.
    return QRect(QPoint((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2), picture);
}

} // namespace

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
    return QRectF((rect.x() - content.left()) / width, (rect.y() - content.top()) / height, rect.width() / width,
                  rect.height() / height);
}

QRect placed(const QRectF &fraction, const QRect &content)
{
    if (content.width() <= 0 || content.height() <= 0)
        return {};
    return QRect(rounded(content.left() + fraction.x() * content.width()),
                 rounded(content.top() + fraction.y() * content.height()),
                 std::max(1, rounded(fraction.width() * content.width())),
                 std::max(1, rounded(fraction.height() * content.height())));
}

} // namespace OverlayGeometry
