#pragma once

#include <QWidget>

namespace Ui {
class DebugAndTuning;
}

// The debug and tuning page: one tab per device plug-in type that offers a
// tuning widget, on the left, under a light style sheet that reaches the
// plug-ins' own widgets.
//
// The tabs hold widgets of plug-in code, so they are destroyed as soon as the
// device manager is about to unload the plug-ins, and built again from the
// next manager when the page is shown.
class DebugAndTuning : public QWidget
{
    Q_OBJECT

public:
    explicit DebugAndTuning(QWidget *parent = nullptr);
    ~DebugAndTuning() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildTabs();
    void dropTabs();

    Ui::DebugAndTuning *ui;
    bool m_tabsDropped = false;
};
