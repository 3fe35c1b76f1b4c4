/*
 * Draws one frame of the slider from colours, enabled state and geometry taken at construction,
 * while value, hover and drag state are read from the slider as the parts are drawn. The work runs
 * from back to front, so later parts cover earlier ones. The helpers take their colours from
 * m_tick, m_accent and m_handle, which paint() rewrites between steps to fade a disabled slider.
 * The order of the steps therefore decides the colours as well as the overlap.
 */
#include "zoomsliderpainter.h"

#include "zoomsegments.h"

#include <widgets/SliderPaint/sliderpaint.h>

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

using SliderPaint::scaledAlpha;

namespace {

// Numeric leaves the switch and shares the final return, so a value outside the three cases would
// also be named "Numeric".
QString modeName(ZoomSlider::Mode mode)
{
    switch (mode) {
    case ZoomSlider::Digital:
        return QStringLiteral("Digital");
    case ZoomSlider::Direct:
        return QStringLiteral("Direct");
    case ZoomSlider::Numeric:
        break;
    }
    return QStringLiteral("Numeric");
}

} // namespace

// The slider and the QPainter are kept by reference and must outlive this object. The geometry is
// measured once here, so a resized slider needs a new painter.
ZoomSliderPainter::ZoomSliderPainter(const ZoomSlider &slider, QPainter &painter)
    : m_slider(slider)
    , m_painter(painter)
    , m_geometry(slider.size(), slider.plusMinusVisible(), slider.minimum(), slider.maximum())
    , m_enabled(slider.isEnabled())
{
    const QPalette &palette = slider.palette();
    // An invalid colour counts as not set and falls back to the slider's palette.
    m_handle = slider.handleColor().isValid() ? slider.handleColor() : palette.color(QPalette::Button);
    m_tick = slider.tickColor().isValid() ? slider.tickColor() : palette.color(QPalette::Light);
    m_accent = slider.activeRangeColor().isValid() ? slider.activeRangeColor() : palette.color(QPalette::Highlight);
}

void ZoomSliderPainter::paint()
{
    // The unfaded colours are kept aside because the members are overwritten below, and each group
    // of parts fades them by its own factor. The members are not restored at the end, so a second
    // paint() on the same disabled object would start from faded colours.
    const QColor tick = m_tick;
    const QColor accent = m_accent;
    if (!m_slider.segments().isEmpty()) {
        if (!m_enabled) {
            m_tick = scaledAlpha(tick, 0.6);
            m_accent = scaledAlpha(accent, 0.55);
        }
        if (m_slider.drawSegmentBackground())
            paintBands();
        paintTrack();
        paintFill();
        if (m_slider.drawSegmentLabels())
            paintSegmentNames();
        paintTicks();
    }
    if (m_slider.plusMinusVisible()) {
        m_tick = m_enabled ? tick : scaledAlpha(tick, 0.55);
        // The buttons get the full accent even on a disabled slider, and they are drawn before
        // m_handle is faded because paintButton() applies its own weaker opacity to it.
        m_accent = accent;
        const ZoomSlider::Zone hover = m_slider.hoverZone();
        paintButton(m_geometry.plusCentre, true, hover == ZoomSlider::Zone::Plus);
        paintButton(m_geometry.minusCentre, false, hover == ZoomSlider::Zone::Minus);
    }
    m_accent = m_enabled ? accent : scaledAlpha(accent, 0.55);
    if (!m_enabled)
        m_handle = scaledAlpha(m_handle, 0.55);
    paintHandle();
}

// Fills one band across the full width for each segment. The colour is the segment's own if valid,
// else the range colour at the same index, else the accent.
void ZoomSliderPainter::paintBands()
{
    const QList<QColor> &rangeColors = m_slider.rangeColorList();
    const QList<ZoomSlider::Segment> &segments = m_slider.segments();
    m_painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const ZoomSlider::Segment &segment = segments.at(i);
        QColor color = segment.color.isValid() ? segment.color : i < rangeColors.size() ? rangeColors.at(i) : m_accent;
        // A fully transparent colour is given a faint alpha of 34 instead of vanishing. This comes
        // before the disabled fade, so that the fade applies to it too.
        if (color.alpha() == 0)
            color.setAlpha(34);
        if (!m_enabled)
            color = scaledAlpha(color, 0.55);
        // The segment's minimum gives the lower edge, which has the larger y, so bottom - top is
        // the height of the band.
        const int bottom = m_geometry.yOf(segment.min);
        const int top = m_geometry.yOf(std::min(segment.max, m_slider.maximum()));
        m_painter.fillRect(QRectF(0, top, m_geometry.width, bottom - top), color);
    }
}

