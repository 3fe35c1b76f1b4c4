/*
 * Out-of-line constructor and destructor of an otherwise abstract provider.
 */
#include "icominterfacemodelprovider.h"

IComInterfaceModelProvider::IComInterfaceModelProvider(QObject *parent)
    : QObject(parent)
{
}

IComInterfaceModelProvider::~IComInterfaceModelProvider() = default;
