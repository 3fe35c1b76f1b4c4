#pragma once

#include "terminalrenderer.h"

#include <QPlainTextEdit>
#include <QPointer>

class TerminalPane;

// One remote shell as a dark, monospaced text view: the pane's output drawn
// with the escape sequences a shell uses, and the operator's keys sent as a
// terminal would send them. The document changes only through the output;
// the view keeps the last maxLines lines.
class TerminalView : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int maxLines = 5000;

    explicit TerminalView(TerminalPane *pane, QWidget *parent = nullptr);

    TerminalPane *pane() const;
    QTextCharFormat currentFormat() const { return m_renderer.currentFormat(); }

public Q_SLOTS:
    void onPaneOutput(const QString &txt);
    void onStatusChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void appendAnsi(const QString &text);

    QPointer<TerminalPane> m_pane;
    TerminalRenderer m_renderer;
};
