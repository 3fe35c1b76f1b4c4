#pragma once

#include "zoomslider.h"
#include "zoomslidergeometry.h"

class QPainter;

// Paints a zoom slider over its styled background: the segment bands, the
// track with its fill and ticks, the plus and minus buttons and the handle.
class ZoomSliderPainter
{
public:
    ZoomSliderPainter(const ZoomSlider &slider, QPainter &painter);

    void paint();

private:
    void paintBands();
    void paintTrack();
    void paintFill();
    void paintSegmentNames();
    void paintTicks();
    void paintButton(QPoint centre, bool plus, bool hovered);
    void paintHandle();
    QFont smallFont() const;

    const ZoomSlider &m_slider;
    QPainter &m_painter;
    ZoomSliderGeometry m_geometry;
    bool m_enabled;
    QColor m_handle;
    QColor m_tick;
    QColor m_accent;
};
