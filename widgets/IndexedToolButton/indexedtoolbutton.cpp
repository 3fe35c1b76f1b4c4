#include "indexedtoolbutton.h"

#include <QMenu>

IndexedToolButton::IndexedToolButton(QWidget *parent)
    : QToolButton(parent)
{
}

void IndexedToolButton::defaultActionIndex(int idx)
{
    if (idx == m_index)
        return;
    const QList<QAction *> candidates = menu() ? menu()->actions() : actions();
    if (idx < 0 || idx >= candidates.size() || !candidates.at(idx))
        return;
    QAction *action = candidates.at(idx);
    setDefaultAction(action);
    action->setChecked(true);
    // Receivers of the signal still read the previous index through the
    // property: the recorded index moves only once they have run.
    Q_EMIT defaultActionIndexChanged(idx);
    m_index = idx;
}
