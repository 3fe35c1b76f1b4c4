#pragma once

#include "klvrecord.h"

#include <QJsonObject>

#include <memory>
#include <vector>

// Builds the JSON object of a decoded packet from its flat record in one
// pass. Packets of one stream have the same members packet after packet: the
// builder keeps the objects it built for the last few shapes (names, nesting,
// array lengths) and writes into them only the values that changed. A caller
// that still holds an earlier result keeps it unchanged: the objects are
// implicitly shared and copied before they are written while shared.
class KlvJsonBuilder
{
public:
    KlvJsonBuilder();
    ~KlvJsonBuilder();
    KlvJsonBuilder(const KlvJsonBuilder &) = delete;
    KlvJsonBuilder &operator=(const KlvJsonBuilder &) = delete;

    QJsonObject build(const KlvRecord &record);

private:
    class Shape;

    std::vector<std::unique_ptr<Shape>> m_shapes;
};
