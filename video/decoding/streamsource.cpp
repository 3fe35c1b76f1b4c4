/*
 * Plays one location at a time, from a decoder thread or the webcam, and restarts it when pictures
 * stop coming. A location first goes through an interface resolver; its answer leads to start(),
 * which closes the old source before launching the new one. Decoded pictures and KLV packets wait
 * in two mailboxes that successive decoders share and the owner polls, while webcam pictures go
 * out as a signal. A generation counter, raised by opening and closing, lets late callbacks see
 * that they have been overtaken. Pictures taken or received feed the watchdog, whose restart delay
 * grows until one comes.
 */
#include "streamsource.h"

#include "decoderthread.h"
#include "streaminterfaceresolver.h"
#include <video/camera/webcamcapture.h>

#include <support/urlredaction.h>

#include <QDateTime>
#include <QDebug>
#include <QImage>
#include <QTimer>

namespace {

constexpr int perInterfaceTimeoutMs = 500;
constexpr int overallResolveTimeoutMs = 4000;
constexpr int watchdogPeriodMs = 500;
constexpr qint64 frameTimeoutMs = 3000;
constexpr int firstRestartDelayMs = 250;
constexpr int maxRestartDelayMs = 5000;
// How long a new decoder waits for the one it replaces to end. A decoder
// sees a stop within a sleep slice or an interrupted read; one that takes
// longer than this hangs, and its input is opened without waiting for it.
constexpr int retiringWaitMs = 2000;

} // namespace

StreamSource::StreamSource(QObject *parent)
    : QObject(parent)
    , m_frameMailbox(std::make_shared<Mailbox<RgbaFrame>>())
    , m_klvMailbox(std::make_shared<Mailbox<KlvPacket>>())
    , m_restartDelayMs(firstRestartDelayMs)
{
    m_frameTimeoutTimer = new QTimer(this);
    connect(m_frameTimeoutTimer, &QTimer::timeout, this, &StreamSource::checkFrameTimeout);
    m_frameTimeoutTimer->start(watchdogPeriodMs);
    // Counts as a first frame, so that the watchdog measures from construction and not from an
    // unset time.
    m_lastFrameMs = QDateTime::currentMSecsSinceEpoch();

    m_restartTimer = new QTimer(this);
    m_restartTimer->setSingleShot(true);
    m_restartTimer->setTimerType(Qt::CoarseTimer);
    connect(m_restartTimer, &QTimer::timeout, this, &StreamSource::restartDue);
}

StreamSource::~StreamSource()
{
    // Detaches a running decoder from this object; as a child it would be destroyed while its
    // thread runs, which Qt treats as fatal.
    close();
}

void StreamSource::setLocationFromDevice(bool fromDevice)
{
    m_locationFromDevice = fromDevice;
}

bool StreamSource::locationFromDevice() const
{
    return m_locationFromDevice;
}

DecoderThread *StreamSource::decoder() const
{
    return m_decoder;
}

void StreamSource::open(const QString &location)
{
    // The current source plays on until the resolver answers. If a second open() raises the
    // counter from 4 to 5 meanwhile, the answer for 4 starts nothing and just disposes of its
    // resolver.
    const qint64 generation = ++m_generation;
    auto *resolver = new StreamInterfaceResolver(this);
    resolver->resolve(
        location,
        [this, resolver, generation, location](const StreamInterfaceResolver::Result &result) {
            if (generation == m_generation) {
                // Finding the group is not a frame: the restart delay keeps
                // growing until one comes, or a source slow to show its
                // first picture would be restarted every 500 ms for ever.
                if (m_restartTimer->isActive())
                    m_restartTimer->stop();
                const QString localAddress = result.localAddress.toString();
                qDebug() << "OK interface =" << result.iface.humanReadableName() << "localaddr =" << localAddress;
                // A location that already has a query gets "&localaddr=...", one without gets
                // "?localaddr=...".
                const QChar separator = location.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
                start(location + separator + QStringLiteral("localaddr=%1").arg(localAddress));
                qDebug().noquote() << QStringLiteral("ffplay -f mpegts \"rtp://@%1:%2?localaddr=%3\"")
                                          .arg(result.group.toString())
                                          .arg(result.port)
                                          .arg(localAddress);
            }
            resolver->deleteLater();
        },
        [this, resolver, generation, location](const QString &message) {
            if (generation == m_generation) {
                qWarning() << "Resolver error:" << message;
                // This is also the normal way for files, "webcam" and other locations that are no
                // multicast group: the resolver refuses them at once, so start() can run before
                // open() returns.
                start(location);
            }
            resolver->deleteLater();
        },
        perInterfaceTimeoutMs, overallResolveTimeoutMs);
}

void StreamSource::start(const QString &location)
{
    close();
    // Kept with any localaddr already added, so reopen() can start it without resolving again.
    m_activeLocation = location;

    if (location == QLatin1String("webcam")) {
        m_camera = new WebcamCapture(this);
        connect(m_camera, &WebcamCapture::newFrameAvailable, this, [this](const QImage &image) {
            frameArrived();
            Q_EMIT cameraFrame(image);
        });
        m_camera->start();
        qDebug() << "[VideoWidget] Webcam capture started.";
        return;
    }

    if (m_retiring) {
        // Read after close() has raised the counter, so that a later open() or close() cancels
        // this launch.
        const qint64 generation = m_generation;
        const auto launch = [this, generation, location] {
            // Both the thread's end and the timeout may call this; whichever comes second finds a
            // decoder in place and does nothing.
            if (generation == m_generation && !m_decoder)
                startDecoder(location);
        };
        // Connected before the check: a decoder that ends in between is
        // heard of all the same.
        connect(m_retiring, &QThread::finished, this, launch, Qt::SingleShotConnection);
        if (!m_retiring->isFinished()) {
            QTimer::singleShot(retiringWaitMs, this, launch);
            return;
        }
    }
    startDecoder(location);
}

