#pragma once

#include "overlaylines.h"
#include "pastillebinding.h"
#include "toucharea.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

// The members of the overlay file, read and written one at a time: the
// interactive overlay builds its nodes from them.
namespace OverlayDocument {

inline const QString typeName = QStringLiteral("InteractiveOverlay");
inline constexpr int currentVersion = 2;

QString scaleModeName(OverlayLines::BackgroundScaleMode mode);
// "bgMode" of a legacy file; `fallback` when absent or empty.
OverlayLines::BackgroundScaleMode readScaleMode(const QJsonValue &value, OverlayLines::BackgroundScaleMode fallback);

QString stateName(TouchArea::State state);
TouchArea::State readState(const QJsonValue &value);

QJsonObject rectJson(const QRectF &rect);
// {"x", "y", "w", "h"}, each member that is no number taken from `defaults`.
QRectF readRect(const QJsonValue &value, const QRectF &defaults);

// Where a file's node rectangles are fractions of. Current files give them
// in the picture's content rectangle; legacy files in the whole widget of the
// size they were saved at, which `content` (the picture's rectangle at that
// size and mode) turns into the current form.
struct Space
{
    bool normalised = true;
    QSize legacySize;
    QRect legacyContent;
};

Space readSpace(const QJsonObject &overlay, const QPixmap &picture, OverlayLines::BackgroundScaleMode mode,
                const QSize &widgetSize);
// A rectangle as read, in the picture's content rectangle.
QRectF toContentFractions(const QRectF &read, const Space &space);

// The input a node is bound to, from its "src" and, without one, its title.
struct NodeInput
{
    bool isJoy = true;
    QString stringKey;
    // The index the key names, -1 when it names none.
    int index = -1;
    QString deviceType;
    int deviceId = 0;
    int packetId = 1;
};

// `binding` holds the generated key and the defaults the node starts with.
NodeInput readInput(const QJsonObject &node, const QString &title, const PastilleBinding &binding);
QJsonObject inputJson(const PastilleBinding &binding);

} // namespace OverlayDocument
