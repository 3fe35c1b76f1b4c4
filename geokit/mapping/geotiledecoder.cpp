#include "geotiledecoder.h"

#include "tilelimits.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <utility>

namespace geokit {

namespace {

// The time one turn of the event loop may spend handing results on; the
// rest waits for the next turn.
constexpr qint64 deliveryBudgetNs = 2'000'000;

// Half the processors, and no more than four: decoding never starves the
// GUI thread, the render thread or the video decoder.
class DecoderPool : public QThreadPool
{
public:
    DecoderPool()
    {
        setObjectName(QStringLiteral("GeoTileDecoder"));
        setMaxThreadCount(qBound(1, QThread::idealThreadCount() / 2, 4));
    }
};

Q_GLOBAL_STATIC(DecoderPool, decoderPool)

} // namespace

struct GeoTileDecoder::Job
{
    GeoTileSpec spec;
    QByteArray bytes;
    QString format;
    std::atomic_bool cancelled {false};
};

// What the pool's threads hand back. It outlives the decoder when a job is
// still running as the decoder goes: the job then finds no receiver.
struct GeoTileDecoder::Mailbox
{
    QMutex mutex;
    GeoTileDecoder *receiver = nullptr;
    bool wakePosted = false;
    QList<std::pair<std::shared_ptr<Job>, QImage>> results;

    // Called with the mutex held.
    void wake()
    {
        if (!receiver || wakePosted)
            return;
        wakePosted = true;
        QMetaObject::invokeMethod(receiver, &GeoTileDecoder::deliver, Qt::QueuedConnection);
    }
};

GeoTileDecoder::GeoTileDecoder(QObject *parent)
    : QObject(parent)
    , m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->receiver = this;
}

GeoTileDecoder::~GeoTileDecoder()
{
    for (const std::shared_ptr<Job> &job : std::as_const(m_jobs))
        job->cancelled = true;
    QMutexLocker lock(&m_mailbox->mutex);
    m_mailbox->receiver = nullptr;
    m_mailbox->results.clear();
}

void GeoTileDecoder::decode(const GeoTileSpec &spec, const QByteArray &bytes, const QString &format)
{
    cancel(spec);
    auto job = std::make_shared<Job>();
    job->spec = spec;
    job->bytes = bytes;
    job->format = format;
    m_jobs.insert(spec, job);
    decoderPool()->start(QRunnable::create([job, mailbox = m_mailbox] {
        if (job->cancelled)
            return;
        const QImage image = decodeNow(job->bytes, job->format);
        QMutexLocker lock(&mailbox->mutex);
        mailbox->results.append({job, image});
        mailbox->wake();
    }));
}

void GeoTileDecoder::cancel(const GeoTileSpec &spec)
{
    if (const std::shared_ptr<Job> job = m_jobs.take(spec))
        job->cancelled = true;
}

QImage GeoTileDecoder::decodeNow(const QByteArray &bytes, const QString &format)
{
    // An image that is no tile is never decoded: its header alone says how
    // much memory it would take.
    if (!TileLimits::isTileImage(bytes))
        return {};
    const QByteArray name = format.trimmed().toLower().toLatin1();
    QImage image;
    if (!name.isEmpty())
        image = QImage::fromData(bytes, name.constData());
    if (image.isNull())
        image = QImage::fromData(bytes);
    if (image.isNull())
        return {};
    // Palette and other formats are expanded once here rather than at every
    // upload.
    const QImage::Format drawable = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32;
    if (image.format() != drawable)
        image.convertTo(drawable);
    return image;
}

void GeoTileDecoder::deliver()
{
    QList<std::pair<std::shared_ptr<Job>, QImage>> results;
    {
        QMutexLocker lock(&m_mailbox->mutex);
        results = std::exchange(m_mailbox->results, {});
        m_mailbox->wakePosted = false;
    }
    QElapsedTimer timer;
    timer.start();
    qsizetype next = 0;
    while (next < results.size() && (next == 0 || timer.nsecsElapsed() < deliveryBudgetNs)) {
        const auto &[job, image] = results.at(next++);
        // A job replaced or cancelled meanwhile is not told.
        const auto it = m_jobs.constFind(job->spec);
        if (it == m_jobs.cend() || it.value() != job)
            continue;
        m_jobs.erase(it);
        if (image.isNull())
            Q_EMIT tileNotDecoded(job->spec);
        else
            Q_EMIT tileDecoded(job->spec, image);
    }
    if (next < results.size()) {
        QMutexLocker lock(&m_mailbox->mutex);
        m_mailbox->results = results.mid(next) + m_mailbox->results;
        m_mailbox->wake();
    }
}

} // namespace geokit
