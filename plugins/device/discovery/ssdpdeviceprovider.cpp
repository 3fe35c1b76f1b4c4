/*
 * Turns two streams of network messages, SSDP answers and UDP beacons, into one list of device
 * records. Both handlers reduce their message to the same arguments and meet in upsertDiscovery,
 * which ignores it, refreshes a listed record, or adds it to a pending entry that promotePending
 * later turns into a record. Two timers work against that flow and forget entries and records that
 * have gone quiet; the time that updateRecord stamps on a record is what holds it in the list. The
 * work is driven by signals and timers, so the event loop must be turning.
 */
#include "ssdpdeviceprovider.h"

#include "discoveryrules.h"
#include "networkinterfaces.h"
#include "ssdpdevicefinder.h"
#include "udpbeaconscanner.h"

#include <QTimer>

namespace {

// Bound for listening only; the port that bars a location from promotion is Discovery::beaconPort.
constexpr quint16 beaconListenPort = 15000;
const QHostAddress beaconGroup(QStringLiteral("239.255.255.251"));

const QString searchTarget = QStringLiteral("ssdp:digitalsecuritycamera");
constexpr int searchPeriodMs = 1000;
constexpr int searchMx = 2;
constexpr int pendingCleanupMs = 3000;
constexpr int pendingTimeoutMs = 10000;
// Also paces the restart of a stopped finder or scanner, which shares this timer.
constexpr int staleCleanupMs = 2000;
// Payloads not yet listed, one entry per sender: a real payload is listed
// after a message or two, so more than this comes from a flood, whose oldest
// entries make room.
constexpr int maxPendingDevices = 64;

} // namespace

SsdpDeviceProvider *SsdpDeviceProvider::instance()
{
    // Owned by the function, so callers must never delete the pointer they get.
    static SsdpDeviceProvider provider;
    return &provider;
}

SsdpDeviceProvider::SsdpDeviceProvider(QObject *parent)
    : QObject(parent)
{
    m_finder = new SSDPDeviceFinder(QStringLiteral("SERVER"), QStringLiteral("TALVEK SOFT"), this);
    // Connected before start(), so that no answer can arrive unheard.
    connect(m_finder, &SSDPDeviceFinder::deviceFound, this, &SsdpDeviceProvider::onSsdpDeviceFound);
    // The finder reports its own failures; the beacons may still find payloads.
    m_finder->start(true, searchPeriodMs, searchTarget, searchMx);

    m_beaconScanner = new UdpBeaconScanner(this, beaconListenPort, beaconGroup);
    connect(m_beaconScanner, &UdpBeaconScanner::beaconReceived, this, &SsdpDeviceProvider::handleBeacon);
    if (!m_beaconScanner->start())
        qWarning().noquote() << "Impossible de binder le port beacon" << beaconListenPort;

    m_pendingCleanupTimer = new QTimer(this);
    m_pendingCleanupTimer->setInterval(pendingCleanupMs);
    connect(m_pendingCleanupTimer, &QTimer::timeout, this, &SsdpDeviceProvider::prunePendingDevices);
    m_pendingCleanupTimer->start();

    m_staleCleanupTimer = new QTimer(this);
    m_staleCleanupTimer->setInterval(staleCleanupMs);
    connect(m_staleCleanupTimer, &QTimer::timeout, this, &SsdpDeviceProvider::pruneStaleDevices);
    // Runs after the pruning, since slots on one signal are called in the order they were
    // connected.
    connect(m_staleCleanupTimer, &QTimer::timeout, this, &SsdpDeviceProvider::restartStoppedDiscovery);
    m_staleCleanupTimer->start();
}

