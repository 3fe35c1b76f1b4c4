/*
 * Teaches the form loader to build the program's own widgets by pairing each class name with a
 * function that makes the matching type under a given parent.
 */
#include "overlaycatalogue.h"

#include "widgetcatalogoverridinguiloader.h"

#include <widgets/CarouselWidget/carouselwidget.h>
#include <widgets/CircularSlider/CircularSlider.h>
#include <widgets/FighterHorizonWidget/fighterhorizonwidget.h>
#include <widgets/FugitifWidget/fugitifwidget.h>
#include <widgets/HistoryStackedWidget/historystackedwidget.h>
#include <widgets/Joystick/Joystick.h>
#include <widgets/LrfPointer/lrfpointer.h>
#include <widgets/ResizableContainer/resizablecontainer.h>
#include <widgets/ZoomSlider/zoomslider.h>
#include <widgets/toggle/qtoggle.h>

namespace {

// The loader knows a class only by this string, so it must equal the name written in the forms;
// the template argument says what is really built. Widget needs a constructor that takes its
// parent.
template<typename Widget>
void add(WidgetCatalogOverridingUiLoader &loader, const char *className)
{
    // The function captures nothing, so it may outlive this call, and each use makes a new widget.
    loader.registerWidget(QString::fromLatin1(className), [](QWidget *parent) { return new Widget(parent); });
}

} // namespace

void registerOverlayCatalogue(WidgetCatalogOverridingUiLoader &loader)
{
    // One fixed order, each class at its place: LrfPointer, CircularSlider,
    // Joystick, HistoryStackedWidget, FugitifWidget, QToggle, ZoomSlider,
    // FighterHorizonWidget, ResizableContainer, CarouselWidget.
    add<LrfPointer>(loader, "LrfPointer");
    add<CircularSlider>(loader, "CircularSlider");
    add<Joystick>(loader, "Joystick");
    add<HistoryStackedWidget>(loader, "HistoryStackedWidget");
    add<FugitifWidget>(loader, "FugitifWidget");
    add<QToggle>(loader, "QToggle");
    add<ZoomSlider>(loader, "ZoomSlider");
    add<FighterHorizonWidget>(loader, "FighterHorizonWidget");
    add<ResizableContainer>(loader, "ResizableContainer");
    add<CarouselWidget>(loader, "CarouselWidget");
}
