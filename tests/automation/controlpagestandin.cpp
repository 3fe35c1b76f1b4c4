/*
 * Gives the label, the slider and the action the page as parent, so that deleting the page, or the
 * window above it, deletes them all.
 */
#include "controlpagestandin.h"

#include <QAction>
#include <QLabel>

ControlPageStandIn::ControlPageStandIn(QWidget *window)
    : page(new ControlPage(window))
    , temperature(new QLabel(QStringLiteral("-1°C"), page))
    , zoom(new ZoomControl(page))
    , stow(new QAction(QStringLiteral("Stow"), page))
{
    page->setObjectName(QStringLiteral("pageControl"));
    temperature->setObjectName(QStringLiteral("labelTempPanValue"));
    zoom->setObjectName(QStringLiteral("zoomSliderVideo"));
    stow->setObjectName(QStringLiteral("ActionStow"));
}
