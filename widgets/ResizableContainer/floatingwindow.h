#pragma once

#include <QPointer>
#include <QWidget>

class QTimer;
class ResizableContainer;

// The top-level window that holds a detached panel's content. Closing it
// docks the content back into its panel; releasing it over the panel's place
// after a move by its title bar does the same.
class FloatingWindow : public QWidget
{
public:
    explicit FloatingWindow(ResizableContainer *panel);

    void setContent(QWidget *widget);
    bool ignoresDock() const { return m_ignoreDock; }

protected:
    bool event(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class ResizableContainer;

    void releasePanel();
    void dockIfDropped(const char *origin);
    QRect titleBar() const;
    void checkSystemMoveEnded();

    QPointer<ResizableContainer> m_panel;
    bool m_ignoreDock = false;
    QTimer *m_moveWatch = nullptr;
    QTimer *m_debounce = nullptr;
};
