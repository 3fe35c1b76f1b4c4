/*
 * Registers the interface's pointer, list and enumeration types under their names, so that queued
 * signals and lookups by name can resolve them.
 */
#include "icominterface.h"

IComInterface::IComInterface(QObject *parent)
    : QObject(parent)
{
}

IComInterface::~IComInterface() = default;

void registerComInterfaceMetaTypes()
{
    qRegisterMetaType<IComInterface *>("IComInterface*");
    qRegisterMetaType<QList<IComInterface *>>("QList<IComInterface*>");
    qRegisterMetaType<IComInterface::DeviceType>("IComInterface::DeviceType");
    qRegisterMetaType<IComInterface::ComStatus>("IComInterface::ComStatus");
}

// Runs the registration during static initialisation, when the library is loaded.
Q_CONSTRUCTOR_FUNCTION(registerComInterfaceMetaTypes)
