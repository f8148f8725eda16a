/*
 * Draws the arc as a triangle mesh whose colour fades to transparent across its borders. A
 * property or size change requests an update, upon which updatePaintNode() rebuilds the mesh and
 * copies it into the scene graph node. mesh() is a pure function of its arguments, so the shape
 * can be computed without a window.
 */
#include "kelu_components/features/health_score/RingArc.h"

#include "kelu_components/common_widgets/PropertyChange.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelu::health_score {

RingArc::RingArc(QQuickItem* parent)
    : QQuickItem(parent) {
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents);
}

void RingArc::setProgress(qreal progress) {
    changeProperty(this, m_progress, progress, &RingArc::progressChanged, &RingArc::update);
}

void RingArc::setStrokeWidth(qreal width) {
    changeProperty(this, m_strokeWidth, width, &RingArc::strokeWidthChanged, &RingArc::update);
}

void RingArc::setColor(const QColor& color) {
    changeProperty(this, m_color, color, &RingArc::colorChanged, &RingArc::update);
}

// A move alone needs no new mesh, since the vertices are relative to the item.
void RingArc::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

RingArc::Mesh RingArc::mesh(QSizeF size, qreal strokeWidth, qreal progress, qreal fringe) {
    Mesh mesh;
    const qreal sweep = 2 * std::numbers::pi * std::clamp(progress, 0.0, 1.0);
    // Radius of the stroke's centre line. A 200 by 200 box with stroke 36 gives 82, hence outer
    // 100 and inner 64.
    const qreal middle = (std::min(size.width(), size.height()) - strokeWidth) / 2;
    if (sweep <= 0 || strokeWidth <= 0 || middle <= 0)
        return mesh;
    const qreal outer = middle + strokeWidth / 2;
    // A stroke wider than the radius would make this negative: box 100 and stroke 60 give 20 - 30,
    // which becomes 0, so the arc fills to the centre.
    const qreal inner = std::max<qreal>(0, middle - strokeWidth / 2);
    const qreal cx = size.width() / 2;
    const qreal cy = size.height() / 2;
    // Across the stroke: the outer fringe, the outer edge, the inner edge, the inner fringe.
    const qreal radii[4] = {outer + fringe / 2, outer - fringe / 2, inner + fringe / 2,
                            std::max<qreal>(0, inner - fringe / 2)};
    const float cover[4] = {0, 1, 1, 0};
    // Along it: a fringe row before the start and after the end, at half a pixel's angle,
    // and rows close enough that the chords stay within a fraction of a pixel of the circle.
    const qreal halfPixel = fringe / 2 / middle;
    // At most 4096 rows keep the indices within 16 bits.
    const int steps =
        std::clamp(int(std::ceil(sweep / std::acos(1 - 0.25 * fringe / outer))), 2, 4096);
    // With outer radius 100, fringe 1 and a full turn, each step may span about 0.0707 radians,
    // which gives 89 steps, 90 covered rows and 92 rows with the two end fringes.
    std::vector<std::pair<qreal, bool>> rows; // angle from the top, whether covered
    rows.reserve(size_t(steps) + 3);
    rows.emplace_back(-halfPixel, false);
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        // Covered rows start and stop half a pixel inside the true ends, so each fade is centred
        // on its end. A sweep shorter than one pixel would make the span negative; it becomes 0
        // and the covered rows coincide.
        rows.emplace_back(halfPixel + t * std::max<qreal>(0, sweep - 2 * halfPixel), true);
    }
    rows.emplace_back(sweep + halfPixel, false);
    mesh.vertices.reserve(rows.size() * 4);
    for (const auto& [angle, covered] : rows) {
        const qreal dx = std::sin(angle);
        const qreal dy = -std::cos(angle);
        for (int k = 0; k < 4; ++k)
            mesh.vertices.push_back(
                {float(cx + dx * radii[k]), float(cy + dy * radii[k]), covered ? cover[k] : 0.0f});
    }
    mesh.indices.reserve((rows.size() - 1) * 3 * 6);
    // Each pair of neighbouring rows forms three quads of two triangles. For the first quad a, b,
    // c, d are 0, 1, 4, 5, giving triangles 0, 1, 4 and 4, 1, 5.
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        for (int k = 0; k < 3; ++k) {
            const auto a = quint16(r * 4 + size_t(k));
            const auto b = quint16(a + 1);
            const auto c = quint16(a + 4);
            const auto d = quint16(a + 5);
            mesh.indices.insert(mesh.indices.end(), {a, b, c, c, b, d});
        }
    }
    return mesh;
}

QSGNode* RingArc::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The fringe is one device pixel in item units: 0.5 at a ratio of 2.
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const Mesh arc = mesh(size(), m_strokeWidth, m_progress, 1.0 / dpr);
    // Returning null removes the arc from the scene, and the old node has to be deleted here.
    if (arc.vertices.empty()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                                         QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        // The ownership flags make the node free its geometry and material when it is deleted.
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    QSGGeometry* geometry = node->geometry();
    geometry->allocate(int(arc.vertices.size()), int(arc.indices.size()));
    const QColor color = m_color.toRgb();
    auto* points = geometry->vertexDataAsColoredPoint2D();
    for (size_t i = 0; i < arc.vertices.size(); ++i) {
        const Vertex& v = arc.vertices[i];
        const qreal alpha = color.alphaF() * v.coverage; // the material takes premultiplied
        points[i].set(v.x, v.y, uchar(std::lround(color.redF() * alpha * 255)),
                      uchar(std::lround(color.greenF() * alpha * 255)),
                      uchar(std::lround(color.blueF() * alpha * 255)),
                      uchar(std::lround(alpha * 255)));
    }
    std::copy(arc.indices.begin(), arc.indices.end(), geometry->indexDataAsUShort());
    // The scene graph uploads the changed vertices only once the node is marked dirty.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace kelu::health_score
