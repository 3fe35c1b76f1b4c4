/*
 * Exports marked symbols while the library is built, imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(ADMINISTRATION_LIBRARY)
#define ADMINISTRATION_EXPORT Q_DECL_EXPORT
#else
#define ADMINISTRATION_EXPORT Q_DECL_IMPORT
#endif
