#include "layoutmarginmirror.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

void LayoutMarginMirror::attach(QWidget *form)
{
    auto *mirror = new LayoutMarginMirror(form);
    form->installEventFilter(mirror);
    mirror->follow();
}

LayoutMarginMirror::LayoutMarginMirror(QWidget *form)
    : QObject(form)
    , m_form(form)
{
    for (QLayout *layout : form->findChildren<QLayout *>())
        m_layouts << layout;
}

bool LayoutMarginMirror::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form && event->type() == QEvent::LayoutDirectionChange)
        follow();
    return QObject::eventFilter(watched, event);
}

void LayoutMarginMirror::follow()
{
    const bool mirrored = m_form->layoutDirection() == Qt::RightToLeft;
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    // The margins as they are now, not as loaded: the page sets some of them
    // itself once the form is in place.
    for (const QPointer<QLayout> &layout : std::as_const(m_layouts)) {
        if (!layout)
            continue;
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(margins.right(), margins.top(), margins.left(), margins.bottom());
    }
}
