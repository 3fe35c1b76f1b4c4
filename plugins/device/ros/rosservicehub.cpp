#include "rosservicehub.h"

#include "rosservicecatalogue.h"

#include <QPromise>

RosServiceHub::RosServiceHub(QObject *parent)
    : QObject(parent)
{
}

RosServiceHub::~RosServiceHub()
{
    delete m_catalogue;
}

void RosServiceHub::setRosUrl(const QUrl &url)
{
    if (url == m_rosUrl)
        return;
    m_rosUrl = url;
    Q_EMIT rosUrlChanged();
    rebuildCatalogue();
}

void RosServiceHub::setFilterFile(const QString &path)
{
    if (path == m_filterFile)
        return;
    m_filterFile = path;
    Q_EMIT filterFileChanged();
}

void RosServiceHub::rebuildCatalogue()
{
    if (m_catalogue) {
        // Silenced now and deleted once the event loop is back: this may run
        // from one of its own signals. Its pending calls end as it goes.
        m_catalogue->disconnect(this);
        disconnect(m_catalogue);
        m_catalogue->deleteLater();
    }
    auto *catalogue = new RosServiceCatalogue();
    m_catalogue = catalogue;
    // The address first: the client starts connecting, and the filters are
    // in place long before the first scan, which waits for the connection.
    // Every new address builds a new catalogue, so the address is given once.
    catalogue->setProperty("rosUrl", m_rosUrl);
    catalogue->setProperty("filterFile", m_filterFile);
    connect(this, &RosServiceHub::filterFileChanged, catalogue,
            [this, catalogue] { catalogue->setProperty("filterFile", m_filterFile); });
    connect(catalogue, &RosServiceCatalogue::catalogueReady, this, &RosServiceHub::ready);
    connect(catalogue, &RosServiceCatalogue::callFinished, this, &RosServiceHub::callFinished);
    connect(catalogue, &RosServiceCatalogue::disconnected, this, &RosServiceHub::disconnected);
}

QFuture<QVariant> RosServiceHub::call(const QString &service, const QVariant &args, int timeoutMs)
{
    if (m_catalogue)
        return m_catalogue->callWithDefaults(service, args, timeoutMs);
    QPromise<QVariant> promise;
    promise.start();
    promise.addResult(QVariant(RosServiceCatalogue::failure(QStringLiteral("no catalogue"))));
    promise.finish();
    return promise.future();
}

QStringList RosServiceHub::services(const QString &pattern) const
{
    return m_catalogue ? m_catalogue->servicesMatching(pattern) : QStringList();
}
