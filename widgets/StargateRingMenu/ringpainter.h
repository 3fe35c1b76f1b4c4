#pragma once

#include <QIcon>
#include <QString>

class QPainter;
class RingGeometry;
class StargateRingMenu;

// Draws the parts of a ring menu with the ring's current appearance: the
// segments with their gradient and outline, the label and icon inside each,
// and the radial separators.
class RingPainter
{
public:
    struct Content
    {
        QString text;
        QIcon icon;
        // Dims the label and the icon.
        bool dimmed = false;
        // Draws the icon in its disabled look.
        bool iconDisabled = false;
    };

    RingPainter(const StargateRingMenu &ring, const RingGeometry &geometry, QPainter &painter);

    void drawSegment(int index, bool enabled, bool hovered, bool pressed);
    void drawContent(int index, const Content &content);
    void drawSeparators(int count);

private:
    void turn(double tangent, int rotationMode);

    const StargateRingMenu &m_ring;
    const RingGeometry &m_geometry;
    QPainter &m_painter;
};
