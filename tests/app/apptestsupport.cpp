/*
 * Sets process-wide Qt names and drops login and device state for tests.
 */
#include "apptestsupport.h"

#include <accounts/useraccess.h>
#include <devicehost/devicemanager.h>

#include <QCoreApplication>

void useProgramIdentity()
{
    // A default-constructed QSettings takes these names at construction, so set them first.
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
}

void endSession()
{
    UserAccess::instance()->logout();
    DeviceManager::destroyInstance();
}
