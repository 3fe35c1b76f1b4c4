#pragma once

#include <device/updates/updatefeed.h>
#include <device/updates/updatemanifest.h>
#include <device/updates/updatestatus.h>

#include <QObject>
#include <QString>
#include <QUrl>

// What the device list shows of the published releases: the latest version,
// whether a device needs an update, and the release description in the
// user's language. It owns the update feed and relays its changes, each
// followed by updateInfoChanged so that the list refreshes its update roles.
class DeviceUpdateService : public QObject
{
    Q_OBJECT

public:
    explicit DeviceUpdateService(QObject *parent = nullptr);
    ~DeviceUpdateService() override;

    void setManifestUrl(const QUrl &url);
    // One request at once and, with an interval above 0, one per interval.
    void start(int intervalMs);

    // Empty while no manifest is held.
    QString latestVersion() const;
    // French when the system's language is French, else English; each falls
    // back to the other language when empty.
    QString localizedDescription() const;
    // An UpdateStatus::Value for a device's version text.
    int updateStatusFor(const QString &deviceVersion) const;

    // The same from a manifest and a feed state: once a manifest is held it
    // decides, whatever the later requests do.
    static int updateStatus(const UpdateManifest &manifest, UpdateFeed::State state, const QString &deviceVersion);

    UpdateFeed &feed() { return m_feed; }
    const UpdateFeed &feed() const { return m_feed; }

Q_SIGNALS:
    void updateInfoChanged();
    void manifestChanged(UpdateManifest manifest);
    void stateChanged(UpdateFeed::State state);

private:
    UpdateFeed m_feed;
};
