/*
 * Brings a flat list of image nodes and a table of textures in line with the tiles to draw.
 * Textures are keyed by the image's cache key and move from the old table to a new one as they are
 * used, so what is left in the old table at the end is no longer drawn. Nodes are matched to draws
 * by position, not by tile, so a node may show another tile after an update.
 */
#include "geotilelayernode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace geokit {

GeoTileLayerNode::~GeoTileLayerNode()
{
    // The image nodes are children and go with this node; they do not own
    // their textures.
    qDeleteAll(m_textures);
}

void GeoTileLayerNode::update(const QList<GeoTiledMap::TileDraw> &draws, QQuickWindow *window)
{
    QHash<qint64, QSGTexture *> used;
    used.reserve(draws.size());
    for (qsizetype i = 0; i < draws.size(); ++i) {
        const GeoTiledMap::TileDraw &draw = draws.at(i);
        const qint64 key = draw.image.cacheKey();
        // Two draws of one image share a texture: the first moves it into used and the second
        // finds it there.
        QSGTexture *texture = used.value(key);
        if (!texture) {
            texture = m_textures.take(key);
            if (!texture) {
                texture = window->createTextureFromImage(
                    draw.image, draw.image.hasAlphaChannel() ? QQuickWindow::TextureHasAlphaChannel
                                                             : QQuickWindow::CreateTextureOptions());
            }
            used.insert(key, texture);
        }

        if (i < m_nodes.size()) {
            QSGImageNode *node = m_nodes.at(i);
            if (node->texture() != texture)
                node->setTexture(texture);
            if (node->rect() != draw.target)
                node->setRect(draw.target);
            if (node->sourceRect() != draw.source)
                node->setSourceRect(draw.source);
            continue;
        }
        // A new node is complete before it joins the tree.
        QSGImageNode *node = window->createImageNode();
        node->setOwnsTexture(false);
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(texture);
        node->setRect(draw.target);
        node->setSourceRect(draw.source);
        appendChildNode(node);
        m_nodes.append(node);
    }

    while (m_nodes.size() > draws.size()) {
        QSGImageNode *node = m_nodes.takeLast();
        removeChildNode(node);
        delete node;
    }
    // This has to wait until the kept nodes have their new textures and the surplus nodes are
    // gone; earlier, a node could still point at a deleted texture.
    qDeleteAll(m_textures);
    m_textures = used;
}

} // namespace geokit
