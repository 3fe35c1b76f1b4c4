/*
 * Maps a value to its segment and to the positions allowed there. A Direct segment with listed
 * values allows those values; other segments use a grid that starts at their minimum and advances
 * by their step. The slider looks up the segment with segmentOf() first, then hands it to
 * snapValue() or stepValue().
 */
#include "zoomsegments.h"

#include <algorithm>
#include <cmath>

namespace ZoomSegments {

namespace {

bool hasValueList(const ZoomSlider::Segment &segment)
{
    return segment.mode == ZoomSlider::Direct && !segment.values.isEmpty();
}

// A step that is not positive spans the whole segment.
double stepOf(const ZoomSlider::Segment &segment)
{
    return segment.step > 0 ? segment.step : segment.max - segment.min;
}

double clampInto(double v, const ZoomSlider::Segment &segment)
{
    return std::max(std::min(v, segment.max), segment.min);
}

// The index of the listed value nearest to v, the first one on a tie.
qsizetype nearestIndex(double v, const QList<double> &values)
{
    qsizetype best = 0;
    for (qsizetype i = 1; i < values.size(); ++i) {
        if (std::abs(values.at(i) - v) < std::abs(values.at(best) - v))
            best = i;
    }
    return best;
}

} // namespace

int segmentOf(const QList<ZoomSlider::Segment> &segments, double v)
{
    // The first match wins, so with segments 0..10 and 10..20 the value 10 belongs to index 0. The
    // small tolerance absorbs rounding at the edges; a value in a gap gives -1.
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (segments.at(i).min - 1e-12 <= v && v <= segments.at(i).max + 1e-12)
            return int(i);
    }
    return -1;
}

double snapValue(double v, const ZoomSlider::Segment &segment)
{
    v = clampInto(v, segment);
    if (hasValueList(segment))
        return clampInto(segment.values.at(nearestIndex(v, segment.values)), segment);
    const double step = stepOf(segment);
    if (step <= 0)
        return v;
    // The grid counts from min, not from zero: with min 1 and step 2, 4.4 rounds to 2 steps and
    // becomes 5.
    return clampInto(segment.min + std::round((v - segment.min) / step) * step, segment);
}

double stepValue(double v, const ZoomSlider::Segment &segment, int direction)
{
    if (hasValueList(segment)) {
        // Moves by position in the list, so the order of the list decides which way is up; at
        // either end the index stays put.
        const qsizetype index = std::clamp(nearestIndex(v, segment.values) + direction, qsizetype(0),
                                           segment.values.size() - 1);
        return segment.values.at(index);
    }
    return clampInto(snapValue(v + direction * stepOf(segment), segment), segment);
}

QList<double> tickValues(const ZoomSlider::Segment &segment, int maxTicks)
{
    QList<double> all;
    if (hasValueList(segment)) {
        all = segment.values;
    } else {
        const double step = stepOf(segment);
        if (step <= 0)
            return {};
        // Multiples of the step rather than a running sum, so that long
        // segments do not drift off their grid.
        for (qsizetype k = 0;; ++k) {
            const double v = segment.min + k * step;
            // The quarter step of slack keeps a last tick that rounding pushed just past max, and
            // the min() below pins it to max.
            if (v > segment.max + step / 4)
                break;
            all.append(std::min(v, segment.max));
        }
    }
    if (all.size() <= maxTicks)
        return all;
    // Division rounded up: 101 values with maxTicks 50 give every = 3, so indices 0, 3 ... 99 are
    // kept and index 100 is added afterwards.
    const qsizetype every = std::max<qsizetype>((all.size() + maxTicks - 1) / maxTicks, 1);
    QList<double> thinned;
    for (qsizetype i = 0; i < all.size(); i += every)
        thinned.append(all.at(i));
    if ((all.size() - 1) % every != 0)
        thinned.append(all.last());
    return thinned;
}

} // namespace ZoomSegments
