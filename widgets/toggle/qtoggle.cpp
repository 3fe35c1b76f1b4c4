/*
 * A switch that flips on a left press and repaints itself from its stored state, colours and knob
 * scale. Mouse and program changes both go through setChecked(), while clicked is emitted for the
 * mouse alone.
 */
#include "qtoggle.h"

#include <QMouseEvent>
#include <QPainter>

QToggle::QToggle(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize QToggle::sizeHint() const
{
    return {50, 30};
}

void QToggle::setChecked(bool checked)
{
    // Setting the same state again emits nothing, which stops two properties bound to each other
    // from looping.
    if (checked == m_checked)
        return;
    // Stored before the signal, so that slots reading isChecked() see the new state.
    m_checked = checked;
    Q_EMIT checkedChanged(m_checked);
    update();
}

void QToggle::setActiveColor(QColor color)
{
    m_activeColor = color;
    update();
}

void QToggle::setInactiveColor(QColor color)
{
    m_inactiveColor = color;
    update();
}

void QToggle::setKnobColor(QColor color)
{
    m_knobColor = color;
    update();
}

void QToggle::setKnobScale(double scale)
{
    if (qFuzzyCompare(scale, m_knobScale))
        return;
    m_knobScale = scale;
    update();
}

void QToggle::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The switch acts on press, not release, and checkedChanged comes before clicked.
    setChecked(!m_checked);
    Q_EMIT clicked(m_checked);
}

void QToggle::mouseReleaseEvent(QMouseEvent *event)
{
    // Accepting the event keeps it from passing on to the parent widget.
    event->accept();
}

void QToggle::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void QToggle::paintEvent(QPaintEvent *)
{
    // The track and the knob only: the switch draws no widget background, so
    // the style sheets' rule for every widget leaves no box behind it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const qreal w = width();
    const qreal h = height();
    const int knobTrackHeight = height() - 4;
    const int diameter = static_cast<int>(knobTrackHeight * m_knobScale);
    // A knob larger than the track pushes the track inwards: at height 30 and scale 1.2 the
    // diameter is 31 and the inset 4.5, so the track is 21 high.
    const qreal inset = (diameter - knobTrackHeight) / 2.0 + 2.0;

    const QRectF track(inset, inset, w - 2 * inset, h - 2 * inset);
    painter.setBrush(m_checked ? m_activeColor : m_inactiveColor);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);

    // The knob's outer side stays 2 pixels from the widget's edge: in that example, at width 50,
    // the centre is at 17.5 when off and 32.5 when on.
    const qreal centreX = m_checked ? w - inset - knobTrackHeight / 2.0 : inset + knobTrackHeight / 2.0;
    const QPointF centre(centreX, h / 2.0);
    painter.setBrush(m_knobColor);
    painter.drawEllipse(centre, diameter / 2.0, diameter / 2.0);
}
