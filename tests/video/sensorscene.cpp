#include "sensorscene.h"

#include "klvpacketbuilder.h"

#include <cmath>
#include <tuple>

namespace {

QByteArray bigEndian(qint64 value, int bytes)
{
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
    for (const auto &[id, column, row] : {std::tuple {1, first.x(), first.y()}, std::tuple {2, 230, 160}}) {
        const QByteArray target = B::berOid(quint64(id)) + B::element(2, pixel(column - width / 2, row - height / 2))
                                  + B::element(3, pixel(column + width / 2, row + height / 2))
                                  + B::element(19, bigEndian(row, 2)) + B::element(20, bigEndian(column, 2));
        series += B::berLength(quint64(target.size())) + target;
    }
    const QByteArray vmti = B::element(4, B::hex("05")) + B::element(8, bigEndian(frameWidth, 2))
                            + B::element(9, bigEndian(frameHeight, 2)) + B::element(101, series);
    KlvPacketBuilder packet;
    packet.add(2, bigEndian(1700000000000000 + qint64(frame) * 100000, 8));
    if (frame >= firstPlacedFrame) {
        packet.add(5, bigEndian(std::lround(30.0 / 360 * 65535), 2))
            .add(13, bigEndian(std::lround(lat / 90 * 2147483647), 4))
            .add(14, bigEndian(std::lround(lon / 180 * 2147483647), 4))
            .add(15, bigEndian(std::lround((1500.0 + 900) / 19900 * 65535), 2))
            .add(16, bigEndian(std::lround(20.0 / 180 * 65535), 2))
            .add(17, bigEndian(std::lround(15.0 / 180 * 65535), 2))
            .add(18, bigEndian(std::lround(20.0 / 360 * 4294967295.0), 4))
            .add(19, bigEndian(std::lround(-35.0 / 180 * 2147483647), 4));
    }
    packet.add(74, vmti);
    return packet.packet();
}