void ZoomSliderPainter::paintTrack()
{
    // On a disabled slider m_tick has already been faded by paint(), so the factors 0.6, 0.35 and
    // 0.55 are applied one after another.
    QColor color = scaledAlpha(m_tick, 0.35);
    if (!m_enabled)
        color = scaledAlpha(color, 0.55);
    const QRectF track(m_geometry.track);
    SliderPaint::drawTrack(m_painter, track, m_geometry.trackThickness / 2, color, 130, 145, m_enabled ? 110 : 70);
}

// Covers the track from the height of the current value down to its bottom end, in three layers: a
// halo when enabled, the gradient body and a thin outline.
void ZoomSliderPainter::paintFill()
{
    const QRectF track(m_geometry.track);
    const double top = m_geometry.yOf(m_slider.value());
    const QRectF fill(track.left(), top, track.width(), m_geometry.trackBottom - top);
    // At the minimum value yOf() returns trackBottom and the height is 0; stopping here keeps the
    // halo and outline from showing as a stray mark.
    if (fill.height() <= 0.5)
        return;
    const int radius = m_geometry.trackThickness / 2;
    if (m_enabled) {
        const ZoomSlider::Zone hover = m_slider.hoverZone();
        const bool lit = m_slider.isDragging() || hover == ZoomSlider::Zone::Handle || hover == ZoomSlider::Zone::Track;
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(scaledAlpha(m_accent, lit ? 0.45 : 0.3));
        // The halo reaches 2 pixels beyond the fill on each side, and its radius grows by the same
        // 2 so that the corners stay parallel.
        m_painter.drawRoundedRect(fill.adjusted(-2, -2, 2, 2), radius + 2, radius + 2);
    }
    QLinearGradient gradient(fill.topLeft(), fill.bottomLeft());
    gradient.setColorAt(0.0, m_accent.lighter(125));
    gradient.setColorAt(1.0, m_accent.darker(125));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(gradient);
    m_painter.drawRoundedRect(fill, radius, radius);
    QColor outline = m_accent.darker(180);
    // The outline is slightly more opaque than the accent but capped: an accent alpha of 140 gives
    // 165, and 255 gives 230.
    outline.setAlpha(std::min(m_accent.alpha() + 25, 230));
    m_painter.setPen(QPen(outline, 1));
    m_painter.setBrush(Qt::NoBrush);
    // Insetting by half a pixel keeps the 1 pixel pen inside the edge of the fill.
    m_painter.drawRoundedRect(fill.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

QFont ZoomSliderPainter::smallFont() const
{
    QFont font = m_slider.font();
    // A font sized in pixels reports a point size of -1 and is left as it is. Otherwise the size
    // drops by one but not below 7: 9 becomes 8, and 7 stays 7.
    if (font.pointSize() > 0)
        font.setPointSize(std::max(font.pointSize() - 1, 7));
    return font;
}

void ZoomSliderPainter::paintSegmentNames()
{
    m_painter.setFont(smallFont());
    m_painter.setPen(m_tick);
    for (const ZoomSlider::Segment &segment : m_slider.segments()) {
        // The name is centred on the midpoint between the segment's two ends, in a box 16 pixels
        // high.
        const double middle = (m_geometry.yOf(segment.max) + m_geometry.yOf(segment.min)) / 2.0;
        m_painter.drawText(QRectF(0, middle - 8, m_geometry.width, 16), Qt::AlignCenter, modeName(segment.mode));
    }
}

void ZoomSliderPainter::paintTicks()
{
    const int t = m_geometry.trackThickness;
    // Ticks start 2 pixels right of the track and stop at least 3 pixels before the widget's edge.
    // With width 40 the track is 9 thick from x = 16, so xs is 27, minor ticks end at 32 and major
    // ones at 36.
    const int xs = int(std::round(m_geometry.track.x() + t + 2.0));
    const int minorEnd = std::min(xs + std::max(int(std::round(0.6 * t)), 3), m_geometry.width - 3);
    const int majorEnd = std::min(xs + std::max(int(std::round(0.95 * t)), 5), m_geometry.width - 3);
    const int handleY = m_geometry.yOf(m_slider.value());
    const QFont labelFont = smallFont();
    for (const ZoomSlider::Segment &segment : m_slider.segments()) {
        const QList<double> values = ZoomSegments::tickValues(segment, m_slider.maxTicksPerSegment());
        for (qsizetype k = 0; k < values.size(); ++k) {
            const double v = std::max(std::min(values.at(k), segment.max), segment.min);
            // The ticks on a segment's two ends are the major ones: longer, and drawn with a 2
            // pixel pen.
            const bool major = SliderPaint::sameValue(v, segment.min) || SliderPaint::sameValue(v, segment.max);
            const int y = m_geometry.yOf(v);
            // A smaller y lies above the handle, beside the unfilled part of the track; ticks
            // level with the handle or below it take the accent colour of the fill.
            QColor color = y < handleY ? m_tick : scaledAlpha(m_accent, 0.85);
            if (!m_enabled)
                color = scaledAlpha(color, 0.75);
            m_painter.setPen(QPen(color, major ? 2 : 1, Qt::SolidLine, Qt::RoundCap));
            m_painter.drawLine(QPointF(xs, y), QPointF(major ? majorEnd : minorEnd, y));
            // Labels pair with ticks by index, and just in Digital segments; ticks beyond the end
            // of the label list stay bare.
            if (segment.mode == ZoomSlider::Digital && k < segment.labels.size()) {
                m_painter.setFont(labelFont);
                m_painter.setPen(m_tick);
                m_painter.drawText(QRectF(0, y - 7, xs - 2, 14), Qt::AlignRight | Qt::AlignVCenter,
                                   segment.labels.at(k));
            }
        }
    }
}

// Builds the button from the outside in: glow, shadow, disc, then the sign. The disc uses the
// handle colour at low opacity, so what lies behind shows through.
void ZoomSliderPainter::paintButton(QPoint centre, bool plus, bool hovered)
{
    const double rb = m_geometry.buttonRadius;
    const QPointF c(centre);
    if (hovered && m_enabled)
        SliderPaint::drawGlow(m_painter, c, rb + 10, rb + 7, scaledAlpha(m_accent, 0.28));
    SliderPaint::drawShadow(m_painter, c + QPointF(0, 1), rb + 10, rb + 5, hovered ? 85 : 70);

    const QColor body = scaledAlpha(m_handle, m_enabled ? 0.22 : 0.12);
    QLinearGradient fill(c - QPointF(0, rb), c + QPointF(0, rb));
    fill.setColorAt(0.0, body.lighter(hovered ? 135 : 125));
    fill.setColorAt(1.0, body.darker(hovered ? 135 : 120));
    if (hovered)
        m_painter.setPen(QPen(scaledAlpha(m_accent, 0.9), 2));
    else
        m_painter.setPen(QPen(QColor(0, 0, 0, m_enabled ? 110 : 70), 1));
    m_painter.setBrush(fill);
    m_painter.drawEllipse(c, rb, rb);

    m_painter.setPen(QPen(hovered ? scaledAlpha(m_accent, 0.95) : m_tick, 2, Qt::SolidLine, Qt::RoundCap));
    // Half the length of a bar: a radius of 12 gives 6.6, rounded to 7. Both signs share the
    // horizontal bar and plus adds the vertical one.
    const double a = std::round(0.55 * rb);
    m_painter.drawLine(c - QPointF(a, 0), c + QPointF(a, 0));
    if (plus)
        m_painter.drawLine(c - QPointF(0, a), c + QPointF(0, a));
}

// Relies on paint() having set m_accent and m_handle for the enabled state just before; unlike
// paintButton(), it does not fade the body itself.
void ZoomSliderPainter::paintHandle()
{
    const double rh = m_geometry.handleRadius;
    const QPointF c(0.5 * m_geometry.width, m_geometry.yOf(m_slider.value()));
    const bool active = m_slider.isDragging() || m_slider.hoverZone() == ZoomSlider::Zone::Handle;
    if (active && m_enabled)
        SliderPaint::drawGlow(m_painter, c, rh + 10, rh + 7, scaledAlpha(m_accent, 0.32));
    SliderPaint::drawShadow(m_painter, c + QPointF(0, 1), rh + 10, rh + 5, active ? 90 : 75);

    QLinearGradient fill(c - QPointF(0, rh), c + QPointF(0, rh));
    fill.setColorAt(0.0, m_handle.lighter(active ? 132 : 122));
    fill.setColorAt(1.0, m_handle.darker(active ? 132 : 120));
    if (active)
        m_painter.setPen(QPen(scaledAlpha(m_accent, 0.95), 2));
    else
        m_painter.setPen(QPen(QColor(0, 0, 0, m_enabled ? 105 : 70), 1));
    m_painter.setBrush(fill);
    m_painter.drawEllipse(c, rh, rh);

    m_painter.setPen(QPen(QColor(255, 255, 255, !m_enabled ? 60 : active ? 130 : 95), 1));
    m_painter.setBrush(Qt::NoBrush);
    // A pale ring 1.5 pixels inside the rim, drawn without a brush so that the gradient beneath
    // stays visible.
    m_painter.drawEllipse(QRectF(c.x() - rh + 1.5, c.y() - rh + 1.5, 2 * (rh - 1.5), 2 * (rh - 1.5)));
}
