#pragma once

#include <QQuickWidget>

// A QQuickWidget that keeps the touch points its scene took. The scene is
// handed the widget's touch event and delivers copies to its items, so the
// points an item grabbed are not accepted on the widget's own event; the
// widget layer then gives the widget no implicit grab, and the moves and
// releases of a two-finger pinch never come back to the scene.
class TouchQuickWidget : public QQuickWidget
{
    Q_OBJECT

public:
    using QQuickWidget::QQuickWidget;

protected:
    bool event(QEvent *event) override;
};
