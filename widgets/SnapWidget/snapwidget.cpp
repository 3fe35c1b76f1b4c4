/*
 * Runs a single flash from an animation group that drives the opacity property up and then down.
 * flash() shows the layer, starts the group and takes the picture; paintEvent() fills the layer
 * with the current opacity. When the group finishes, the widget closes and is deleted, so a caller
 * should keep the returned picture rather than the widget.
 */
#include "snapwidget.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QWindow>

#include <algorithm>

SnapWidget::SnapWidget(QWidget *parent, const QColor &color)
    : QWidget(parent)
    , m_color(color)
{
    m_fadeIn = new QPropertyAnimation(this, "opacity", this);
    m_fadeIn->setEasingCurve(QEasingCurve::OutQuad);
    m_fadeOut = new QPropertyAnimation(this, "opacity", this);
    m_fadeOut->setEasingCurve(QEasingCurve::OutCubic);
    m_group = new QSequentialAnimationGroup(this);
    m_group->addAnimation(m_fadeIn);
    m_group->addAnimation(m_fadeOut);

    Qt::WindowFlags flags = windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    // With a parent the layer stays a child widget, since the two hints alone do not make it a
    // window.
    if (!parent)
        flags |= Qt::Tool;
    setWindowFlags(flags);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_DeleteOnClose);

    // setOpacity() does not repaint by itself; these connections schedule a repaint for each
    // animation step.
    for (QPropertyAnimation *animation : {m_fadeIn, m_fadeOut})
        connect(animation, &QPropertyAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_group, &QSequentialAnimationGroup::finished, this, &QWidget::close);
    configureAnimations();

    if (parent) {
        setGeometry(parent->rect());
    } else {
        QRect all;
        // Uniting with the empty start rectangle gives the other one, so two 1920 x 1080 screens
        // side by side yield 3840 x 1080.
        for (const QScreen *screen : QGuiApplication::screens())
            all = all.united(screen->geometry());
        setGeometry(all);
    }
}

void SnapWidget::setOpacity(double opacity)
{
    if (m_opacity == opacity)
        return;
    m_opacity = opacity;
    Q_EMIT opacityChanged(opacity);
}

int SnapWidget::maxOpacityPercent() const
{
    // Adding 0.5 rounds to the nearest percent: 0.29 * 100 comes out just below 29 and would
    // otherwise be cut to 28.
    return int(m_maxOpacity * 100 + 0.5);
}

void SnapWidget::setFadeInDuration(int ms)
{
    m_fadeInDuration = std::max(ms, 0);
    m_fadeIn->setDuration(m_fadeInDuration);
}

void SnapWidget::setFadeOutDuration(int ms)
{
    m_fadeOutDuration = std::max(ms, 0);
    m_fadeOut->setDuration(m_fadeOutDuration);
}

void SnapWidget::setMaxOpacityPercent(int percent)
{
    m_maxOpacity = std::clamp(percent, 0, 100) / 100.0;
    // The peak is both the end of the fade-in and the start of the fade-out, so both animations
    // must be set again.
    configureAnimations();
}

void SnapWidget::configureAnimations()
{
    m_fadeIn->setStartValue(0.0);
    m_fadeIn->setEndValue(m_maxOpacity);
    m_fadeIn->setDuration(m_fadeInDuration);
    m_fadeOut->setStartValue(m_maxOpacity);
    m_fadeOut->setEndValue(0.0);
    m_fadeOut->setDuration(m_fadeOutDuration);
}

QPixmap SnapWidget::flash(QWidget *target)
{
    show();
    raise();
    m_group->start();
    m_pixmap = grabScreenArea(target ? target : parentWidget());
    return m_pixmap;
}

QPixmap SnapWidget::grabScreenArea(QWidget *target)
{
    if (!target || !target->isVisible())
        return QPixmap();
    const QRect area(target->mapToGlobal(QPoint(0, 0)), target->size());
    const QWindow *window = target->window()->windowHandle();
    // A window without a native handle has no screen of its own yet, so the primary screen stands
    // in.
    QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QPixmap();
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

void SnapWidget::paintEvent(QPaintEvent *)
{
    QColor color = m_color;
    color.setAlphaF(std::clamp(m_opacity, 0.0, 1.0));
    QPainter painter(this);
    painter.fillRect(rect(), color);
}
