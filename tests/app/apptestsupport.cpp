#include "apptestsupport.h"

#include <app/devicemanager.h>
#include <app/useraccess.h>

#include <QCoreApplication>

void useProgramIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
}

void endSession()
{
    UserAccess::instance()->logout();
    DeviceManager::destroyInstance();
}
