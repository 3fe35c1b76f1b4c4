/*
 * Exports the marked classes while GEOKIT_LIBRARY is defined, and imports them otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(GEOKIT_LIBRARY)
#define GEOKIT_EXPORT Q_DECL_EXPORT
#else
#define GEOKIT_EXPORT Q_DECL_IMPORT
#endif
