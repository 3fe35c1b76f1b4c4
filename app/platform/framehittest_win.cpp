/*
 * Treats the point of a WM_NCHITTEST message as caption down to and including headerHeight; other
 * messages and lower points return false.
 */
#include "framehittest.h"

#include <QPoint>
#include <QWidget>

#include <windows.h>

bool FrameHitTest::answer(QWidget *window, int headerHeight, const QByteArray &eventType, void *message,
                          qintptr *result)
{
    if (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG")
        return false;
    const MSG *msg = static_cast<const MSG *>(message);
    if (!msg || msg->message != WM_NCHITTEST)
        return false;
    // The casts keep the sign: left of the primary monitor x is negative, and 0xFFF6 must read as
    // -10, not 65526.
    const QPoint global(static_cast<short>(LOWORD(msg->lParam)), static_cast<short>(HIWORD(msg->lParam)));
    const QPoint local = window->mapFromGlobal(global);
    if (local.y() > headerHeight)
        return false;
    *result = HTCAPTION;
    return true;
}
