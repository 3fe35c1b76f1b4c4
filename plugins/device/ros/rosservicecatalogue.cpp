/*
 * Keeps a rosbridge client for one address, scans its services through rosapi and forwards service
 * calls. A new connection starts refresh, whose answer fills a queue; pump takes services from it,
 * doIntrospect asks for their types, and record stores them until the scan is announced as ready.
 * Replies of a scan carry its generation number and are dropped once m_generation has moved on.
 * Calls are independent of scans: they wait in m_calls under an id until endCall removes them.
 */
#include "rosservicecatalogue.h"

#include "rosbridgeclient.h"
#include "rosservicerequest.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPromise>

#include <algorithm>

namespace {

const QString notConnected = QStringLiteral("rosbridge not connected");
const QString callFailed = QStringLiteral("service call failed");
const QString timedOut = QStringLiteral("timeout");

// The error is present only in a failed reply, while values is there in both cases.
QVariantMap reply(bool ok, const QJsonObject &values, const QString &error)
{
    QVariantMap map {{QStringLiteral("ok"), ok}, {QStringLiteral("values"), values.toVariantMap()}};
    if (!ok)
        map.insert(QStringLiteral("error"), error);
    return map;
}

} // namespace

// What a call needs until it ends. The promise must be finished explicitly, as endCall does: a
// QPromise destroyed unfinished cancels its future. The timer belongs to the catalogue and stays
// null for a call without a time limit.
struct RosServiceCatalogue::PendingCall
{
    QString service;
    QPromise<QVariant> promise;
    QPointer<QTimer> timer;
};

RosServiceCatalogue::RosServiceCatalogue(QObject *parent)
    : QObject(parent)
{
    static const int registered = qRegisterMetaType<RosServiceCatalogue::ServiceInfo>(
        "RosServiceCatalogue::ServiceInfo");
    Q_UNUSED(registered)
    m_pumpTimer.setSingleShot(true);
    // An interval of 0 runs pump on a later turn of the event loop, so several replies handled in
    // one turn lead to one refill.
    m_pumpTimer.setInterval(0);
    connect(&m_pumpTimer, &QTimer::timeout, this, &RosServiceCatalogue::pump);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &RosServiceCatalogue::onFilterFileChanged);
}

RosServiceCatalogue::~RosServiceCatalogue()
{
    // The connection goes with the catalogue: what still waits for an
    // answer is told so, without a signal from an object half destroyed.
    failPendingCalls(false);
    if (m_client)
        m_client->disconnect(this);
}

QVariantMap RosServiceCatalogue::failure(const QString &error)
{
    return reply(false, QJsonObject(), error);
}

void RosServiceCatalogue::setRosUrl(const QUrl &url)
{
    if (url == m_rosUrl)
        return;
    m_rosUrl = url;
    Q_EMIT rosUrlChanged();
    recreateClient();
}

void RosServiceCatalogue::setFilterFile(const QString &path)
{
    if (path == m_filterFile)
        return;
    m_filterFile = path;
    Q_EMIT filterFileChanged();
    reloadFilterFile();
}

void RosServiceCatalogue::recreateClient()
{
    stopScan();
    if (m_client) {
        // Silenced first: until it is deleted, the old client must not end
        // the new client's scans, nor answer for it.
        m_client->disconnect(this);
        // Deletion is put off because this may run inside one of the client's own signals. A
        // client with another parent is only let go.
        if (m_client->parent() == this)
            m_client->deleteLater();
    }
    // Whatever was sent on the old connection can no longer be answered.
    failPendingCalls(true);
    // Every new address makes a new client: it is given its address once.
    auto *client = new RosBridgeClient(this);
    m_client = client;
    client->setProperty("rosUrl", m_rosUrl);
    connect(client, &RosBridgeClient::connected, this, &RosServiceCatalogue::refresh, Qt::UniqueConnection);
    connect(client, &RosBridgeClient::closed, this, [this] {
        stopScan();
        failPendingCalls(true);
        Q_EMIT disconnected();
    });
    // An error stops only the scan; pending calls go on waiting for their answer, their time-out
    // or the closing of the connection.
    connect(client, &RosBridgeClient::errorOccurred, this, &RosServiceCatalogue::stopScan);
}

