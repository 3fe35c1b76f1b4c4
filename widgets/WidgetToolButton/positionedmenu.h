#pragma once

#include <QMenu>
#include <QPointer>

class WidgetToolButton;

// The pop-up of a WidgetToolButton: a transparent, borderless menu holding
// one widget, which places itself from the button's position properties each
// time it is shown.
class PositionedMenu : public QMenu
{
    Q_OBJECT

public:
    explicit PositionedMenu(WidgetToolButton *button);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitContent();
    void clipToContent();
    QWidget *content() const;

    QPointer<WidgetToolButton> m_button;
};
