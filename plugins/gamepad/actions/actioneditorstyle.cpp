/*
 * Supplies one style sheet whose rules select by widget class, so a widget that sets it styles its
 * children as well; ActionToolBox sets it on both its strip and its popup.
 */
#include <gamepad/actions/actioneditorstyle.h>

QString actionEditorStyleSheet()
{
    // A class selector also matches derived classes: the QFrame rule reaches QLabel and
    // QScrollArea, which inherit QFrame. Between rules of equal weight the later one wins, so the
    // QScrollArea rule has to follow the QFrame rule for its transparent background to hold.
    return QStringLiteral(
        "QWidget { background: #1A2A36; color: #E8F0F5; font-size: 12px; }"
        "QFrame { background: #1A2A36; border: 1px solid #2A4456; border-radius: 8px; }"
        "QLabel { color: #E8F0F5; }"
        "QToolTip { background: #111827; color: #F9FAFB; border: 1px solid #374151; border-radius: 6px;"
        " padding: 5px 8px; }"
        "QLineEdit, QPlainTextEdit, QTextEdit { background: #0F1720; color: #E8F0F5; border: 1px solid #2A4456;"
        " border-radius: 6px; padding: 4px 6px; }"
        "QLineEdit:hover, QPlainTextEdit:hover, QTextEdit:hover { border-color: #3B5A72; }"
        "QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus { border-color: #5BBFD1; }"
        "QComboBox { background: #0F1720; color: #E8F0F5; border: 1px solid #2A4456; border-radius: 6px;"
        " padding: 4px 22px 4px 8px; }"
        "QComboBox:hover { border-color: #3B5A72; }"
        "QComboBox::drop-down { width: 22px; border: none; }"
        "QComboBox QAbstractItemView { background: #1A2A36; color: #E8F0F5; border: 1px solid #2A4456;"
        " selection-background-color: #2F4F63; }"
        "QToolButton { background: #243544; color: #E8F0F5; border: 1px solid #2A4456; border-radius: 6px;"
        " padding: 4px 6px; }"
        "QToolButton:hover { background: #2F4F63; }"
        "QScrollArea { background: transparent; }");
}
