#pragma once

#include "geotiledmap.h"

#include <QHash>
#include <QList>
#include <QSGTransformNode>

QT_BEGIN_NAMESPACE
class QSGImageNode;
class QSGTexture;
class QQuickWindow;
QT_END_NAMESPACE

namespace geokit {

// The tiles of a map as scene-graph image nodes under the bearing's rotation.
// Textures are kept per image while some tile draws from them, so a pan
// uploads only the tiles that come into view.
class GeoTileLayerNode : public QSGTransformNode
{
public:
    GeoTileLayerNode() = default;
    ~GeoTileLayerNode() override;

    void update(const QList<GeoTiledMap::TileDraw> &draws, QQuickWindow *window);

private:
    QHash<qint64, QSGTexture *> m_textures;
    QList<QSGImageNode *> m_nodes;
};

} // namespace geokit
