/*
 * Turns the map's list of tile draws into child image nodes, once per call of update(). Textures
 * that are already uploaded are matched first by image key, then missing ones are uploaded within
 * a byte budget, and last the nodes are set from the result. The node owns the textures and shares
 * them between image nodes, so old textures may go only after no node refers to them. The returned
 * outcome tells the caller whether another frame is needed and whether the tiles hide what lies
 * below.
 */
#include "geotilelayernode.h"

#include <QLineF>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>

namespace geokit {

namespace {
// New textures one frame uploads at most, in bytes: six tiles of 256 x 256
// pixels. Uploads are slow where OpenGL is drawn in software, and a map in a
// QQuickWidget draws on the GUI thread.
constexpr qint64 uploadBudgetBytes = 6 * 256 * 256 * 4;
} // namespace

GeoTileLayerNode::~GeoTileLayerNode()
{
    // The image nodes are children and go with this node; they do not own
    // their textures.
    qDeleteAll(m_textures);
}

GeoTileLayerNode::Outcome GeoTileLayerNode::update(const GeoTiledMap &map, QQuickWindow *window)
{
    QList<GeoTiledMap::TileDraw> draws = map.tileDraws();
    QHash<qint64, QSGTexture *> used;
    used.reserve(draws.size());
    // Taking a texture out of m_textures and into used marks it as still needed; what stays behind
    // is deleted at the end. Draws that share an image find its texture in used.
    auto uploaded = [&](const QImage &image) -> QSGTexture * {
        const qint64 key = image.cacheKey();
        if (QSGTexture *texture = used.value(key))
            return texture;
        QSGTexture *texture = m_textures.take(key);
        if (texture)
            used.insert(key, texture);
        return texture;
    };

    QList<QSGTexture *> textures(draws.size(), nullptr);
    QList<std::pair<double, qsizetype>> fresh;
    const QPointF middle(map.viewportSize().width() / 2.0, map.viewportSize().height() / 2.0);
    for (qsizetype i = 0; i < draws.size(); ++i) {
        textures[i] = uploaded(draws.at(i).image);
        if (!textures.at(i))
            fresh.append({QLineF(draws.at(i).target.center(), middle).length(), i});
    }
    // Pairs sort by distance first and by draw index on a tie, so the budget goes to the middle of
    // the view.
    std::sort(fresh.begin(), fresh.end());

    bool postponed = false;
    qint64 budget = uploadBudgetBytes;
    for (const auto &[distance, i] : std::as_const(fresh)) {
        GeoTiledMap::TileDraw &draw = draws[i];
        // Asked again because an earlier turn of this loop may have uploaded the same image.
        if (QSGTexture *texture = uploaded(draw.image)) {
            textures[i] = texture;
            continue;
        }
        // The budget is tested before the size is taken off, so the last upload may overrun it.
        // With 1,572,864 bytes, two tiles of 1,048,576 bytes go up (leaving 524,288, then
        // -524,288) and a third waits.
        if (budget > 0) {
            budget -= draw.image.sizeInBytes();
            textures[i] = window->createTextureFromImage(draw.image, draw.image.hasAlphaChannel()
                                                                         ? QQuickWindow::TextureHasAlphaChannel
                                                                         : QQuickWindow::CreateTextureOptions());
            used.insert(draw.image.cacheKey(), textures.at(i));
            continue;
        }
        postponed = true;
        // Just draws at the map's own tile zoom level look for an ancestor; others are left out of
        // this frame.
        if (draw.spec.zoom() != map.tileZoomLevel())
            continue;
        GeoTiledMap::TileDraw ancestor = map.ancestorDraw(draw.spec.x(), draw.spec.y(), draw.target);
        if (ancestor.image.isNull())
            continue;
        if (QSGTexture *texture = uploaded(ancestor.image)) {
            // The whole draw is replaced, since the ancestor has its own source rectangle and the
            // loop below reads image, target and source from draws.
            draw = std::move(ancestor);
            textures[i] = texture;
        }
    }

    qsizetype shown = 0;
    bool opaque = true;
    for (qsizetype i = 0; i < draws.size(); ++i) {
        QSGTexture *texture = textures.at(i);
        if (!texture)
            continue;
        const GeoTiledMap::TileDraw &draw = draws.at(i);
        opaque = opaque && !draw.image.hasAlphaChannel();
        if (shown < m_nodes.size()) {
            QSGImageNode *node = m_nodes.at(shown++);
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
        // Several nodes may share one texture, and m_textures deletes it.
        node->setOwnsTexture(false);
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(texture);
        node->setRect(draw.target);
        node->setSourceRect(draw.source);
        appendChildNode(node);
        m_nodes.append(node);
        ++shown;
    }

    while (m_nodes.size() > shown) {
        QSGImageNode *node = m_nodes.takeLast();
        removeChildNode(node);
        delete node;
    }
    // By now each remaining node points to a texture in used and the surplus nodes are gone, so
    // the leftovers can be deleted.
    qDeleteAll(m_textures);
    m_textures = used;
    // A slot without a drawn tile makes the counts differ, and one image with an alpha channel
    // clears opaque; either way the layer does not count as whole.
    return {postponed, opaque && shown == map.m_slots.size()};
}

} // namespace geokit
