#pragma once

class WidgetCatalogOverridingUiLoader;

// Gives the loader the program's own widget classes that overlay forms name.
void registerOverlayCatalogue(WidgetCatalogOverridingUiLoader &loader);
