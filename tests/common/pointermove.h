#pragma once

#include <QPoint>

class QWidget;

// Moves the pointer to `pos` in `widget` and waits, up to `timeoutMs`, until
// the move has reached the widget or one of its children. Without a mouse
// button held, QTest::mouseMove on a widget warps the real pointer: on X11
// the move then comes back from the server in its own time, and a check made
// straight after it judges the widget before the move. With a button held,
// QTest hands the move over at once and this returns at once too.
bool movePointer(QWidget *widget, QPoint pos, int timeoutMs = 10000);