// A laptop started before its cable or its Wi-Fi is up has no interface to
// join at first: the finder and the scanner that could not start are started
// again at every tick, once an interface they can join is there.
void SsdpDeviceProvider::restartStoppedDiscovery()
{
    if (!m_finder->isRunning() && !Discovery::multicastCandidates(true).isEmpty())
        m_finder->start(true, searchPeriodMs, searchTarget, searchMx);
    // The start comes last in the chain, so the warning appears only when an attempt was really
    // made and failed.
    if (!m_beaconScanner->isRunning() && !Discovery::multicastCandidates(false).isEmpty() && !m_beaconScanner->start())
        qWarning().noquote() << "Impossible de binder le port beacon" << beaconListenPort;
}

// Deleted directly, as a deferred delete would need an event loop that may have ended; an entry
// already cleared is null, which delete accepts.
SsdpDeviceProvider::~SsdpDeviceProvider()
{
    // Records have no parent: the registry frees those it still lists.
    for (const QPointer<SsdpDevice> &record : std::as_const(m_availableBoard))
        delete record.data();
}

// Takes over the records in the new list: those still listed at destruction are deleted, so they
// must live on the heap.
void SsdpDeviceProvider::setAvailableBoard(const QList<QPointer<SsdpDevice>> &availableBoard)
{
    // Compares pointers, not contents: the same records in the same order give no signal, even if
    // their fields have changed.
    if (m_availableBoard == availableBoard)
        return;
    // Records that leave the list are freed, whoever shortened it.
    for (const QPointer<SsdpDevice> &record : std::as_const(m_availableBoard)) {
        if (record && !availableBoard.contains(record)) {
            m_addressClaims.remove(record);
            record->deleteLater();
        }
    }
    m_availableBoard = availableBoard;
    Q_EMIT availableBoardChanged();
}

void SsdpDeviceProvider::setAutoDetectDevice(bool autoDetectDevice)
{
    if (m_autoDetectDevice == autoDetectDevice)
        return;
    m_autoDetectDevice = autoDetectDevice;
    Q_EMIT autoDetectDeviceChanged();
}

// Either key is enough, and an empty one matches nothing, so two devices without a USN are not
// taken for the same. The address is compared as text and must be spelled as
// QHostAddress::toString() gives it.
bool SsdpDeviceProvider::keyMatches(const SsdpDevice *record, const QString &usnOrEmpty, const QString &ipOrEmpty)
{
    const QString usn = Discovery::normalizeUsn(usnOrEmpty);
    if (!usn.isEmpty() && usn == Discovery::normalizeUsn(record->usn()))
        return true;
    const QString ip = ipOrEmpty.trimmed();
    return !ip.isEmpty() && ip == record->srcAddress().toString();
}

// When the USN fits one record and the address another, the one listed first wins.
SsdpDevice *SsdpDeviceProvider::firstMatching(const QString &usnOrEmpty, const QString &ipOrEmpty) const
{
    for (const QPointer<SsdpDevice> &record : m_availableBoard) {
        if (record && keyMatches(record, usnOrEmpty, ipOrEmpty))
            return record;
    }
    return nullptr;
}

// Being listed is not enough: the record must also have been heard within Discovery::livenessMs.
bool SsdpDeviceProvider::isConnectedKey(const QString &usnOrEmpty, const QString &ipOrEmpty) const
{
    const SsdpDevice *record = firstMatching(usnOrEmpty, ipOrEmpty);
    return record
           && Discovery::heardWithin(record->updateDateTime(), Discovery::livenessMs, QDateTime::currentDateTime());
}

// An invalid QDateTime tells the caller that no record matches.
QDateTime SsdpDeviceProvider::lastSeenForKey(const QString &usnOrEmpty, const QString &ipOrEmpty) const
{
    const SsdpDevice *record = firstMatching(usnOrEmpty, ipOrEmpty);
    return record ? record->updateDateTime() : QDateTime();
}

