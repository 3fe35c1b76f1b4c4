/*
 * The scene handles the event first, because its items take their grabs during that call; on an
 * accepted touch begin, each point with a grabber is then accepted.
 */
#include "touchquickwidget.h"

#include <QTouchEvent>

bool TouchQuickWidget::event(QEvent *event)
{
    const bool handled = QQuickWidget::event(event);
    if (event->type() == QEvent::TouchBegin && event->isAccepted()) {
        auto *touch = static_cast<QTouchEvent *>(event);
        for (qsizetype i = 0; i < touch->pointCount(); ++i) {
            QEventPoint &point = touch->point(i);
            if (touch->exclusiveGrabber(point) || !touch->passiveGrabbers(point).isEmpty())
                point.setAccepted(true);
        }
    }
    return handled;
}
