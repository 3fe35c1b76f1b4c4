#include "framehittest.h"

// X11 and Wayland never ask a client where its caption is: the frameless
// window starts the system's move and resize itself from its mouse events.
bool FrameHitTest::answer(QWidget *, int, const QByteArray &, void *, qintptr *)
{
    return false;
}
