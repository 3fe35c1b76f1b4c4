/*
 * Turns a key event into terminal input in three steps, the first that applies winning: the named
 * keys, Control combinations, then the event's own text. Modifiers do not count for the named
 * keys, so Control with Left sends the same as Left.
 */
#include "terminalkeys.h"

#include <QKeyEvent>

namespace TerminalKeys {

QString bytesFor(const QKeyEvent &event)
{
    const QString csi = QStringLiteral("\x1b[");
    switch (event.key()) {
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QString(QChar(0x7F));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Delete:
        return csi + QStringLiteral("3~");
    case Qt::Key_Home:
        return csi + QStringLiteral("H");
    case Qt::Key_End:
        return csi + QStringLiteral("F");
    case Qt::Key_Left:
        return csi + QStringLiteral("D");
    case Qt::Key_Right:
        return csi + QStringLiteral("C");
    case Qt::Key_Up:
        return csi + QStringLiteral("A");
    case Qt::Key_Down:
        return csi + QStringLiteral("B");
    case Qt::Key_PageUp:
        return csi + QStringLiteral("5~");
    case Qt::Key_PageDown:
        return csi + QStringLiteral("6~");
    default:
        break;
    }
    if (event.modifiers() & Qt::ControlModifier) {
        // Control with C gives 67 - 65 + 1 = 3; Control with a key outside A to Z sends nothing.
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return QString(QChar(event.key() - Qt::Key_A + 1));
        return QString();
    }
    return event.text();
}

} // namespace TerminalKeys
