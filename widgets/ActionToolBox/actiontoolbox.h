#pragma once

#include <QFrame>
#include <QPoint>
#include <QRect>

class QLabel;
class QToolButton;

// A small dark strip with a caption and run and settings buttons that the
// operator drags over its parent with the left button.
class ActionToolBox : public QFrame
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit ActionToolBox(QWidget *parent = nullptr);

Q_SIGNALS:
    void moved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_caption = nullptr;
    QToolButton *m_runButton = nullptr;
    QToolButton *m_settingsButton = nullptr;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
};
