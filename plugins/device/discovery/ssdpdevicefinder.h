#pragma once

#include "multicastmemberships.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QNetworkInterface>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>

class QUdpSocket;

// Finds payloads by SSDP: listens on port 1900 in the SSDP group on every
// usable IPv4 interface, keeps the memberships in step with the interfaces,
// sends M-SEARCH through each of them and reports every datagram whose filter
// header holds the filter value. It keeps no list of devices: merging the
// reports is the registry's work.
//
// Datagrams come from anyone on the network: one larger than an SSDP message
// can be, or whose filter header does not pass, is dropped before it is
// parsed, and header lines are split at their first colon in one pass, so no
// datagram costs more than a pass over a few kilobytes.
class SSDPDeviceFinder : public QObject
{
    Q_OBJECT

public:
    SSDPDeviceFinder(const QString &filterHeader, const QString &filterValue, QObject *parent = nullptr);
    ~SSDPDeviceFinder() override;

    // Periodic: search every periodMs (500 ms at least), the first time as
    // soon as the event loop runs. Otherwise only listen, and search on
    // searchOnce.
    bool start(bool periodic, int periodMs, const QString &searchTarget, int mx);
    void stop();
    bool isRunning() const { return m_socket != nullptr; }

    Q_INVOKABLE void searchOnce(const QString &searchTarget = QString(), int mx = -1);

Q_SIGNALS:
    void deviceFound(const QHostAddress &sender, const QMap<QString, QString> &headers, int ifaceIndex);
    void errorOccurred(const QString &message);
    void debug(const QString &message);

private Q_SLOTS:
    void onReadyRead();
    void onSearchTimer();
    void onInterfaceTimer();

private:
    bool openSocket();
    bool refreshInterfaces();
    void sendSearch(const QString &searchTarget, int mx);
    bool passesFilter(QByteArrayView datagram) const;
    static QMap<QString, QString> parseHeaders(QByteArrayView datagram);

    QUdpSocket *m_socket = nullptr;
    quint16 m_port = 1900;
    QHostAddress m_group;
    MulticastMemberships m_memberships;
    QTimer m_searchTimer;
    QTimer m_interfaceTimer;
    int m_searchPeriodMs = 0;
    QString m_searchTarget = QStringLiteral("ssdp:all");
    int m_mx = 2;
    bool m_periodic = true;
    QString m_filterHeader;
    QString m_filterValue;
    QByteArray m_filterHeaderBytes;
};
