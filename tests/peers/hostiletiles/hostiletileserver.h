#pragma once

#include <portpeer.h>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The hostile tile server (hostiletileserver.py) on 127.0.0.1, for as long
// as the object lives. Its answers are chosen by the first segment of the
// path: "tile", "endless", "trickle", "bomb" or "html".
class HostileTileServer
{
public:
    // The image bomb the server sends, as a file: a 5600 x 5600 PNG.
    static QString bombFile();

    // TRICKLESECONDS: the pause between two bytes of a trickled body.
    bool start(double trickleSeconds = 1.0);
    // "http://127.0.0.1:<port>/MODE/{z}/{x}/{y}.png", a map's URL template.
    QString urlTemplate(const QString &mode) const;
    // "http://127.0.0.1:<port>/MODE".
    QString base(const QString &mode) const;
    // The request paths seen so far.
    QStringList requests();
    // The bytes of body the server sent for the requests of MODE whose
    // answer has ended.
    qint64 bytesSent(const QString &mode);

private:
    void readLines();

    PortPeer m_peer;
    QStringList m_requests;
    QList<QPair<QString, qint64>> m_sent;
};
