/*
 * Decides which positions belong in the recorded track and converts the track to and from GeoJSON.
 * Writing filters the list into one LineString; reading walks every feature's coordinates to
 * whatever depth they are nested and returns one flat list, so the borders between lines are lost.
 */
#include "trackedpath.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Positions of a "coordinates" member of any geometry type: a position is an
// array whose first two items are numbers; deeper arrays (lines, rings,
// polygons) are walked in order.
void collectPositions(const QJsonValue &value, QVariantList &points)
{
    if (!value.isArray())
        return;
    const QJsonArray array = value.toArray();
    if (array.size() >= 2 && array.at(0).isDouble() && array.at(1).isDouble()) {
        // GeoJSON puts longitude first and QGeoCoordinate latitude first, hence the swap: [1.44,
        // 43.6] becomes latitude 43.6, longitude 1.44. A position out of range is dropped.
        const QGeoCoordinate point(array.at(1).toDouble(), array.at(0).toDouble());
        if (point.isValid())
            points.append(QVariant::fromValue(point));
        return;
    }
    for (const QJsonValue &item : array)
        collectPositions(item, points);
}

} // namespace

QGeoCoordinate TrackedPath::pointAt(const QVariant &element)
{
    return element.value<QGeoCoordinate>();
}

bool TrackedPath::isNewStep(const QGeoCoordinate &last, const QGeoCoordinate &p)
{
    // Without a valid last point there is nothing to measure from, so the distance check is
    // skipped.
    if (!last.isValid())
        return true;
    const double ground = last.distanceTo(p);
    double step = ground;
    // 6 m along the ground and 8 m of height make 10, just enough. If p has no altitude the step
    // becomes NaN, and the comparison below is false.
    if (std::isfinite(last.altitude()))
        step = std::hypot(ground, std::abs(last.altitude() - p.altitude()));
    return step >= minimumStep;
}

QByteArray TrackedPath::toGeoJson(const QVariantList &track)
{
    QJsonArray coordinates;
    for (const QVariant &element : track) {
        const QGeoCoordinate point = pointAt(element);
        if (point.isValid())
            coordinates.append(QJsonArray {point.longitude(), point.latitude()});
    }
    const QJsonObject geometry {{QStringLiteral("type"), QStringLiteral("LineString")},
                                {QStringLiteral("coordinates"), coordinates}};
    const QJsonObject feature {{QStringLiteral("type"), QStringLiteral("Feature")},
                               {QStringLiteral("geometry"), geometry},
                               {QStringLiteral("properties"), QJsonObject {{QStringLiteral("name"), "GPS Track"}}}};
    const QJsonObject collection {{QStringLiteral("type"), QStringLiteral("FeatureCollection")},
                                  {QStringLiteral("features"), QJsonArray {feature}}};
    return QJsonDocument(collection).toJson(QJsonDocument::Indented);
}

std::optional<QVariantList> TrackedPath::fromGeoJson(const QByteArray &content)
{
    const QJsonDocument document = QJsonDocument::fromJson(content);
    // Content that is not JSON gives a null document with an empty object, so the array check
    // below rejects it too.
    const QJsonValue features = document.object().value(QLatin1String("features"));
    if (!features.isArray())
        return std::nullopt;
    QVariantList points;
    // A feature without a geometry yields an undefined value, which collectPositions ignores, so
    // the other features still count.
    for (const QJsonValue &feature : features.toArray())
        collectPositions(
            feature.toObject().value(QLatin1String("geometry")).toObject().value(QLatin1String("coordinates")), points);
    return points;
}
