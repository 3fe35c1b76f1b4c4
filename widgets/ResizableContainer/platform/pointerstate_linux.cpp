/*
 * Asks the X server for the pointer's buttons over the application's own xcb connection, and
 * returns an empty optional when there is no connection, screen or reply.
 */
#include "pointerstate.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

std::optional<bool> PointerState::leftButtonDown()
{
    // Only X11 answers: a Wayland compositor keeps the pointer to itself.
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root),
                                                               nullptr);
    if (!reply)
        return std::nullopt;
    // The reply is heap memory owned by the caller, so the mask is read before it is freed.
    const bool down = reply->mask & XCB_BUTTON_MASK_1;
    std::free(reply);
    return down;
}
