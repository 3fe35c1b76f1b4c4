#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#ifdef ORVANTA_HOST_OVERLAY
namespace HostOverlay {
#endif

// A transparent layer over a gamepad's picture: it paints the picture, scaled
// by one of four modes, and over it thin leader lines, each joining two of
// its descendant widgets. It watches the widgets its lines join, so that a
// line follows them when they move, resize, show or hide, and goes by itself
// when one of them is destroyed. It owns none of those widgets.
//
// The program compiles the class too, with ORVANTA_HOST_OVERLAY defined: its
// copy has no means to add or remove lines, so it never holds one. That copy
// is another class and lives in namespace HostOverlay, so that it never meets
// the plug-in's class under one name in one process.
class OverlayLines : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap backgroundPixmap READ backgroundPixmap WRITE setBackgroundPixmap NOTIFY backgroundPixmapChanged)
    Q_PROPERTY(BackgroundScaleMode backgroundScaleMode READ backgroundScaleMode WRITE setBackgroundScaleMode NOTIFY
                   backgroundScaleModeChanged)

public:
    enum BackgroundScaleMode { Stretch = 0, Contain = 1, Cover = 2, Center = 3 };
    Q_ENUM(BackgroundScaleMode)

    explicit OverlayLines(QWidget *parent = nullptr);

    QPixmap backgroundPixmap() const { return m_backgroundPixmap; }
    void setBackgroundPixmap(const QPixmap &pixmap);
    BackgroundScaleMode backgroundScaleMode() const { return m_backgroundScaleMode; }
    void setBackgroundScaleMode(BackgroundScaleMode mode);

#ifndef ORVANTA_HOST_OVERLAY
    // A line from the bottom centre of `from` to the nearer end of `to`'s
    // bottom edge and then along that edge, every anchor `dropOffset` pixels
    // lower. Only the sign of `sideBias` counts: it picks the end first
    // reached when the start lies within the edge's span (right when >= 0).
    // Returns the line's identifier; identifiers are never handed out twice.
    int addLine(QWidget *from, QWidget *to, double sideBias, int dropOffset, const QColor &color, double penWidth);
    // Erases the line and every other line that shares one of its widgets.
    void removeLine(int id);
    void clearLines();
#endif

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void backgroundPixmapChanged();
    void backgroundScaleModeChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct OverlayLine
    {
        int id = 0;
        QPointer<QWidget> from;
        QPointer<QWidget> to;
        double sideBias = 0.0;
        int dropOffset = 0;
        QColor color;
        double penWidth = 1.0;
    };

    void removeLinesOf(QWidget *widget);
    bool isUsed(const QWidget *widget) const;
#ifndef ORVANTA_HOST_OVERLAY
    void watch(QWidget *widget);
#endif
    void paintBackground(QPainter &painter) const;
    void paintLine(QPainter &painter, const OverlayLine &line) const;
    QPoint anchor(const QWidget *widget, QPoint point, int dropOffset) const;

    QPixmap m_backgroundPixmap;
    BackgroundScaleMode m_backgroundScaleMode = Contain;
    QList<OverlayLine> m_lines;
#ifndef ORVANTA_HOST_OVERLAY
    int m_nextLineId = 1;
#endif
};

#ifdef ORVANTA_HOST_OVERLAY
} // namespace HostOverlay
#endif