void RosServiceCatalogue::reloadFilterFile()
{
    loadFilterFile(m_filterFile, true, true);
}

bool RosServiceCatalogue::clientConnected() const
{
    return m_client && m_client->isConnected();
}

void RosServiceCatalogue::refresh()
{
    if (!clientConnected())
        return;
    stopScan();
    // stopScan has already raised the number once, so a scan running as 4 is followed by 6. The
    // lambda keeps the number to compare when the answer comes.
    const quint64 generation = ++m_generation;
    m_services.clear();
    QPointer<RosServiceCatalogue> self(this);
    m_client->callService(QStringLiteral("/rosapi/services"), QJsonObject(),
                          [self, generation](const QJsonObject &values, bool ok) {
                              if (self)
                                  self->onServicesListed(values, ok, generation);
                          });
}

void RosServiceCatalogue::onServicesListed(const QJsonObject &values, bool ok, quint64 generation)
{
    if (generation != m_generation)
        return;
    const QJsonArray names = values.value(QStringLiteral("services")).toArray();
    // A failed or empty list still ends the scan with catalogueReady, so a listener is not left
    // waiting.
    if (!ok || names.isEmpty()) {
        postReady(generation);
        return;
    }
    for (const QJsonValue &name : names) {
        const QString service = name.toString();
        if (RosServiceFilter::passes(service, m_filters))
            m_queue.append(service);
    }
    m_total = int(m_queue.size());
    m_finished = 0;
    m_inFlight = 0;
    Q_EMIT progressChanged(0, m_total);
    // A slot on progressChanged may have stopped this scan or started another, and the queue would
    // then no longer be this one's.
    if (generation != m_generation)
        return;
    if (m_total > 0) {
        if (!m_pumpTimer.isActive())
            m_pumpTimer.start();
    } else {
        postReady(generation);
    }
}

void RosServiceCatalogue::pump()
{
    if (!clientConnected())
        return;
    const quint64 generation = m_generation;
    // With 20 services, 16 start here and 4 stay queued until finishIntrospection frees a slot.
    // The generation is tested on each turn so that a scan replaced during the loop gets no
    // further requests.
    while (m_inFlight < maxInFlight && !m_queue.isEmpty() && generation == m_generation) {
        const QString service = m_queue.takeFirst();
        ++m_inFlight;
        doIntrospect(service, generation);
    }
    if (generation == m_generation && m_inFlight == 0 && m_queue.isEmpty())
        emitReady(generation);
}

void RosServiceCatalogue::doIntrospect(const QString &service, quint64 generation)
{
    QPointer<RosServiceCatalogue> self(this);
    // Tested first in each reply: the catalogue may be gone, the scan abandoned or the client
    // deleted while a request was under way. self leads because the other tests read through it.
    const auto current = [self, generation] { return self && self->m_generation == generation && self->m_client; };
    m_client->callService(
        QStringLiteral("/rosapi/service_type"), {{QStringLiteral("service"), service}},
        [self, current, service, generation](const QJsonObject &values, bool ok) {
            if (!current())
                return;
            const QString type = values.value(QStringLiteral("type")).toString();
            // Without a type there is nothing more to ask, so the service is left out of the
            // catalogue. It must still give back its slot, or the scan would never reach its end.
            if (!ok || type.isEmpty()) {
                self->finishIntrospection(generation);
                return;
            }
            const QJsonObject byType {{QStringLiteral("type"), type}};
            self->m_client->callService(
                QStringLiteral("/rosapi/service_request_details"), byType,
                [self, current, service, type, byType, generation](const QJsonObject &values, bool ok) {
                    if (!current())
                        return;
                    // A failed details request leaves the typedefs empty; the service is still
                    // recorded with its name and type.
                    const QJsonArray request = ok ? values.value(QStringLiteral("typedefs")).toArray() : QJsonArray();
                    self->m_client->callService(
                        QStringLiteral("/rosapi/service_response_details"), byType,
                        [self, current, service, type, request, generation](const QJsonObject &values, bool ok) {
                            if (!current())
                                return;
                            const ServiceInfo info {service, type, request,
                                                    ok ? values.value(QStringLiteral("typedefs")).toArray()
                                                       : QJsonArray()};
                            // Queued, so that serviceDiscovered is not emitted from inside the
                            // client's callback. record tests the generation again because the
                            // scan may be replaced in between.
                            QMetaObject::invokeMethod(
                                self, [self, info, generation] { self->record(info, generation); },
                                Qt::QueuedConnection);
                        });
                });
        });
}

