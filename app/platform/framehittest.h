#pragma once

#include <QByteArray>
#include <QtGlobal>

class QWidget;

// The window system's question of where on a frameless window the cursor
// is: answered "caption" over the drawn header, so that the system drags the
// window by it. Answers true when it has answered.
class FrameHitTest
{
public:
    static bool answer(QWidget *window, int headerHeight, const QByteArray &eventType, void *message, qintptr *result);
};
