#pragma once

#include "overlaylines.h"

#include <QRect>
#include <QRectF>
#include <QSize>

// Where the gamepad's picture lies in the overlay, and the overlay's places
// as fractions of it: nodes keep their place on the picture when the widget
// is resized, the picture replaced or the scale mode changed. The program's
// reduced overlay has its own copy, beside its own OverlayLines.
#ifdef ORVANTA_HOST_OVERLAY
namespace HostOverlay {
#endif
namespace OverlayGeometry {

// The rectangle in which a picture of `pictureSize` is drawn by `mode` in a
// widget of `size`; the whole widget without a picture, for an empty size
// and for Stretch.
QRect contentRect(const QSize &pictureSize, OverlayLines::BackgroundScaleMode mode, const QSize &size);

// `rect` as fractions of `content`; a null rectangle when `content` has no
// area.
QRectF normalized(const QRect &rect, const QRect &content);

// A widget rectangle of pixel values rounded to the nearest integer, halves
// away from zero, as the overlay's files have always been read; at least a
// pixel large, and within what a widget can hold whatever a damaged file
// says.
QRect pixelRect(double x, double y, double width, double height);

// The widget rectangle of the fractions `fraction` of `content`, at least one
// pixel wide and high; a null rectangle when `content` has no area.
QRect placed(const QRectF &fraction, const QRect &content);

} // namespace OverlayGeometry
#ifdef ORVANTA_HOST_OVERLAY
} // namespace HostOverlay
#endif
