#pragma once

#include <QRectF>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGTexture>
#include <QSGTextureMaterial>

#include <memory>

namespace kelu {

// A picture made on the CPU, drawn with the material of the pictures (a texture, linearly
// filtered, blended), so that a page of pictures, shadows and surfaces needs one texture shader:
// a software rasteriser compiles each distinct material at the first frame that draws it. As a
// nine-patch its corners are drawn as they are and its middle row and column stretch; the
// stretched middle samples the centre of the plateau texel, where linear filtering gives that
// texel exactly.
class NinePatchNode : public QSGGeometryNode {
public:
    NinePatchNode();

    void setTexture(std::unique_ptr<QSGTexture> texture);

    // The picture over `bounds`; `patch` is the corner size in texels (0: the whole picture is
    // stretched over the bounds) and `dpr` the device pixels per logical pixel.
    void setBounds(const QRectF& bounds, int patch, qreal dpr);

private:
    QSGGeometry m_geometry;
    QSGOpaqueTextureMaterial m_opaque;
    QSGTextureMaterial m_translucent;
    std::unique_ptr<QSGTexture> m_texture;
};

} // namespace kelu
