#pragma once

#include "geotilespec.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

namespace geokit {

// Decodes tile images away from the GUI thread, in a pool of threads that
// every engine of the process shares, in the order the tiles come in. The
// results come back on the decoder's own thread a few at a time, so that no
// turn of its event loop spends long on them. An image comes back in a format
// the scene graph uploads as it is, without converting it at each upload.
class GeoTileDecoder : public QObject
{
    Q_OBJECT

public:
    explicit GeoTileDecoder(QObject *parent = nullptr);
    ~GeoTileDecoder() override;

    // A tile handed in again while it is decoded replaces the earlier one.
    void decode(const GeoTileSpec &spec, const QByteArray &bytes, const QString &format);
    // Nothing is told of the tile unless it is handed in again.
    void cancel(const GeoTileSpec &spec);
    bool isDecoding(const GeoTileSpec &spec) const { return m_jobs.contains(spec); }

    // Decodes at once on the calling thread: the image in the named format
    // (case does not matter), else in whatever format the bytes are, else a
    // null image. Bytes that are no tile (TileLimits::isTileImage) give a
    // null image without being decoded.
    static QImage decodeNow(const QByteArray &bytes, const QString &format);

Q_SIGNALS:
    void tileDecoded(const geokit::GeoTileSpec &spec, const QImage &image);
    void tileNotDecoded(const geokit::GeoTileSpec &spec);

private:
    struct Mailbox;
    struct Job;
    void deliver();

    std::shared_ptr<Mailbox> m_mailbox;
    // The tiles on their way, each with the job that decodes it now.
    QHash<GeoTileSpec, std::shared_ptr<Job>> m_jobs;
};

} // namespace geokit
