#pragma once

#include "zoomslider.h"

// The value arithmetic of a zoom slider's segments: which segment holds a
// value, the allowed value nearest to it, one step up or down, and the
// values that get a tick.
namespace ZoomSegments {

int segmentOf(const QList<ZoomSlider::Segment> &segments, double v);
double snapValue(double v, const ZoomSlider::Segment &segment);
double stepValue(double v, const ZoomSlider::Segment &segment, int direction);
// The tick values, thinned to about maxTicks: every k-th value from the first,
// and the last one.
QList<double> tickValues(const ZoomSlider::Segment &segment, int maxTicks);

} // namespace ZoomSegments