void RosServiceCatalogue::record(const ServiceInfo &info, quint64 generation)
{
    if (generation != m_generation)
        return;
    m_services.insert(info.name, info);
    Q_EMIT serviceDiscovered(info.name, info);
    finishIntrospection(generation);
}

void RosServiceCatalogue::finishIntrospection(quint64 generation)
{
    if (generation != m_generation)
        return;
    if (m_inFlight > 0)
        --m_inFlight;
    // Services without a type count too, so finished reaches total in a scan that runs to its end.
    ++m_finished;
    Q_EMIT progressChanged(m_finished, m_total);
    if (generation != m_generation)
        return;
    if (!m_queue.isEmpty()) {
        if (!m_pumpTimer.isActive())
            m_pumpTimer.start();
    } else if (m_inFlight == 0) {
        emitReady(generation);
    }
}

void RosServiceCatalogue::emitReady(quint64 generation)
{
    if (generation != m_generation || m_readyGeneration == generation)
        return;
    // Both pump and finishIntrospection can notice the end of a scan. The number is stored before
    // the signal, so neither the other one nor a slot leading back here announces it twice.
    m_readyGeneration = generation;
    Q_EMIT catalogueReady();
}

void RosServiceCatalogue::postReady(quint64 generation)
{
    QMetaObject::invokeMethod(
        this, [this, generation] { emitReady(generation); }, Qt::QueuedConnection);
}

void RosServiceCatalogue::stopScan()
{
    // Raising the number is what abandons the scan: requests already sent cannot be recalled, but
    // their replies no longer match. That is why m_inFlight can drop to 0 without waiting for
    // them.
    ++m_generation;
    m_queue.clear();
    m_inFlight = 0;
    m_total = 0;
    m_pumpTimer.stop();
}

QFuture<QVariant> RosServiceCatalogue::callService(const QString &service, const QVariant &args, int timeoutMs)
{
    auto call = std::make_shared<PendingCall>();
    call->service = service;
    call->promise.start();
    QFuture<QVariant> future = call->promise.future();
    const quint64 id = ++m_callCounter;
    // Registered before the connection is tested, so an unconnected call also ends through
    // endCall, and the caller gets a future that is already finished.
    m_calls.insert(id, call);
    if (!clientConnected()) {
        endCall(id, failure(notConnected));
        return future;
    }
    // With 0 or a negative value no timer runs, and only the answer or the end of the connection
    // ends the call.
    if (timeoutMs > 0) {
        call->timer = new QTimer(this);
        call->timer->setSingleShot(true);
        connect(call->timer, &QTimer::timeout, this, [this, id] { endCall(id, failure(timedOut)); });
        call->timer->start(timeoutMs);
    }
    QPointer<RosServiceCatalogue> self(this);
    m_client->callService(service, RosServiceRequest::argumentsOf(args),
                          [self, id](const QJsonObject &values, bool ok) {
                              if (self)
                                  self->endCall(id, reply(ok, values, callFailed));
                          });
    return future;
}