void SsdpDeviceProvider::removeDeviceByKey(const QString &usnOrEmpty, const QString &ipOrEmpty,
                                           bool ignoreUntilRediscover)
{
    const QString key = Discovery::normalizeUsn(usnOrEmpty);
    const QString ip = ipOrEmpty.trimmed();

    removeRecords([&](SsdpDevice *record) { return keyMatches(record, key, ip); });

    // Each key given blocks on its own and stays blocked until clearIgnored is called with it;
    // blank keys are not stored, as they name no device.
    if (ignoreUntilRediscover) {
        if (!key.isEmpty())
            m_ignoredUsns.insert(key);
        if (!ip.isEmpty())
            m_ignoredIps.insert(ip);
    }
    // Pending entries are keyed by address text, so a USN alone cannot find one here.
    if (!ip.isEmpty())
        m_pendingDevices.remove(ip);
}

// The short form also ignores the device, rather than just removing it.
void SsdpDeviceProvider::removeDeviceByKey(const QString &usnOrEmpty, const QString &ipOrEmpty)
{
    removeDeviceByKey(usnOrEmpty, ipOrEmpty, true);
}

// A device blocked by both its keys needs both passed here: either one left in its set still
// blocks it.
void SsdpDeviceProvider::clearIgnored(const QString &usnOrEmpty, const QString &ipOrEmpty)
{
    m_ignoredUsns.remove(Discovery::normalizeUsn(usnOrEmpty));
    m_ignoredIps.remove(ipOrEmpty.trimmed());
}

// The list is consulted before the record is read, so a pointer that is no longer listed gives
// false without its time being looked at.
bool SsdpDeviceProvider::isDeviceAlive(SsdpDevice *device) const
{
    if (!device || !m_availableBoard.contains(device))
        return false;
    return Discovery::heardWithin(device->updateDateTime(), Discovery::livenessMs, QDateTime::currentDateTime());
}

// A beacon has no headers, so location and banner go on blank and are looked for in the JSON,
// which is bounded before anything is stored from it.
void SsdpDeviceProvider::handleBeacon(const QHostAddress &sender, const QJsonObject &json, int ifaceIndex)
{
    const QJsonObject deviceJson = Discovery::boundedDeviceJson(Discovery::beaconToDeviceJson(json));
    upsertDiscovery(sender, Discovery::normalizeUsn(deviceJson.value(QLatin1String("usn")).toString()), QString(),
                    QString(), deviceJson, ifaceIndex);
}

// Header names must match in upper case; a missing one yields an empty string, which
// upsertDiscovery takes as nothing said.
void SsdpDeviceProvider::onSsdpDeviceFound(const QHostAddress &sender, const QMap<QString, QString> &headers,
                                           int ifaceIndex)
{
    upsertDiscovery(sender, Discovery::normalizeUsn(headers.value(QStringLiteral("USN"))),
                    headers.value(QStringLiteral("LOCATION")), headers.value(QStringLiteral("SERVER")), QJsonObject(),
                    ifaceIndex);
}

