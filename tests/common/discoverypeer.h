#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QProcess>

#include <functional>

// A payload in the payload's namespace (tests/peers/discoverypeer.py): it
// listens to the SSDP group, answers M-SEARCH when told to, and sends beacons
// or any datagram, once or periodically, from any of its addresses.
class DiscoveryPeer : public QObject
{
    Q_OBJECT

public:
    struct Event
    {
        QJsonObject body;
        qint64 atMs; // on the peer's clock, see elapsed()
    };

    explicit DiscoveryPeer(QObject *parent = nullptr);
    ~DiscoveryPeer() override;

    bool start();

    // Listens to the SSDP group on one more of the payload's interfaces.
    bool join(const QString &address);
    // Answer every M-SEARCH with text; an empty text stops answering.
    void respond(const QByteArray &text);
    // Sends data to to:port once (everyMs 0) or periodically under id.
    void send(const QString &id, const QString &to, int port, const QByteArray &data, int everyMs = 0,
              const QString &from = QString());
    // Sends data to to:port once with a wrong UDP checksum, and waits until
    // it is sent; true once the peer says so.
    bool sendCorrupt(const QString &id, const QString &to, int port, const QByteArray &data);
    // Stops the periodic sender id; true once the peer confirms.
    bool cancel(const QString &id);

    QList<Event> events() const { return m_events; }
    qint64 elapsed() const { return m_clock.elapsed(); }
    // Waits until an event from index `from` on matches; returns its index or -1.
    int waitFor(const std::function<bool(const QJsonObject &)> &matches, int timeoutMs, int from = 0);

    // The datagrams the peer heard on the SSDP group, with their senders.
    QList<QPair<QString, QByteArray>> ssdpDatagrams(int from = 0) const;

private:
    void command(const QJsonObject &command);
    // Sends `cmd` and waits until the peer answers it with `event` whose
    // `key` holds `value`; true once it has.
    bool commandAndWaitForEvent(const QJsonObject &cmd, QLatin1String event, QLatin1String key,
                                const QJsonValue &value);
    void readEvents();

    QProcess m_process;
    QByteArray m_buffer;
    QList<Event> m_events;
    QElapsedTimer m_clock;
};
