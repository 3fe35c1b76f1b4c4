#pragma once

#include "rosservicefilter.h"

#include <QFileSystemWatcher>
#include <QFuture>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <memory>

class RosBridgeClient;

// The ROS services of the onboard computer, found through rosapi each time
// the catalogue's own rosbridge client connects, each with the request and
// response types rosapi describes, and filtered by the include and exclude
// patterns of a filter file that is watched on disk. Calls go out through the
// same client, completed from the defaults of the service's request type,
// and come back as futures of a reply map {"ok", "values", "error"}.
//
// A scan introspects at most maxInFlight services at a time, three rosapi
// requests each, and ends with one catalogueReady. Each scan has its own
// number: the replies of an abandoned one are dropped.
class RosServiceCatalogue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl rosUrl READ rosUrl WRITE setRosUrl NOTIFY rosUrlChanged)
    Q_PROPERTY(QString filterFile READ filterFile WRITE setFilterFile NOTIFY filterFileChanged)

public:
    struct ServiceInfo
    {
        QString name;
        QString type;
        QJsonArray requestTypedefs;
        QJsonArray responseTypedefs;
    };

    static constexpr int maxInFlight = 16;

    explicit RosServiceCatalogue(QObject *parent = nullptr);
    ~RosServiceCatalogue() override;

    QUrl rosUrl() const { return m_rosUrl; }
    void setRosUrl(const QUrl &url);
    QString filterFile() const { return m_filterFile; }
    void setFilterFile(const QString &path);

    virtual void recreateClient();
    virtual void reloadFilterFile();

    void refresh();
    // One call with ARGS as they are. It ends with the service's answer, or
    // after TIMEOUTMS when above 0, or at once when the client is not
    // connected; a call whose connection drops before the answer ends then,
    // with "rosbridge not connected".
    QFuture<QVariant> callService(const QString &service, const QVariant &args, int timeoutMs);
    // The same with ARGS completed from, and reduced to what differs from,
    // the defaults of the service's request type.
    QFuture<QVariant> callWithDefaults(const QString &service, const QVariant &args, int timeoutMs);
    QStringList servicesMatching(const QString &pattern) const;

    static QJsonObject makeDefaultObject(const QJsonArray &typedefs);

    // The reply of a call that ended without an answer.
    static QVariantMap failure(const QString &error);

Q_SIGNALS:
    void serviceDiscovered(const QString &service, const RosServiceCatalogue::ServiceInfo &info);
    void catalogueReady();
    void progressChanged(int finished, int total);
    void rosUrlChanged();
    void filterFileChanged();
    void filtersChanged();
    void callFinished(const QString &service, const QVariant &reply);
    void disconnected();

public Q_SLOTS:
    void pump();
    void stopScan();
    void onFilterFileChanged(const QString &path);

private:
    bool clientConnected() const;
    void onServicesListed(const QJsonObject &values, bool ok, quint64 generation);
    void doIntrospect(const QString &service, quint64 generation);
    void record(const ServiceInfo &info, quint64 generation);
    void finishIntrospection(quint64 generation);
    void emitReady(quint64 generation);
    void postReady(quint64 generation);
    void endCall(quint64 call, const QVariantMap &reply, bool announce = true);
    void failPendingCalls(bool announce);
    bool loadFilterFile(const QString &path, bool refreshIfChanged, bool watch);
    void watchFile(const QString &path);
    void applyFilters(const RosServiceFilter::Lists &lists, bool refreshIfChanged);

    QUrl m_rosUrl;
    QString m_filterFile;
    QPointer<RosBridgeClient> m_client;
    QHash<QString, ServiceInfo> m_services;
    QList<QString> m_queue;
    int m_inFlight = 0;
    int m_total = 0;
    int m_finished = 0;
    QTimer m_pumpTimer;
    quint64 m_generation = 0;
    // The scan whose catalogueReady has gone out: one per scan.
    quint64 m_readyGeneration = 0;
    RosServiceFilter::Lists m_filters;
    QString m_watchedPath;
    QFileSystemWatcher m_watcher;
    struct PendingCall;
    QHash<quint64, std::shared_ptr<PendingCall>> m_calls;
    quint64 m_callCounter = 0;
};

Q_DECLARE_METATYPE(RosServiceCatalogue::ServiceInfo)
