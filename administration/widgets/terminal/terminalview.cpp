/*
 * Passes a pane's output through the renderer into the document, and the operator's keys back to
 * the pane. Keys never edit the text themselves, so typed characters show only when output brings
 * them back. The widget's text cursor serves as the shell's cursor between two pieces of output:
 * appendAnsi takes a copy, lets the renderer move it and stores it back.
 */
#include "terminalview.h"

#include "terminalkeys.h"

#include <administration/terminalpane.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>

TerminalView::TerminalView(TerminalPane *pane, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_pane(pane)
{
    setUndoRedoEnabled(false);
    setStyleSheet(QStringLiteral("background:#1e1e1e;font-family:monospace"));
    setCursorWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    // A shell left running (a log followed for hours) must not grow the
    // document without end.
    setMaximumBlockCount(maxLines);
    if (pane) {
        connect(pane, &TerminalPane::output, this, &TerminalView::onPaneOutput);
        connect(pane, &TerminalPane::statusChanged, this, &TerminalView::onStatusChanged);
    }
}

TerminalPane *TerminalView::pane() const
{
    return m_pane;
}

void TerminalView::onPaneOutput(const QString &txt)
{
    appendAnsi(txt);
}

void TerminalView::onStatusChanged()
{
}

void TerminalView::appendAnsi(const QString &text)
{
    // What a board without a display says when a program asks for one.
    if (text.startsWith(QLatin1String("Cannot open display \"default display\"")))
        return;
    QTextCursor cursor = textCursor();
    m_renderer.render(cursor, text);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    setTextCursor(cursor);
}

void TerminalView::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (!m_pane)
        return;
    const QString bytes = TerminalKeys::bytesFor(*event);
    if (bytes.isEmpty())
        return;
    // Output is drawn at the cursor, so Enter pressed in mid-line first moves it past the rest of
    // the command, which the reply would otherwise run into.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        moveCursor(QTextCursor::EndOfBlock);
    m_pane->sendInput(bytes);
}

void TerminalView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    QPalette palette = menu->palette();
    palette.setColor(QPalette::Window, QColor(0x33, 0x33, 0x33));
    palette.setColor(QPalette::WindowText, Qt::white);
    menu->setPalette(palette);
    // popup returns at once and the caller owns the menu, so the menu has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
