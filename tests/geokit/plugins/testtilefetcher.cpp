/*
 * Answers tile requests with drawn PNGs or with store files, logging each request by its key.
 * getTileImage() either parks the reply for finishPending() or settles it at once; on both routes
 * deliver() picks the source of the image. Injected failures apply only to the immediate route.
 * Waiting replies are held through QPointer, since they may be destroyed before the test finishes
 * them.
 */
#include "testtilefetcher.h"

#include "testtilereply.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace {

QString key(const geokit::GeoTileSpec &spec)
{
    return QStringLiteral("%1:%2/%3/%4").arg(spec.mapId()).arg(spec.zoom()).arg(spec.x()).arg(spec.y());
}

} // namespace

TestTileFetcher::TestTileFetcher(bool pending, int failures, const QString &store, QObject *parent)
    : GeoTileFetcher(parent)
    , m_pending(pending)
    , m_failures(failures)
{
    if (!store.isEmpty()) {
        const QDir folder(store);
        // Sorted by name, so the index computed in deliver() gives a tile the same file on each
        // run; an empty or missing folder leaves the list empty, and tiles are drawn instead.
        for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
            m_storeFiles.append(folder.filePath(name));
    }
}

QColor TestTileFetcher::zoomColor(int zoom, bool dark)
{
    // The hue moves 47 degrees per zoom level and wraps at 360: zoom 7 gives 329, zoom 8 gives 376
    // % 360 = 16.
    return QColor::fromHsv((zoom * 47) % 360, 200, dark ? 150 : 230);
}

QByteArray TestTileFetcher::drawTile(const geokit::GeoTileSpec &spec) const
{
    QImage image(256, 256, QImage::Format_RGB32);
    QPainter painter(&image);
    if (spec.mapId() == m_plainMapId) {
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column)
                painter.fillRect(column * 128, row * 128, 128, 128, zoomColor(spec.zoom(), (row + column) % 2));
        }
    } else {
        image.fill(QColor(0xf0, 0xe8, 0xd8));
        painter.setPen(QColor(0x90, 0x90, 0x90));
        painter.drawRect(0, 0, 255, 255);
        painter.setPen(Qt::black);
        QFont font = painter.font();
        font.setPixelSize(28);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter,
                         QStringLiteral("%1/%2/%3").arg(spec.zoom()).arg(spec.x()).arg(spec.y()));
    }
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

int TestTileFetcher::pendingCount() const
{
    int count = 0;
    for (const QPointer<TestTileReply> &reply : m_waiting)
        count += reply && !reply->isFinished();
    return count;
}

geokit::GeoTiledMapReply *TestTileFetcher::getTileImage(const geokit::GeoTileSpec &spec)
{
    m_requests.append(key(spec));
    auto *reply = new TestTileReply(spec, this);
    if (m_pending) {
        m_waiting.append(reply);
        return reply;
    }
    // Counted per tile spec: with m_failures at 2, the first two requests for a tile fail and the
    // third is delivered.
    if (m_failed.value(spec) < m_failures) {
        ++m_failed[spec];
        reply->fail(QStringLiteral("tile %1 refused").arg(key(spec)));
    } else {
        deliver(reply);
    }
    return reply;
}

void TestTileFetcher::deliver(TestTileReply *reply) const
{
    const geokit::GeoTileSpec spec = reply->tileSpec();
    if (m_storeFiles.isEmpty()) {
        reply->deliver(drawTile(spec), QStringLiteral("png"));
        return;
    }
    // Neighbouring tiles come from different files.
    const QString path = m_storeFiles.at((qsizetype(spec.x()) * 7 + spec.y() * 13 + spec.zoom()) % m_storeFiles.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reply->fail(QStringLiteral("store file %1 unreadable").arg(path));
        return;
    }
    reply->deliver(file.readAll(), QFileInfo(path).suffix());
}

void TestTileFetcher::noteAborted(const geokit::GeoTileSpec &spec)
{
    m_aborted.append(key(spec));
}

int TestTileFetcher::finishPending()
{
    // The member list is emptied before any reply is delivered, so requests made by code reacting
    // to a finished reply queue up for the next call instead of disturbing this loop.
    const QList<QPointer<TestTileReply>> waiting = std::exchange(m_waiting, {});
    int finished = 0;
    for (const QPointer<TestTileReply> &reply : waiting) {
        if (!reply || reply->isFinished())
            continue;
        deliver(reply);
        ++finished;
    }
    return finished;
}
