#include <gamepad/profiles/profilelistwidth.h>

#include <QEvent>
#include <QListView>
#include <QScrollBar>
#include <QStyle>

void ProfileListWidth::keep(QListView *list)
{
    list->installEventFilter(new ProfileListWidth(list));
}

ProfileListWidth::ProfileListWidth(QListView *list)
    : QObject(list)
    , m_list(list)
{
}

bool ProfileListWidth::eventFilter(QObject *watched, QEvent *event)
{
    // The list takes its new frame and padding after this filter has seen
    // the event: the width is measured once it has.
    if (watched == m_list
        && (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange || event->type() == QEvent::Show))
        QMetaObject::invokeMethod(this, &ProfileListWidth::fit, Qt::QueuedConnection);
    return false;
}

void ProfileListWidth::fit()
{
    // Frame, border and padding: whatever lies between the list's edge and
    // its contents, whatever width the list has now.
    const int chrome = m_list->width() - m_list->contentsRect().width();
    const int barRoom = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list->verticalScrollBar());
    const int wanted = m_list->gridSize().width() + chrome + barRoom;
    if (m_list->minimumWidth() != wanted || m_list->maximumWidth() != wanted)
        m_list->setFixedWidth(wanted);
}
