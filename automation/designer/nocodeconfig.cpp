/*
 * Passes the parent to QObject and leaves the containers empty.
 */
#include "nocodeconfig.h"

NoCodeConfig::NoCodeConfig(QObject *parent)
    : QObject(parent)
{
}
