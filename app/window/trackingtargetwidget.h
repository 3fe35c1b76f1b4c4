#pragma once

#include <QList>
#include <QRectF>
#include <QRegion>
#include <QWidget>

// The splash screen's animated tracking reticle: corner brackets, a pulsing
// inner square with a scan line around a target rectangle, and short-lived
// blips along the edges of the area. The splash advances it by fixed steps.
class TrackingTargetWidget : public QWidget
{
    Q_OBJECT

public:
    struct Particle
    {
        int side = 0;
        double position = 0.0;
        double radius = 0.0;
        double age = 0.0;
        double lifetime = 0.0;
        double rotation = 0.0;
        double jitter = 0.0;
        int spokes = 0;
    };

    explicit TrackingTargetWidget(QWidget *parent = nullptr);

    void advance(double dt);
    void setTarget(const QRectF &target);

    QRectF target() const { return m_target; }
    double phase() const { return m_phase; }
    double clock() const { return m_clock; }
    double nextSpawn() const { return m_nextSpawn; }
    const QList<Particle> &blips() const { return m_blips; }
    // Where the reticle and its blips are drawn now.
    QRegion paintedRegion() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QPointF blipPoint(const QRectF &area, const Particle &blip);

    double m_phase = 0.0;
    double m_clock = 0.0;
    double m_nextSpawn = 0.0;
    QRectF m_target;
    QList<Particle> m_blips;
    QRegion m_lastPainted;
};
