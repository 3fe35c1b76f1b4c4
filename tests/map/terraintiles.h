#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include <cmath>
#include <functional>

// Terrain-RGB tiles for the tests, written as real PNG files.
namespace TerrainTiles {

// The colour that encodes height metres (to the nearest decimetre).
inline QColor colourOf(double metres)
{
    const int v = int(std::lround((metres + 10000.0) * 10.0));
    return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// A size x size tile whose pixel (column, row) has height(column, row).
inline QImage tile(int size, const std::function<double(int, int)> &height)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            image.setPixelColor(column, row, colourOf(height(column, row)));
    return image;
}

inline QString path(const QString &folder, int z, int x, int y)
{
    return QStringLiteral("%1/osm_100-l-%2-%3-%4.pngraw").arg(folder).arg(z).arg(x).arg(y);
}

inline bool write(const QString &folder, int z, int x, int y, const QImage &image)
{
    QDir().mkpath(folder);
    return image.save(path(folder, z, x, y), "PNG");
}

inline bool writeFlat(const QString &folder, int z, int x, int y, double metres, int size = 4)
{
    return write(folder, z, x, y, tile(size, [metres](int, int) { return metres; }));
}

} // namespace TerrainTiles
