/*
 * Chooses the camera implementation: create() calls the factory stored by setFactory(), or makes a
 * QtCameraBackend when none is set.
 */
#include "camerabackend.h"

#include "qtcamerabackend.h"

namespace {

CameraBackend::Factory &installedFactory()
{
    // Built at first use, so setFactory() works even during static initialisation.
    static CameraBackend::Factory factory;
    return factory;
}

} // namespace

CameraBackend::CameraBackend(QObject *parent)
    : QObject(parent)
{
}

std::unique_ptr<CameraBackend> CameraBackend::create()
{
    if (installedFactory())
        return installedFactory()();
    return std::make_unique<QtCameraBackend>();
}

void CameraBackend::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}
