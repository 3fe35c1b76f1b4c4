/*
 * Turns single members of the overlay's JSON into typed values and back, keeping no state between
 * calls. The readers report no errors: a missing or mistyped member becomes a fallback or a fixed
 * default. For a node's rectangle, readSpace first works out what the file's numbers are fractions
 * of, readRect takes the numbers, and toContentFractions converts them with that Space. readInput
 * starts from a binding's defaults and lets the node's own members replace them.
 */
#include "overlaydocument.h"

#include "overlaygeometry.h"
#include "overlayinputkey.h"

#include <algorithm>

namespace {

double numberOr(const QJsonObject &object, const QString &key, double fallback)
{
    // A number written as text, such as "0.5", is no double to QJsonValue and gives the fallback
    // too.
    const QJsonValue value = object.value(key);
    return value.isDouble() ? value.toDouble() : fallback;
}

// A size member of "overlaySize": an integer above 0, else the widget's.
int sizeMember(const QJsonObject &size, const QString &key, int fallback)
{
    // toInt gives the fallback for a missing member and for a fraction such as 640.5; 0 and
    // negative values pass it and are caught by the next line.
    const int value = size.value(key).toInt(fallback);
    return value > 0 ? value : fallback;
}

} // namespace

namespace OverlayDocument {

QString scaleModeName(OverlayLines::BackgroundScaleMode mode)
{
    switch (mode) {
    case OverlayLines::Stretch:
        return QStringLiteral("Stretch");
    case OverlayLines::Cover:
        return QStringLiteral("Cover");
    case OverlayLines::Center:
        return QStringLiteral("Center");
    case OverlayLines::Contain:
        // Leaves the switch for the shared return, which also names a value outside the
        // enumeration.
        break;
    }
    return QStringLiteral("Contain");
}

OverlayLines::BackgroundScaleMode readScaleMode(const QJsonValue &value, OverlayLines::BackgroundScaleMode fallback)
{
    // toString is empty for a value that is no string, so a numeric mode counts as absent.
    const QString name = value.toString().trimmed().toLower();
    if (name.isEmpty())
        return fallback;
    if (name == QLatin1String("stretch"))
        return OverlayLines::Stretch;
    if (name == QLatin1String("cover"))
        return OverlayLines::Cover;
    if (name == QLatin1String("center"))
        return OverlayLines::Center;
    // A name that is present but unknown gives Contain, not the fallback.
    return OverlayLines::Contain;
}

QString stateName(TouchArea::State state)
{
    switch (state) {
    case TouchArea::Listening:
        return QStringLiteral("Listening");
    case TouchArea::Active:
        return QStringLiteral("Active");
    case TouchArea::Normal:
        break;
    }
    return QStringLiteral("Normal");
}

// A missing, mistyped or unknown state reads as Normal.
TouchArea::State readState(const QJsonValue &value)
{
    const QString name = value.toString().trimmed().toLower();
    if (name == QLatin1String("listening"))
        return TouchArea::Listening;
    if (name == QLatin1String("active"))
        return TouchArea::Active;
    return TouchArea::Normal;
}

QJsonObject rectJson(const QRectF &rect)
{
    return QJsonObject {{QStringLiteral("x"), rect.x()},
                        {QStringLiteral("y"), rect.y()},
                        {QStringLiteral("w"), rect.width()},
                        {QStringLiteral("h"), rect.height()}};
}

QRectF readRect(const QJsonValue &value, const QRectF &defaults)
{
    // For a value that is no object this is empty, so all four members come from the defaults.
    const QJsonObject rect = value.toObject();
    return QRectF(numberOr(rect, QStringLiteral("x"), defaults.x()), numberOr(rect, QStringLiteral("y"), defaults.y()),
                  numberOr(rect, QStringLiteral("w"), defaults.width()),
                  numberOr(rect, QStringLiteral("h"), defaults.height()));
}

Space readSpace(const QJsonObject &overlay, const QPixmap &picture, OverlayLines::BackgroundScaleMode mode,
                const QSize &widgetSize)
{
    // A file without a numeric version counts as version 1, hence as legacy unless its
    // "coordSpace" says otherwise.
    const int version = overlay.value(QStringLiteral("version")).toInt(1);
    Space space;
    space.normalised =
        overlay.value(QStringLiteral("coordSpace")).toString().compare(QLatin1String("background"), Qt::CaseInsensitive)
            == 0
        || version >= currentVersion;
    const QJsonObject size = overlay.value(QStringLiteral("overlaySize")).toObject();
    // Both sides end up at least 1, even for a widget that has no size yet, so the legacy
    // rectangle is computed in a widget with an area.
    space.legacySize = QSize(sizeMember(size, QStringLiteral("w"), std::max(1, widgetSize.width())),
                             sizeMember(size, QStringLiteral("h"), std::max(1, widgetSize.height())));
    // The fractions depend on the mode in force when the file was saved, so the file's own mode
    // goes before the caller's.
    const OverlayLines::BackgroundScaleMode legacyMode = readScaleMode(overlay.value(QStringLiteral("bgMode")), mode);
    space.legacyContent = OverlayGeometry::contentRect(picture.size(), legacyMode, space.legacySize);
    return space;
}

QRectF toContentFractions(const QRectF &read, const Space &space)
{
    // The content can be empty when a very flat picture is scaled down to no height; there is
    // nothing to divide by then, and the numbers stay as read.
    if (space.normalised || space.legacyContent.isEmpty())
        return read;
    const double w = space.legacySize.width();
    const double h = space.legacySize.height();
    // Goes through whole pixels of the old widget. With an 800x600 widget and a square picture
    // under Contain, the content is 600x600 at x 100: a read x of 0.25 is pixel 200, and (200 -
    // 100) / 600 gives about 0.167.
    const QRect pixels = OverlayGeometry::pixelRect(read.x() * w, read.y() * h, read.width() * w, read.height() * h);
    return OverlayGeometry::normalized(pixels, space.legacyContent);
}

NodeInput readInput(const QJsonObject &node, const QString &title, const PastilleBinding &binding)
{
    NodeInput input;
    input.isJoy = binding.isJoy;
    input.stringKey = binding.stringKey;
    input.deviceType = binding.deviceType;
    input.deviceId = binding.deviceId;
    input.packetId = binding.packetId;

    const QJsonObject src = node.value(QStringLiteral("src")).toObject();
    if (src.isEmpty()) {
        // Files without a source name the input by the pastille's title.
        if (const auto key = OverlayInputKey::parse(title)) {
            // The key is rebuilt from its parts, so a title "Joy_03" gives "joy_3" with index 3.
            input.isJoy = key->isJoy;
            input.stringKey = OverlayInputKey::text(key->isJoy, key->index);
            input.index = key->index;
        } else {
            // The title names no input: the binding's key stays and the index remains -1, while a
            // title such as "but_x" still marks a button.
            input.isJoy = !OverlayInputKey::hasButtonPrefix(title);
        }
        return input;
    }

    const QJsonValue isJoy = src.value(QStringLiteral("isJoy"));
    const QString stringKey = src.value(QStringLiteral("stringKey")).toString();
    // Without a key the binding's own stays, with index -1; the title is not consulted once "src"
    // has members.
    if (stringKey.isEmpty()) {
        if (isJoy.isBool())
            input.isJoy = isJoy.toBool();
    } else {
        // Kept as the file spells it, unlike a key taken from the title.
        input.stringKey = stringKey;
        if (const auto key = OverlayInputKey::parse(stringKey)) {
            // A key that parses outranks the "isJoy" member, so kind and index agree with the key.
            input.isJoy = key->isJoy;
            input.index = key->index;
        } else if (isJoy.isBool()) {
            input.isJoy = isJoy.toBool();
        } else {
            input.isJoy = !OverlayInputKey::hasButtonPrefix(stringKey);
        }
    }
    const QString deviceType = src.value(QStringLiteral("deviceType")).toString();
    if (!deviceType.isEmpty())
        input.deviceType = deviceType;
    input.deviceId = OverlayInputKey::readIdentifier(src.value(QStringLiteral("deviceId"))).value_or(input.deviceId);
    input.packetId = OverlayInputKey::readIdentifier(src.value(QStringLiteral("packetId"))).value_or(input.packetId);
    return input;
}

// The index is not written, since readInput recovers it from "stringKey".
QJsonObject inputJson(const PastilleBinding &binding)
{
    return QJsonObject {{QStringLiteral("deviceType"), binding.deviceType},
                        {QStringLiteral("deviceId"), binding.deviceId},
                        {QStringLiteral("packetId"), binding.packetId},
                        {QStringLiteral("stringKey"), binding.stringKey},
                        {QStringLiteral("isJoy"), binding.isJoy}};
}

} // namespace OverlayDocument
