#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QUrl>

// An HTTP server that answers each path with one fixed response, or never
// answers: for replies the onboard computer would not give (a login without a
// token, a redirect elsewhere, silence).
class CannedHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray &name) const;
    };

    explicit CannedHttpServer(const QHostAddress &address, QObject *parent = nullptr);

    // The response to requests for PATH; a path without one is never answered.
    // With STAYOPEN the connection is kept after it, as a transfer that stalls
    // half-way.
    void setResponse(const QByteArray &path, const QByteArray &response, bool stayOpen = false)
    {
        m_responses.insert(path, response);
        m_stayOpen.insert(path, stayOpen);
    }
    static QByteArray jsonResponse(const QByteArray &json, int status = 200);

    QUrl url() const;
    QList<Request> received() const { return m_received; }

private:
    void readRequest(QTcpSocket *socket);

    QHash<QByteArray, QByteArray> m_responses;
    QHash<QByteArray, bool> m_stayOpen;
    QList<Request> m_received;
};
