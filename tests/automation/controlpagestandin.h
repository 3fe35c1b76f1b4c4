#pragma once

#include <QWidget>

class QAction;
class QLabel;

// The control page and its zoom slider as the sample system profile sees
// them: the same object names, properties and signals.
class ControlPage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int modeGimbal MEMBER m_modeGimbal)

public:
    using QWidget::QWidget;
    int m_modeGimbal = 0;
};

class ZoomControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double quietValue MEMBER m_quietValue)

public:
    using QWidget::QWidget;
    double m_quietValue = 0;

Q_SIGNALS:
    void zoomChanged(double value);
};

// Every named object the sample profile uses, made under window: the page,
// the pan temperature label, the zoom slider and the stow action.
struct ControlPageStandIn
{
    explicit ControlPageStandIn(QWidget *window);

    ControlPage *page = nullptr;
    QLabel *temperature = nullptr;
    ZoomControl *zoom = nullptr;
    QAction *stow = nullptr;
};
