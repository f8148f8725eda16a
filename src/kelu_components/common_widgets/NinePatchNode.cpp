/*
 * Draws a texture as nine quads whose corners keep their size while the edges and middle stretch.
 * The constructor fixes the index order and the materials once; afterwards setTexture() swaps the
 * texture and setBounds() rewrites only the vertices. setBounds() reads the texture's size, so a
 * texture has to be set before it is called.
 */
#include "kelu_components/common_widgets/NinePatchNode.h"

#include <array>

namespace kelu {

NinePatchNode::NinePatchNode()
    : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 36, 52) {
    // Nine quads in one strip, joined by degenerate triangles, as the other image nodes
    // draw: a strip and triangles are distinct pipelines too.
    quint16* index = m_geometry.indexDataAsUShort();
    // Quad 0 writes 0 1 2 3 3 and quad 1 writes 4 4 5 6 7 7: the repeated indices make zero-area
    // triangles between quads. That totals 36 corners plus 8 leading and 8 trailing repeats, the
    // 52 indices allocated above.
    for (quint16 quad = 0; quad < 9; ++quad) {
        const quint16 first = quint16(4 * quad);
        if (quad > 0)
            *index++ = first;
        for (quint16 corner = 0; corner < 4; ++corner)
            *index++ = quint16(first + corner);
        if (quad < 8)
            *index++ = quint16(first + 3);
    }
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangleStrip);
    setGeometry(&m_geometry);
    for (QSGOpaqueTextureMaterial* material :
         std::array<QSGOpaqueTextureMaterial*, 2>{&m_opaque, &m_translucent}) {
        material->setFiltering(QSGTexture::Linear);
        material->setFlag(QSGMaterial::Blending, true);
    }
    // Under an opacity below one the renderer takes the translucent one.
    setOpaqueMaterial(&m_opaque);
    setMaterial(&m_translucent);
}

void NinePatchNode::setTexture(std::unique_ptr<QSGTexture> texture) {
    // The assignment frees the previous texture, so both materials must be pointed at the new one
    // before anything is drawn.
    m_texture = std::move(texture);
    m_opaque.setTexture(m_texture.get());
    m_translucent.setTexture(m_texture.get());
    markDirty(DirtyMaterial);
}

void NinePatchNode::setBounds(const QRectF& bounds, int patch, qreal dpr) {
    const QSize size = m_texture->textureSize();
    const QRectF sub = m_texture->normalizedTextureSubRect();
    QSGGeometry::TexturedPoint2D* vertex = m_geometry.vertexDataAsTexturedPoint2D();
    // One quad from (x0, y0) to (x1, y1) showing texels s0..s1 across and t0..t1 down.
    const auto quad = [&](qreal x0, qreal y0, qreal x1, qreal y1, qreal s0, qreal t0, qreal s1,
                          qreal t1) {
        // The texture may be part of an atlas, so texels map into its sub-rectangle: with sub.x
        // 0.5, sub.width 0.25 and a width of 100, texel 50 gives 0.625.
        const auto u = [&](qreal s) { return float(sub.x() + sub.width() * s / size.width()); };
        const auto v = [&](qreal t) { return float(sub.y() + sub.height() * t / size.height()); };
        vertex[0].set(float(x0), float(y0), u(s0), v(t0));
        vertex[1].set(float(x1), float(y0), u(s1), v(t0));
        vertex[2].set(float(x0), float(y1), u(s0), v(t1));
        vertex[3].set(float(x1), float(y1), u(s1), v(t1));
        // Nine calls fill the 36 vertices exactly, so both branches below must make nine.
        vertex += 4;
    };
    if (patch == 0) {
        quad(bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), 0, 0, size.width(),
             size.height());
        // The index list always covers nine quads; the eight unused ones collapse to a point and
        // draw nothing.
        for (int rest = 1; rest < 9; ++rest)
            quad(bounds.left(), bounds.top(), bounds.left(), bounds.top(), 0, 0, 0, 0);
    } else {
        // The patch is counted in texels, the bounds in item units: 12 texels at a ratio of 2
        // cover 6 units.
        const qreal p = patch / dpr;
        const qreal xs[4] = {bounds.left(), bounds.left() + p, bounds.right() - p, bounds.right()};
        const qreal ys[4] = {bounds.top(), bounds.top() + p, bounds.bottom() - p, bounds.bottom()};
        // Texels of the corner, the plateau's centre and the far corner.
        const qreal ss[3][2] = {{0, qreal(patch)},
                                {patch + 0.5, patch + 0.5},
                                {qreal(size.width() - patch), qreal(size.width())}};
        // The middle uses the same coordinate at both ends, a texel's centre (12.5 for a patch of
        // 12), so linear filtering blends in no neighbour however far it stretches.
        const qreal ts[3][2] = {{0, qreal(patch)},
                                {patch + 0.5, patch + 0.5},
                                {qreal(size.height() - patch), qreal(size.height())}};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                quad(xs[column], ys[row], xs[column + 1], ys[row + 1], ss[column][0], ts[row][0],
                     ss[column][1], ts[row][1]);
    }
    markDirty(DirtyGeometry);
}

} // namespace kelu
