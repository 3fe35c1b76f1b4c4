/*
 * Turns the feed's manifest and state into what a device row shows. Feed signals pass through to
 * the service's own signals, while the getters read the feed at the time of the call and cache
 * nothing, so a view has to ask again on updateInfoChanged.
 */
#include "deviceupdateservice.h"

#include <device/devicelist/deviceinfo.h>

#include <QLocale>
#include <QVersionNumber>

DeviceUpdateService::DeviceUpdateService(QObject *parent)
    : QObject(parent)
{
    connect(&m_feed, &UpdateFeed::manifestChanged, this, [this](const UpdateManifest &manifest) {
        Q_EMIT manifestChanged(manifest);
        Q_EMIT updateInfoChanged();
    });
    connect(&m_feed, &UpdateFeed::stateChanged, this, [this](UpdateFeed::State state) {
        Q_EMIT stateChanged(state);
        Q_EMIT updateInfoChanged();
    });
    // An error has no signal of its own here; its text is read through feed().
    connect(&m_feed, &UpdateFeed::errorChanged, this, &DeviceUpdateService::updateInfoChanged);
}

DeviceUpdateService::~DeviceUpdateService() = default;

void DeviceUpdateService::setManifestUrl(const QUrl &url)
{
    m_feed.setUrl(url);
}

void DeviceUpdateService::start(int intervalMs)
{
    m_feed.start(intervalMs);
}

QString DeviceUpdateService::latestVersion() const
{
    return m_feed.manifest().version;
}

QString DeviceUpdateService::localizedDescription() const
{
    return m_feed.manifest().descriptionFor(QLocale::system().language() == QLocale::French);
}

int DeviceUpdateService::updateStatusFor(const QString &deviceVersion) const
{
    return updateStatus(m_feed.manifest(), m_feed.state(), deviceVersion);
}

int DeviceUpdateService::updateStatus(const UpdateManifest &manifest, UpdateFeed::State state,
                                      const QString &deviceVersion)
{
    // Without a manifest the feed state decides: a request under way gives Checking, a failure
    // gives Error, and Idle or Ready gives Unknown.
    if (manifest.version.isEmpty()) {
        if (state == UpdateFeed::Fetching)
            return UpdateStatus::Checking;
        return state == UpdateFeed::Error ? UpdateStatus::Error : UpdateStatus::Unknown;
    }
    const QString device = DeviceInfo::extractVersion(deviceVersion);
    if (device.isEmpty())
        return UpdateStatus::Unknown;
    const QVersionNumber deviceNumber = QVersionNumber::fromString(DeviceInfo::extractVersion(device));
    // The number parsed with the manifest is preferred; the text is parsed again only for a
    // manifest that has no number.
    const QVersionNumber latest = manifest.versionNumber.segmentCount() > 0
                                      ? manifest.versionNumber
                                      : QVersionNumber::fromString(DeviceInfo::extractVersion(manifest.version));
    if (deviceNumber.segmentCount() == 0 || latest.segmentCount() == 0)
        return UpdateStatus::Unknown;
    // Segments compare as numbers, so 1.9.0 is older than 1.10.0. A device ahead of the published
    // release counts as up to date.
    return deviceNumber < latest ? UpdateStatus::UpdateAvailable : UpdateStatus::UpToDate;
}