void RosServiceCatalogue::endCall(quint64 id, const QVariantMap &reply, bool announce)
{
    // Whichever of the answer, the time-out and the connection's end comes
    // first ends the call; the others find it gone.
    const std::shared_ptr<PendingCall> call = m_calls.take(id);
    if (!call)
        return;
    if (call->timer)
        call->timer->deleteLater();
    call->promise.addResult(QVariant(reply));
    call->promise.finish();
    // By now the entry has left m_calls and the future has its result, so a slot calling back into
    // the catalogue cannot end the same call twice.
    if (announce)
        Q_EMIT callFinished(call->service, reply);
}

void RosServiceCatalogue::failPendingCalls(bool announce)
{
    // A copy of the keys is walked because endCall removes entries. Ids rise with each call, so
    // sorting ends the calls in the order they were made, which a QHash does not keep.
    QList<quint64> ids = m_calls.keys();
    std::sort(ids.begin(), ids.end());
    for (const quint64 id : std::as_const(ids))
        endCall(id, failure(notConnected), announce);
}

QFuture<QVariant> RosServiceCatalogue::callWithDefaults(const QString &service, const QVariant &args, int timeoutMs)
{
    // A service the scan has not recorded yields empty typedefs here.
    const QJsonArray typedefs = m_services.value(service).requestTypedefs;
    return callService(service, RosServiceRequest::prepare(typedefs, args).toVariantMap(), timeoutMs);
}

QStringList RosServiceCatalogue::servicesMatching(const QString &pattern) const
{
    QStringList names;
    for (auto it = m_services.cbegin(); it != m_services.cend(); ++it) {
        if (RosServiceFilter::matches(it.key(), pattern))
            names.append(it.key());
    }
    std::sort(names.begin(), names.end());
    return names;
}

QJsonObject RosServiceCatalogue::makeDefaultObject(const QJsonArray &typedefs)
{
    return RosServiceRequest::defaultObject(typedefs);
}

bool RosServiceCatalogue::loadFilterFile(const QString &path, bool refreshIfChanged, bool watch)
{
    // The old watch goes first, so at most one file is watched. Qt prints a warning when asked to
    // remove an empty list, hence the test.
    const QStringList watched = m_watcher.files();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_watchedPath.clear();
    if (path.trimmed().isEmpty()) {
        applyFilters({}, refreshIfChanged);
        return true;
    }
    // A file that exists is watched even when it cannot be read or parsed
    // now: an editor writing it in place is seen halfway, and its next write
    // must still be noticed.
    if (watch)
        watchFile(path);
    QFile file(path);
    // When the file cannot be read or parsed, the filters in force stay as they are.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "RosServiceCatalogue: can't open filter file" << path;
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << "RosServiceCatalogue: invalid JSON in filter file" << path << error.errorString();
        return false;
    }
    applyFilters(RosServiceFilter::fromObject(document.object()), refreshIfChanged);
    return true;
}

void RosServiceCatalogue::watchFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    // The canonical path follows symbolic links, so the watch lies on the real file.
    const QString target = info.canonicalFilePath();
    if (!target.isEmpty() && m_watcher.addPath(target))
        m_watchedPath = target;
}

void RosServiceCatalogue::applyFilters(const RosServiceFilter::Lists &lists, bool refreshIfChanged)
{
    const RosServiceFilter::Lists normalised {RosServiceFilter::normalised(lists.include),
                                              RosServiceFilter::normalised(lists.exclude)};
    // Comparing the normalised lists means that a file saved again with "all" in place of "*"
    // causes no new scan.
    if (normalised == m_filters)
        return;
    m_filters = normalised;
    Q_EMIT filtersChanged();
    // A scan under way was filtered with the old lists, so it is abandoned even when no refresh
    // follows.
    stopScan();
    if (refreshIfChanged && clientConnected())
        refresh();
}

void RosServiceCatalogue::onFilterFileChanged(const QString &path)
{
    // Loading again also renews the watch, which QFileSystemWatcher drops when a file is replaced
    // rather than rewritten. A file that is gone counts as no filter: both lists become empty.
    if (!path.isEmpty() && QFileInfo::exists(path))
        loadFilterFile(path, true, true);
    else
        applyFilters({}, true);
}
