#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

class RosServiceCatalogue;

// The tuning tabs' way to the onboard computer's ROS services: it holds the
// rosbridge address and the service filter file, keeps one service catalogue
// built for the current address, and relays its readiness. A call made
// while there is no catalogue still gets a future, already ended.
class RosServiceHub : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl rosUrl READ rosUrl WRITE setRosUrl NOTIFY rosUrlChanged)
    Q_PROPERTY(QString filterFile READ filterFile WRITE setFilterFile NOTIFY filterFileChanged)

public:
    explicit RosServiceHub(QObject *parent = nullptr);
    ~RosServiceHub() override;

    QUrl rosUrl() const { return m_rosUrl; }
    void setRosUrl(const QUrl &url);
    QString filterFile() const { return m_filterFile; }
    void setFilterFile(const QString &path);

    virtual void rebuildCatalogue();

    QFuture<QVariant> call(const QString &service, const QVariant &args, int timeoutMs);
    QStringList services(const QString &pattern) const;

Q_SIGNALS:
    // The catalogue has ended a scan.
    void ready();
    void callFinished(const QString &service, const QVariant &reply);
    void rosUrlChanged();
    void filterFileChanged();
    // The catalogue's rosbridge connection closed; it reconnects on its own.
    void disconnected();

private:
    QUrl m_rosUrl;
    QString m_filterFile;
    QPointer<RosServiceCatalogue> m_catalogue;
};