void StreamSource::startDecoder(const QString &location)
{
    auto *thread = new DecoderThread(location, this);
    m_decoder = thread;
    thread->setLocationFromDevice(m_locationFromDevice);
    Q_EMIT fpsChanged(thread->fps());
    connect(thread, &DecoderThread::fpsChanged, this, [this, thread] { Q_EMIT fpsChanged(thread->fps()); });
    // The decoder shares ownership of the mailboxes, so one that outlives this object still has
    // somewhere valid to put its output.
    thread->frameMailbox = m_frameMailbox;
    thread->klvMailbox = m_klvMailbox;
    Q_EMIT codecChanged(thread->videoCodec());
    connect(thread, &DecoderThread::videoCodecChanged, this,
            [this, thread] { Q_EMIT codecChanged(thread->videoCodec()); });
    connect(thread, &DecoderThread::positionChanged, this, &StreamSource::positionChanged);
    connect(thread, &DecoderThread::timelineChanged, this, &StreamSource::timelineChanged);
    connect(thread, &DecoderThread::stateChanged, this, [this](DecoderThread::State s) {
        m_playbackState = s;
        Q_EMIT stateChanged(s);
    });
    connectRecording(thread);
    // A new decoder begins in the playing state without announcing it, so the state is set here; a
    // leftover Paused would silence the watchdog.
    m_playbackState = DecoderThread::Playing;
    thread->start(QThread::NormalPriority);
    qDebug() << "[VideoWidget] DecoderThread started for" << UrlRedaction::withoutUserInfo(location);
}

void StreamSource::close()
{
    ++m_generation;
    m_playbackState = DecoderThread::Stopped;

    if (m_decoder) {
        DecoderThread *thread = m_decoder;
        m_decoder = nullptr;
        // Drops the old decoder's state, position and codec signals, which would otherwise mix
        // with those of its successor.
        disconnect(thread, nullptr, this, nullptr);
        // A recording under way ends with the thread, and whoever started it
        // must hear of that.
        connectRecording(thread);
        thread->requestInterruption();
        thread->stop();
        // The view never waits for a decoder: a running one leaves its
        // owner's children and deletes itself when it ends. Connected before
        // the check, so that a thread ending in between is not forgotten.
        if (!thread->isFinished()) {
            // Without a parent the thread survives the deletion of this object and can finish in
            // its own time.
            thread->setParent(nullptr);
            connect(thread, &QThread::finished, thread, &QObject::deleteLater);
            m_retiring = thread;
        }
        // Checked again because a thread that ended before the connection was made sends no
        // further finished signal. Should both paths ask for deletion, Qt still deletes it once.
        if (thread->isFinished())
            thread->deleteLater();
    }
    if (m_camera) {
        m_camera->disconnect(this);
        m_camera->stop();
        // Deferred, since close() may be reached from a slot handling one of the camera's own
        // frames.
        m_camera->deleteLater();
        m_camera = nullptr;
    }
}

void StreamSource::connectRecording(DecoderThread *thread)
{
    connect(thread, &DecoderThread::recordingFailed, this, &StreamSource::recordingFailed);
    connect(thread, &DecoderThread::recordingStopped, this, &StreamSource::recordingStopped);
}

void StreamSource::reopen()
{
    // While a decoder exists this does nothing; a webcam has none, so it is closed and started
    // afresh.
    if (!m_decoder && !m_activeLocation.isEmpty())
        start(m_activeLocation);
}

std::shared_ptr<RgbaFrame> StreamSource::takeFrame()
{
    std::shared_ptr<RgbaFrame> frame = m_frameMailbox->take();
    // A picture counts for the watchdog when it is taken, not when it is decoded: an owner that
    // stops polling looks like a stalled stream.
    if (frame)
        frameArrived();
    return frame;
}

std::shared_ptr<KlvPacket> StreamSource::takeKlvPacket()
{
    // KLV packets do not count as frames, so a stream that delivers nothing else still times out.
    return m_klvMailbox->take();
}

// Watchdog and restart ---------------------------------------------------------

void StreamSource::frameArrived()
{
    m_lastFrameMs = QDateTime::currentMSecsSinceEpoch();
    resetBackoff();
}

void StreamSource::resetBackoff()
{
    m_restartDelayMs = firstRestartDelayMs;
    if (m_restartTimer->isActive())
        m_restartTimer->stop();
}

void StreamSource::checkFrameTimeout()
{
    // A paused decoder is expected to deliver nothing new, so the silence is no stall.
    if (m_playbackState == DecoderThread::Paused)
        return;
    if (QDateTime::currentMSecsSinceEpoch() - m_lastFrameMs <= frameTimeoutMs)
        return;

    // Repeated at each watchdog tick while the silence lasts, about every 500 ms, even when a
    // restart is already pending.
    Q_EMIT stalled();

    if (!m_restartTimer->isActive()) {
        m_restartTimer->start(qMin(m_restartDelayMs, maxRestartDelayMs));
        // Without a frame in between, successive restarts wait 250, 500, 1000, 2000, 4000 and then
        // 5000 ms; the doubling to 8000 is cut to the maximum.
        m_restartDelayMs = qMin(m_restartDelayMs * 2, maxRestartDelayMs);
    }
}
