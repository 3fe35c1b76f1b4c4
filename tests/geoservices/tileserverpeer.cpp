#include "tileserverpeer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>

bool TileServerPeer::start(const QString &root)
{
    return m_peer.startScript(QStringLiteral(TILE_SERVER_SCRIPT), {root});
}

QByteArray makeTile(const QString &format, const QColor &color, const QString &label)
{
    if (format == QLatin1String("gif")) {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                      QStringLiteral("-i"), QStringLiteral("color=c=0x%1:s=256x256").arg(color.name().mid(1)),
                      QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("gif"),
                      QStringLiteral("-")});
        if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
            return QByteArray();
        return ffmpeg.readAllStandardOutput();
    }

    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(color);
    if (!label.isEmpty()) {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(image.rect().adjusted(1, 1, -2, -2));
        QFont font = painter.font();
        font.setPixelSize(28);
        painter.setFont(font);
        painter.drawText(QRect(0, 160, 256, 80), Qt::AlignCenter, label);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format == QLatin1String("jpg") ? "jpeg" : format.toLatin1());
    if (format != QLatin1String("png"))
        writer.setQuality(90);
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

bool writeTilePyramid(const QString &root, int topZoom, const std::function<QColor(int z, int x, int y)> &colour,
                      bool labelled)
{
    for (int z = 0; z <= topZoom; ++z) {
        for (int x = 0; x < (1 << z); ++x) {
            for (int y = 0; y < (1 << z); ++y) {
                const QString name = QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y);
                if (!TestFiles::write(QDir(root).filePath(QStringLiteral("tiles/%1.png").arg(name)),
                                      makeTile(QStringLiteral("png"), colour(z, x, y), labelled ? name : QString())))
                    return false;
            }
        }
    }
    return true;
}

bool tilesShown(const QImage &image)
{
    int grey = 0;
    int samples = 0;
    for (int x = 40; x < image.width(); x += 80) {
        for (int y = 40; y < image.height(); y += 80) {
            ++samples;
            if (image.pixelColor(x, y).hsvSaturation() < 20)
                ++grey;
        }
    }
    return samples > 0 && grey * 8 <= samples;
}
