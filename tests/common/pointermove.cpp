#include "pointermove.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

namespace {

// Watches every move the application hands out, those a widget without mouse
// tracking never sees included: the application's filters still get them.
class MoveWatch : public QObject
{
public:
    MoveWatch(QWidget *widget, QPoint global)
        : m_widget(widget)
        , m_global(global)
    {
        qApp->installEventFilter(this);
    }
    ~MoveWatch() override { qApp->removeEventFilter(this); }

    bool arrived() const { return m_arrived; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove && watched->isWidgetType()) {
            auto *receiver = static_cast<QWidget *>(watched);
            const auto *move = static_cast<QMouseEvent *>(event);
            if ((receiver == m_widget || m_widget->isAncestorOf(receiver))
                && move->globalPosition().toPoint() == m_global)
                m_arrived = true;
        }
        return false;
    }

private:
    QWidget *m_widget;
    QPoint m_global;
    bool m_arrived = false;
};

} // namespace

bool movePointer(QWidget *widget, QPoint pos, int timeoutMs)
{
    const QPoint global = widget->mapToGlobal(pos);
    // A warp onto the pointer's own place makes no move at all: step aside
    // first.
    if (QCursor::pos() == global)
        QCursor::setPos(global + QPoint(1, 0));
    MoveWatch watch(widget, global);
    QTest::mouseMove(widget, pos);
    return QTest::qWaitFor([&] { return watch.arrived(); }, timeoutMs);
}
