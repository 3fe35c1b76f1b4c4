#pragma once

#include <QObject>

class QListView;

// Keeps the library's list one grid cell wide, plus what its frame, the
// padding of the window's style sheet and a vertical scroll bar take: a list
// narrower than its grid cuts every tile and scrolls sideways. The width is
// measured whenever the list is shown or restyled, since the style sheet
// comes from the window that takes the library in.
class ProfileListWidth : public QObject
{
public:
    // The keeper lives as long as the list.
    static void keep(QListView *list);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ProfileListWidth(QListView *list);
    void fit();

    QListView *m_list;
};
