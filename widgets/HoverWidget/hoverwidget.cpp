/*
 * Grows the widget when the pointer enters and shrinks it back later, one animation step at a
 * time. The first enter records m_baseSize, and targets are computed from it rather than from the
 * current size, so repeated hovers do not add up. animateTo drives the currentSize property, whose
 * setter fixes the widget's size on each step. The way back starts from m_revertTimer or from
 * revertIfLeft, depending on m_autoRevert.
 */
#include "hoverwidget.h"

#include <QApplication>
#include <QCursor>
#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QTimer>

HoverWidget::HoverWidget(QWidget *parent)
    : QWidget(parent)
    , m_animation(new QPropertyAnimation(this, "currentSize", this))
    , m_revertTimer(new QTimer(this))
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_animation->setDuration(m_animDuration);
    m_animation->setEasingCurve(QEasingCurve::InOutBack);
    connect(m_animation, &QPropertyAnimation::valueChanged, this, [this] {
        update();
        const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *child : children)
            child->update();
    });
    m_revertTimer->setSingleShot(true);
    connect(m_revertTimer, &QTimer::timeout, this, [this] {
        if (hasBaseSize())
            animateTo(m_baseSize);
    });
}

void HoverWidget::setCurrentSize(const QSize &size)
{
    setFixedSize(size);
    update();
}

void HoverWidget::setScaleFactor(double factor)
{
    m_scaleFactor = factor > 1.0 ? factor : 1.0;
}

void HoverWidget::setAnimDuration(int ms)
{
    m_animDuration = qMax(0, ms);
    m_animation->setDuration(m_animDuration);
}

void HoverWidget::setAutoRevert(bool yes)
{
    m_autoRevert = yes;
}

void HoverWidget::enterEvent(QEnterEvent *event)
{
    if (!hasBaseSize())
        m_baseSize = size();
    // Adding 0.5 before the cut to int rounds to the nearest pixel: 100 x 40 at factor 1.1 becomes
    // 110 x 44.
    animateTo(QSize(int(m_baseSize.width() * m_scaleFactor + 0.5), int(m_baseSize.height() * m_scaleFactor + 0.5)));
    if (m_autoRevert)
        m_revertTimer->start(m_animDuration);
    QWidget::enterEvent(event);
}

void HoverWidget::leaveEvent(QEvent *event)
{
    // A leave towards one of our children is not a leave: decide once the
    // pointer has settled.
    QTimer::singleShot(0, this, &HoverWidget::revertIfLeft);
    QWidget::leaveEvent(event);
}

void HoverWidget::animateTo(const QSize &target)
{
    m_animation->stop();
    // Starting from the present size lets a reversal halfway through continue without a jump.
    m_animation->setStartValue(size());
    m_animation->setEndValue(target);
    m_animation->start();
}

void HoverWidget::revertIfLeft()
{
    // widgetAt gives null when the pointer is over none of the application's widgets, which counts
    // as having left.
    const QWidget *under = QApplication::widgetAt(QCursor::pos());
    if (under && (under == this || isAncestorOf(under)))
        return;
    if (m_autoRevert || !hasBaseSize())
        return;
    animateTo(m_baseSize);
}
