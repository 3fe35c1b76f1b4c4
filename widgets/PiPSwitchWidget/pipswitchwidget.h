/*
 * Declares the picture-in-picture switch and the state its layout code shares. Views are handed
 * over with setViews(), and ratio, custom size, on/off state and main index can then change in any
 * order, as each setter applies its change to the current arrangement or leaves it for the next
 * one.
 */
#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

class QStackedLayout;
class QTimer;
class ResizableContainer;

// Two views: one fills the widget, the other, while picture-in-picture is on,
// sits in a framed panel in the bottom-right corner that the operator can
// resize or detach. Which of the two fills the widget can be swapped.
class PiPSwitchWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int pipRatio READ pipRatio WRITE setPipRatio NOTIFY pipRatioChanged)
    Q_PROPERTY(bool pipEnabled READ pipEnabled WRITE setPipEnabled NOTIFY pipEnabledChanged)
    Q_PROPERTY(int pipCutSize READ pipCutSize WRITE setPipCutSize NOTIFY pipCutSizeChanged)
    Q_PROPERTY(int pipBorderWidth READ pipBorderWidth WRITE setPipBorderWidth NOTIFY pipBorderWidthChanged)

public:
    explicit PiPSwitchWidget(QWidget *parent = nullptr);

    int pipRatio() const { return m_pipRatio; }
    void setPipRatio(int ratio);
    bool pipEnabled() const { return m_pipEnabled; }
    void setPipEnabled(bool enabled);
    int pipCutSize() const { return m_pipCutSize; }
    void setPipCutSize(int size);
    int pipBorderWidth() const { return m_pipBorderWidth; }
    void setPipBorderWidth(int width);

    // Slot 0 and slot 1 keep their meaning when the views are swapped; only the main index
    // changes.
    void setViews(QWidget *first, QWidget *second);
    void clearViews();
    QWidget *view(int slot) const;
    void setMainViewIndex(int index);
    int mainViewIndex() const { return m_mainViewIndex; }
    // Replaces the ratio as the source of the inset's size; invalid or empty sizes are ignored.
    void setCustomPipSize(QSize size);
    void clearCustomPipSize();

Q_SIGNALS:
    void pipRatioChanged();
    void pipEnabledChanged();
    void pipCutSizeChanged();
    void pipBorderWidthChanged();
    void screenChanged();

protected:
    void childEvent(QChildEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();
    void placePip();
    void repaintTick();
    void updateRepaintTimer();
    void keepInStack(QWidget *widget);

    // Percent, kept within 10 to 90 by the setter.
    int m_pipRatio = 30;
    bool m_pipEnabled = false;
    int m_pipCutSize = 0;
    int m_pipBorderWidth = 0;

    QWidget *m_stage = nullptr;
    QStackedLayout *m_stack = nullptr;
    ResizableContainer *m_panel = nullptr;
    // Not owning: an entry turns null when its view is deleted elsewhere.
    QPointer<QWidget> m_views[2];
    int m_mainViewIndex = 0;
    QSize m_customPipSize;
    // True while m_customPipSize overrides the ratio.
    bool m_userSized = false;
    // Repaints left in the current burst; 0 means the timer has no work.
    int m_repaintCountdown = 0;
    QTimer *m_repaintTimer = nullptr;
};
