/*
 * Turns a protocol's bloc descriptions into one JSON text. toJson() walks the blocs and files each
 * under the object of its class, while itemObject() renders the items that go inside. Nothing is
 * kept between calls, so the result depends only on the map passed in.
 */
#include "deviceinfoexport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject itemObject(const ItemDescription &item)
{
    // Both arrays are written for every item and stay empty unless isBitField is set, even if the
    // description lists bits. A reader always finds the two keys.
    QJsonArray bitsSingle;
    QJsonArray bitsRange;
    if (item.isBitField) {
        for (const BitDescription &bit : item.bitsSingle)
            bitsSingle.append(QJsonObject {{QStringLiteral("num"), qint64(bit.num)},
                                           {QStringLiteral("description"), bit.description}});
        for (const BitRangeDescription &range : item.bitsRange)
            bitsRange.append(QJsonObject {{QStringLiteral("first"), range.first},
                                          {QStringLiteral("last"), range.last},
                                          {QStringLiteral("description"), range.description}});
    }
    // QJsonObject keeps its keys sorted, so the order of these entries does not show in the text.
    return QJsonObject {
        {QStringLiteral("name"), item.name},
        {QStringLiteral("type"), item.type},
        {QStringLiteral("offset"), qint64(item.offset)},
        {QStringLiteral("offsetIsNPlus"), item.offsetIsNPlus},
        {QStringLiteral("offsetNValue"), item.offsetNValue},
        {QStringLiteral("scaling"), item.scaling},
        {QStringLiteral("unit"), item.unit},
        {QStringLiteral("isString"), item.isString},
        {QStringLiteral("isBitField"), item.isBitField},
        {QStringLiteral("isDynamicArray"), item.isDynamicArray},
        {QStringLiteral("minValue"), item.minValue},
        {QStringLiteral("maxValue"), item.maxValue},
        {QStringLiteral("description"), item.description},
        {QStringLiteral("bitsSingle"), bitsSingle},
        {QStringLiteral("bitsRange"), bitsRange},
    };
}

} // namespace

namespace DeviceInfoExport {

// Blocs come in class, then bloc order; of two blocs of one class with the
// same name, the later one is kept.
QString toJson(const QMap<quint16, BlocDescription> &blocs)
{
    QJsonObject root;
    for (const BlocDescription &bloc : blocs) {
        // The code is written in decimal: class 16 gives "device_16".
        const QString classKey = QStringLiteral("device_%1").arg(int(bloc.classCode));
        // value() returns a copy, or an undefined value for a class not met yet, which toObject()
        // turns into an empty object. The copy must therefore be put back into root after the bloc
        // is added, or the bloc would be lost.
        QJsonObject classObject = root.value(classKey).toObject();
        classObject.insert(QStringLiteral("id"), int(bloc.classCode));

        QJsonArray items;
        for (const ItemDescription &item : bloc.items)
            items.append(itemObject(item));
        classObject.insert(bloc.name, QJsonObject {
                                          {QStringLiteral("id"), int(bloc.id)},
                                          {QStringLiteral("blocDescription"), bloc.description},
                                          {QStringLiteral("propertyNames"), items},
                                      });
        root.insert(classKey, classObject);
    }
    // toJson() yields UTF-8, hence fromUtf8() to keep accented descriptions intact. An empty map
    // gives an empty object.
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

} // namespace DeviceInfoExport
