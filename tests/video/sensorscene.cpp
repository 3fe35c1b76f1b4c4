/*
 * Turns one fixed camera pose into both the metadata a decoder reads and the ground position
 * expected from it. The packet and the ray geometry draw on the same angles, altitude and frame
 * size, so a change to one has to suit the other. Neither method keeps state between calls.
 */
#include "sensorscene.h"

#include "klvpacketbuilder.h"

#include <cmath>
#include <tuple>

namespace {

QByteArray bigEndian(qint64 value, int bytes)
{
    // A negative value wraps to two's complement and its low bytes are kept: the elevation of -35
    // degrees goes out as E71C71C7.
    return KlvPacketBuilder::bigEndian(quint64(value), bytes);
}

} // namespace

QByteArray SensorScene::metadata(int frame) const
{
    using B = KlvPacketBuilder;
    const auto pixel = [this](int column, int row) { return bigEndian(qint64(row) * frameWidth + column, 3); };
    const QPoint first = firstTarget;
    const int width = targetSize.width();
    const int height = targetSize.height();
    QByteArray series;
    for (const auto &[id, column, row] :
         {std::tuple {1, first.x(), first.y()}, std::tuple {2, secondTarget.x(), secondTarget.y()}}) {
        const QByteArray target = B::berOid(quint64(id)) + B::element(2, pixel(column - width / 2, row - height / 2))
                                  + B::element(3, pixel(column + width / 2, row + height / 2))
                                  + B::element(19, bigEndian(row, 2)) + B::element(20, bigEndian(column, 2));
        // Targets differ in length, so each one carries its own length in front for the reader to
        // find the next.
        series += B::berLength(quint64(target.size())) + target;
    }
    const QByteArray vmti = B::element(4, B::hex("05")) + B::element(8, bigEndian(frameWidth, 2))
                            + B::element(9, bigEndian(frameHeight, 2)) + B::element(101, series);
    KlvPacketBuilder packet;
    // Microseconds, 100000 apart: ten frames a second.
    packet.add(2, bigEndian(1700000000000000 + qint64(frame) * 100000, 8));
    if (frame >= firstPlacedFrame) {
        // Each value is scaled to its field's full integer range: heading 30 gives 5461 of 65535,
        // and altitude, counted from -900 m, gives 7904.
        packet.add(5, bigEndian(std::lround(heading / 360 * 65535), 2))
            .add(13, bigEndian(std::lround(lat / 90 * 2147483647), 4))
            .add(14, bigEndian(std::lround(lon / 180 * 2147483647), 4))
            .add(15, bigEndian(std::lround((altitude + 900) / 19900 * 65535), 2))
            .add(16, bigEndian(std::lround(horizontalFov / 180 * 65535), 2))
            .add(17, bigEndian(std::lround(verticalFov / 180 * 65535), 2))
            .add(18, bigEndian(std::lround(relativeAzimuth / 360 * 4294967295.0), 4))
            .add(19, bigEndian(std::lround(relativeElevation / 180 * 2147483647), 4));
    }
    packet.add(74, vmti);
    return packet.packet();
}

QPointF SensorScene::groundOffset(double column, double row) const
{
    const double degree = M_PI / 180;
    const double yaw = (heading + relativeAzimuth) * degree;
    const double down = -relativeElevation * degree;
    // The camera's axes in east, north, up: forward along the line of
    // sight, right across the frame, and the frame's downward direction.
    const double forward[3] = {std::sin(yaw) * std::cos(down), std::cos(yaw) * std::cos(down), -std::sin(down)};
    const double right[3] = {std::cos(yaw), -std::sin(yaw), 0};
    const double below[3] = {-std::sin(yaw) * std::sin(down), -std::cos(yaw) * std::sin(down), -std::cos(down)};
    // -1 to 1 across the frame, scaled by the half-field tangent: column 160 of 320 gives 0.
    const double across = (2 * column / frameWidth - 1) * std::tan(horizontalFov / 2 * degree);
    const double under = (2 * row / frameHeight - 1) * std::tan(verticalFov / 2 * degree);
    double ray[3];
    for (int axis = 0; axis < 3; ++axis)
        ray[axis] = forward[axis] + across * right[axis] + under * below[axis];
    // The ray isn't of unit length, so this is a multiplier, not a distance. It needs a ray
    // pointing down; even the top row looks 27.5 degrees down. The frame's centre lands about 1641
    // m east and 1377 m north.
    const double reach = altitude / -ray[2];
    return {reach * ray[0], reach * ray[1]};
}
