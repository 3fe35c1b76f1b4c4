/*
 * Declares a short-lived painting object: construct it around an active painter, call paint once
 * per frame, and let it go.
 */
#pragma once

#include "hudstate.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRectF>

class QPainter;

// Draws the head-up display from its state, one element at a time, each
// with the painter state of its own.
class HudPainter
{
public:
    HudPainter(QPainter &painter, const HudState &state, const QRectF &area, const QFont &font);

    void paint();

    QColor symbolColour() const;
    QColor accentColour() const;
    QColor warningColour() const;

private:
    struct Tape
    {
        QRectF rect;
        // A value that is not finite leaves the tape without ticks and bug.
        double value;
        double step;
        QString unit;
        // In the unit of the value; NaN means no bug.
        double bug;
        // True when the edge facing the display's centre is the right one; labels and bug go
        // there.
        bool innerRight;
    };

    void paintHorizon();
    void paintPitchLadder();
    void paintRollScale();
    void paintHeadingTape();
    void paintSlipSkid();
    void paintBoresight();
    void paintFlightPathMarker();
    void paintFlightDirector();
    void paintTapes();
    void paintTape(const Tape &tape);
    void paintVerticalSpeed(const QRectF &scale);
    void paintBoxes();

    QColor dimmed(double red, double green, double blue) const;
    QColor readoutBlack(int alpha) const;
    QPen standardPen() const;
    void setPointSize(double size);

    // Neither reference is owned; both must stay valid while painting.
    QPainter &m_painter;
    const HudState &m_state;
    QRectF m_area;
    QFont m_font;
};