// The order of the steps matters: ignored keys come first, so a blocked device cannot refresh its
// record, then listed records, and pending entries last, so a listed device does not wait a second
// time. The USN must arrive normalized, as it is looked up directly in m_ignoredUsns.
void SsdpDeviceProvider::upsertDiscovery(const QHostAddress &sender, const QString &usn, const QString &location,
                                         const QString &server, const QJsonObject &deviceJson, int ifaceIndex)
{
    const QString ipText = sender.toString();
    const QDateTime now = QDateTime::currentDateTime();

    if ((!usn.isEmpty() && m_ignoredUsns.contains(usn)) || (!ipText.isEmpty() && m_ignoredIps.contains(ipText))) {
        // Either key is enough here too, so a message with an ignored USN also drops a record
        // listed at the sender's address.
        removeRecords([&](SsdpDevice *record) { return keyMatches(record, usn, ipText); });
        m_pendingDevices.remove(ipText);
        return;
    }

    SsdpDevice *record = nullptr;
    // The address wins over the USN: a message from a listed address refreshes that record even if
    // it names another USN.
    for (const QPointer<SsdpDevice> &candidate : std::as_const(m_availableBoard)) {
        if (candidate && candidate->srcAddress() == sender) {
            record = candidate;
            break;
        }
    }
    if (!record && !usn.isEmpty()) {
        for (const QPointer<SsdpDevice> &candidate : std::as_const(m_availableBoard)) {
            if (candidate && Discovery::normalizeUsn(candidate->usn()) == usn) {
                record = candidate;
                break;
            }
        }
        // Until the move is confirmed the message is dropped whole; it must not start a pending
        // entry, which could list the same USN twice.
        if (record && !moveConfirmed(record, sender, now))
            return;
    }
    if (record) {
        if (updateRecord(record, sender, usn, location, server, deviceJson, ifaceIndex))
            Q_EMIT availableBoardChanged();
        return;
    }

    // Tested only after listed records were handled: with detection off they are still refreshed,
    // while pending entries get no further messages and age out.
    if (!m_autoDetectDevice)
        return;

    // With 64 entries waiting, a 65th sender pushes out the entry heard from longest ago; a sender
    // already waiting pushes out none.
    if (!m_pendingDevices.contains(ipText) && m_pendingDevices.size() >= maxPendingDevices)
        dropOldestPending();
    PendingDevice &entry = m_pendingDevices[ipText];
    entry.ip = sender;
    entry.lastSeen = now;
    // Parts add up over messages: a blank never erases what an earlier one told, and a later value
    // replaces it. An SSDP answer can thus bring the USN and a later beacon the location.
    if (!usn.isEmpty())
        entry.usn = usn;
    if (!location.isEmpty())
        entry.location = location;
    if (!server.isEmpty())
        entry.server = server;
    Discovery::mergeBounded(entry.json, deviceJson);

    // A message without an interface index does not redo a lookup that is already complete; one
    // with a valid index always does.
    const bool keepInterface = ifaceIndex < 1 && entry.interfaceIndex >= 1 && !entry.interfaceLabel.isEmpty()
                               && !entry.localAddress.isNull();
    if (!keepInterface)
        Discovery::resolveInterface(sender, ifaceIndex, &entry.interfaceLabel, &entry.interfaceIndex,
                                    &entry.localAddress);

    // An incomplete entry stays in the hash for the next message to fill or for
    // prunePendingDevices to drop.
    if (entry.usn.isEmpty())
        return;
    const QString chosen = Discovery::chooseLocation(QString(), entry.location, entry.json, entry.ip,
                                                     Discovery::beaconPort);
    // A location on the beacon port does not count as usable, so the entry goes on waiting for
    // another.
    if (chosen.isEmpty() || Discovery::isUnusableLocation(chosen)
        || Discovery::locationPort(chosen) == Discovery::beaconPort)
        return;

    // A copy: promotion announces the new record, and what listens may come
    // back into the registry before the entry is dropped.
    const PendingDevice complete = entry;
    m_pendingDevices.remove(ipText);
    promotePending(complete);
}

// Anyone can claim a USN, and a radio link may leave a live payload unheard
// for a few seconds: a payload moves to a new address only once its old one
// has gone quiet and the new one has gone on claiming the USN for a while
// with the old one still quiet. A stray or forged message never moves a
// device; a payload whose address really changed follows a second or so later.
bool SsdpDeviceProvider::moveConfirmed(SsdpDevice *record, const QHostAddress &sender, const QDateTime &now)
{
    if (Discovery::heardWithin(record->updateDateTime(), Discovery::livenessMs, now)) {
        // The old address is still alive, so any claim under way is void.
        m_addressClaims.remove(record);
        return false;
    }
    const auto found = m_addressClaims.constFind(record);
    // A claim from another sender, or one the old address has spoken since,
    // starts again.
    if (found == m_addressClaims.constEnd() || found->claimant != sender || found->since < record->updateDateTime()) {
        // Say a claim began at second 3 and the old address spoke at second 4: the claim predates
        // that message, so the count restarts from the present one.
        m_addressClaims.insert(record, AddressClaim {sender, now});
        return false;
    }
    // The stored claim is left as it is, so the wait counts from its first message and repeats do
    // not prolong it.
    if (found->since.msecsTo(now) < Discovery::moveConfirmMs)
        return false;
    m_addressClaims.remove(record);
    return true;
}

