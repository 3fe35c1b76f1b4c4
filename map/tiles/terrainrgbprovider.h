#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

QT_BEGIN_NAMESPACE
class QNetworkAccessManager;
QT_END_NAMESPACE

// Downloads terrain-RGB elevation tiles into the cache folder under the names
// the elevation cache reads. Every request ends in exactly one tileReady or
// one errorOccurred. The token is copied at creation and kept out of every
// message.
class TerrainRgbProvider : public QObject
{
    Q_OBJECT

public:
    TerrainRgbProvider(const QString &token, const QString &cacheFolder, QObject *parent = nullptr);

    // grid (1 to 256, else 32) travels with the request and changes nothing
    // else. A tile already on disk is ready at once, without a token.
    Q_INVOKABLE void requestTile(int z, int x, int y, int grid);
    Q_INVOKABLE void requestTile(int z, int x, int y);

    // How long a download may take in all (milliseconds); its body is held
    // to a tile's size besides.
    void setTransferDeadline(int milliseconds);

Q_SIGNALS:
    void tileReady(int z, int x, int y);
    void errorOccurred(const QString &msg);

private Q_SLOTS:
    void handleReply();

private:
    QString withoutToken(QString text) const;

    QString m_token;
    QString m_cacheFolder;
    QUrl m_server;
    QNetworkAccessManager *m_network;
    int m_transferDeadline;
};