// Returns whether a field other than the time changed, which decides if upsertDiscovery announces
// the list. Blank or unknown values leave the record's own in place.
bool SsdpDeviceProvider::updateRecord(SsdpDevice *record, const QHostAddress &sender, const QString &usn,
                                      const QString &location, const QString &server, const QJsonObject &deviceJson,
                                      int ifaceIndex)
{
    bool changed = false;

    if (record->srcAddress() != sender) {
        record->setSrcAddress(sender);
        changed = true;
    }
    // A USN is filled in but never replaced: the record keeps its first identity even when its
    // address later sends another.
    if (record->usn().isEmpty() && !usn.isEmpty()) {
        record->setUsn(usn);
        changed = true;
    }

    const QString chosen = Discovery::chooseLocation(record->location(), location, deviceJson, sender,
                                                     Discovery::beaconPort);
    if (!chosen.isEmpty() && chosen != record->location()) {
        record->setLocation(chosen);
        changed = true;
    }

    const QString banner = Discovery::bannerFor(server, deviceJson);
    if (!banner.isEmpty() && banner != record->server()) {
        record->setServer(banner);
        changed = true;
    }

    // Only a name given at promotion for want of an "id" gives way.
    const QString id = deviceJson.value(QLatin1String("id")).toString().trimmed();
    const QString currentName = record->name().trimmed();
    if (!id.isEmpty() && id != record->name()
        && (currentName.isEmpty() || currentName == record->srcAddress().toString())) {
        record->setName(id);
        changed = true;
    }

    // SSDP answers come with an empty object and must leave the stored JSON alone.
    if (!deviceJson.isEmpty()) {
        const QJsonObject merged = Discovery::mergeDeviceJson(*record, deviceJson);
        if (merged != record->deviceProp()) {
            record->setDeviceProp(merged);
            changed = true;
        }
    }

    // Each part starts out unknown and is tested on its own, so a lookup that finds nothing erases
    // nothing.
    QString label;
    int index = -1;
    QHostAddress local;
    Discovery::resolveInterface(sender, ifaceIndex, &label, &index, &local);
    if (!label.isEmpty() && label != record->interfaceName()) {
        record->setInterfaceName(label);
        changed = true;
    }
    if (index >= 1 && index != record->interfaceIndex()) {
        record->setInterfaceIndex(index);
        changed = true;
    }
    if (!local.isNull() && local != record->interfaceAddress()) {
        record->setInterfaceAddress(local);
        changed = true;
    }

    // Set even when nothing changed, as this time keeps the record from being pruned; it does not
    // count as a change, so a plain repeat emits no signal.
    record->setUpdateDateTime(QDateTime::currentDateTime());
    return changed;
}

void SsdpDeviceProvider::promotePending(const PendingDevice &pending)
{
    QString label = pending.interfaceLabel;
    int index = pending.interfaceIndex;
    QHostAddress local = pending.localAddress;
    // Looked up again only when all three parts are unknown; a partial answer is kept as it is.
    if (label.isEmpty() && index <= 0 && local.isNull()) {
        const QNetworkInterface iface = Discovery::interfaceForAddress(pending.ip);
        if (iface.isValid()) {
            label = Discovery::interfaceLabel(iface);
            index = iface.index();
            local = Discovery::localAddressOn(iface, pending.ip);
        }
    }

    const QString usn = Discovery::normalizeUsn(pending.usn);
    const QString location = Discovery::chooseLocation(QString(), pending.location, pending.json, pending.ip,
                                                       Discovery::beaconPort);
    const QString server = Discovery::bannerFor(pending.server, pending.json);
    QString name = pending.json.value(QLatin1String("id")).toString().trimmed();
    if (name.isEmpty())
        name = pending.ip.toString();

    auto *record = new SsdpDevice(pending.ip, location, server, usn, QDateTime::currentDateTime(), QString(), QString(),
                                  name, pending.json, label, index, local, false, nullptr);

    if (!pending.json.isEmpty()) {
        QJsonObject normalized = pending.json;
        const QJsonValue video = normalized.value(QLatin1String("video"));
        // Only an array is rewritten; a "video" value of another type stays as received.
        if (video.isArray())
            normalized.insert(QLatin1String("video"), Discovery::normalizeVideoAddresses(video.toArray()));
        if (normalized != record->deviceProp())
            record->setDeviceProp(normalized);
    }

    // Its presence and subnet are known before anyone sees it: a payload on
    // the station's own subnet never shows as on another one, even for the
    // half second until its first poll.
    record->pollConnectivity();
    m_availableBoard.append(record);
    Q_EMIT availableBoardChanged();

    qInfo().noquote() << "\n=== Device promu (COMPLET) ==="
                      << "\nIP:" << pending.ip.toString() << "USN:" << usn << "LOCATION:" << location
                      << "SERVER:" << server << "NAME:" << name;
}

// The predicate runs while the list is being walked, so it must not change the list.
void SsdpDeviceProvider::removeRecords(const std::function<bool(SsdpDevice *)> &matches)
{
    QList<QPointer<SsdpDevice>> kept;
    QList<SsdpDevice *> removed;
    bool anyRemoved = false;
    for (const QPointer<SsdpDevice> &record : std::as_const(m_availableBoard)) {
        if (!record) {
            anyRemoved = true;
        } else if (matches(record)) {
            removed.append(record);
            anyRemoved = true;
        } else {
            kept.append(record);
        }
    }
    if (!anyRemoved)
        return;
    // Replaced before the signal, so a listener that reads the list finds it already shortened.
    m_availableBoard = kept;
    // Claims are keyed by raw pointer: one left behind could attach to a new record allocated at
    // the same address.
    for (SsdpDevice *record : std::as_const(removed))
        m_addressClaims.remove(record);
    // Freed once the current event is handled, so that whoever is handling it
    // with the record in hand is not left holding a dangling pointer.
    for (SsdpDevice *record : std::as_const(removed))
        record->deleteLater();
    Q_EMIT availableBoardChanged();
}

// With a tick every 2000 ms and a limit of 5000 ms, a silent record goes some 5 to 7 seconds after
// its last message.
void SsdpDeviceProvider::pruneStaleDevices()
{
    const QDateTime now = QDateTime::currentDateTime();
    removeRecords(
        [&](SsdpDevice *record) { return !Discovery::heardWithin(record->updateDateTime(), m_staleTimeoutMs, now); });
}

// In an empty hash begin() equals end(), so nothing is erased.
void SsdpDeviceProvider::dropOldestPending()
{
    auto oldest = m_pendingDevices.begin();
    for (auto it = m_pendingDevices.begin(); it != m_pendingDevices.end(); ++it) {
        if (it->lastSeen < oldest->lastSeen)
            oldest = it;
    }
    if (oldest != m_pendingDevices.end())
        m_pendingDevices.erase(oldest);
}

// An entry last heard at second 0, with sweeps at seconds 9 and 12, survives the first (9000 ms)
// and goes at the second (12000 ms); at exactly 10000 ms it would still stay.
void SsdpDeviceProvider::prunePendingDevices()
{
    const QDateTime now = QDateTime::currentDateTime();
    for (auto it = m_pendingDevices.begin(); it != m_pendingDevices.end();) {
        // erase() returns the next entry, so the iterator is advanced by hand only when nothing
        // was erased.
        if (it->lastSeen.isValid() && it->lastSeen.msecsTo(now) > pendingTimeoutMs)
            it = m_pendingDevices.erase(it);
        else
            ++it;
    }
}
