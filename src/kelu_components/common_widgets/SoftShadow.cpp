#include "kelu_components/common_widgets/SoftShadow.h"

#include "kelu_components/common_widgets/PropertyChange.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTexture>
#include <QSGTextureMaterial>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace kelu {

namespace {

// Rises from 0 at x = 0 to 1 at x = edge with flat ends: a quarter of the way gives 0.15625. An
// edge of zero becomes a hard step, which also avoids dividing by zero.
double smoothstep(double edge, double x) {
    if (edge <= 0)
        return x > 0 ? 1 : 0;
    const double t = std::clamp(x / edge, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

qreal clampedCorner(QSizeF size, qreal glowRadius, qreal cornerRadius) {
    // The corner is limited to half the shorter side plus the glow. A 40x20 surface with glow 5
    // and corner 30 gets 10 + 5 = 15, so reach() returns 20.
    const qreal most = std::min(size.width(), size.height()) / 2 + glowRadius;
    return std::max<qreal>(0, std::min(cornerRadius, most));
}

// The glow drawn with the material of the pictures (a texture, linearly filtered, blended), so
// that a page of pictures and shadows needs one texture shader: a software rasteriser compiles
// each distinct material at the first frame that draws it. The stretched middle samples the
// centre of the plateau texel, where linear filtering gives that texel exactly.
class ShadowNode : public QSGGeometryNode {
public:
    ShadowNode()
        : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 36, 52) {
        // Nine quads in one strip, joined by degenerate triangles, as the other image nodes
        // draw: a strip and triangles are distinct pipelines too.
        quint16* index = m_geometry.indexDataAsUShort();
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

    void setTexture(std::unique_ptr<QSGTexture> texture) {
        m_texture = std::move(texture);
        m_opaque.setTexture(m_texture.get());
        m_translucent.setTexture(m_texture.get());
        markDirty(DirtyMaterial);
    }

    // The glow over `bounds`; `patch` is the corner size in texels (0: the whole picture is
    // stretched over the bounds) and `dpr` the device pixels per logical pixel.
    void setBounds(const QRectF& bounds, int patch, qreal dpr) {
        const QSize size = m_texture->textureSize();
        const QRectF sub = m_texture->normalizedTextureSubRect();
        QSGGeometry::TexturedPoint2D* vertex = m_geometry.vertexDataAsTexturedPoint2D();
        // One quad from (x0, y0) to (x1, y1) showing texels s0..s1 across and t0..t1 down.
        const auto quad = [&](qreal x0, qreal y0, qreal x1, qreal y1, qreal s0, qreal t0, qreal s1,
                              qreal t1) {
            const auto u = [&](qreal s) { return float(sub.x() + sub.width() * s / size.width()); };
            const auto v = [&](qreal t) {
                return float(sub.y() + sub.height() * t / size.height());
            };
            vertex[0].set(float(x0), float(y0), u(s0), v(t0));
            vertex[1].set(float(x1), float(y0), u(s1), v(t0));
            vertex[2].set(float(x0), float(y1), u(s0), v(t1));
            vertex[3].set(float(x1), float(y1), u(s1), v(t1));
            vertex += 4;
        };
        if (patch == 0) {
            quad(bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), 0, 0, size.width(),
                 size.height());
            for (int rest = 1; rest < 9; ++rest)
                quad(bounds.left(), bounds.top(), bounds.left(), bounds.top(), 0, 0, 0, 0);
        } else {
            const qreal p = patch / dpr;
            const qreal xs[4] = {bounds.left(), bounds.left() + p, bounds.right() - p,
                                 bounds.right()};
            const qreal ys[4] = {bounds.top(), bounds.top() + p, bounds.bottom() - p,
                                 bounds.bottom()};
            // Texels of the corner, the plateau's centre and the far corner.
            const qreal ss[3][2] = {{0, qreal(patch)},
                                    {patch + 0.5, patch + 0.5},
                                    {qreal(size.width() - patch), qreal(size.width())}};
            const qreal ts[3][2] = {{0, qreal(patch)},
                                    {patch + 0.5, patch + 0.5},
                                    {qreal(size.height() - patch), qreal(size.height())}};
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column)
                    quad(xs[column], ys[row], xs[column + 1], ys[row + 1], ss[column][0],
                         ts[row][0], ss[column][1], ts[row][1]);
        }
        markDirty(DirtyGeometry);
    }

private:
    QSGGeometry m_geometry;
    QSGOpaqueTextureMaterial m_opaque;
    QSGTextureMaterial m_translucent;
    std::unique_ptr<QSGTexture> m_texture;
};

} // namespace

SoftShadow::SoftShadow(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void SoftShadow::setColor(const QColor& color) {
    changeProperty(this, m_color, color, &SoftShadow::colorChanged, &SoftShadow::refresh);
}

void SoftShadow::setGlowRadius(qreal radius) {
    changeProperty(this, m_glowRadius, radius, &SoftShadow::glowRadiusChanged,
                   &SoftShadow::refresh);
}

void SoftShadow::setCornerRadius(qreal radius) {
    changeProperty(this, m_cornerRadius, radius, &SoftShadow::cornerRadiusChanged,
                   &SoftShadow::refresh);
}

void SoftShadow::setSpread(qreal spread) {
    changeProperty(this, m_spread, spread, &SoftShadow::spreadChanged, &SoftShadow::refresh);
}

void SoftShadow::geometryChange(const QRectF& next, const QRectF& previous) {
    QQuickItem::geometryChange(next, previous);
    if (next.size() != previous.size())
        refresh();
}

void SoftShadow::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        refresh();
}

bool SoftShadow::contains(const QPointF& point) const {
    const qreal e = reach(size(), m_glowRadius, m_cornerRadius);
    return QRectF(-e, -e, width() + 2 * e, height() + 2 * e).contains(point);
}

qreal SoftShadow::reach(QSizeF size, qreal glowRadius, qreal cornerRadius) {
    return std::max<qreal>(0, glowRadius) + clampedCorner(size, glowRadius, cornerRadius);
}

QImage SoftShadow::image(QSizeF size, const QColor& color, qreal glowRadius, qreal cornerRadius,
                         qreal spread, qreal dpr, int* patch) {
    *patch = 0;
    if (size.isEmpty() || color.alpha() == 0 || dpr <= 0)
        return {};
    glowRadius = std::max<qreal>(0, glowRadius);
    const qreal corner = clampedCorner(size, glowRadius, cornerRadius);
    const qreal inverse = 1 - spread;
    // The falloff, in device pixels from the glow's outer edge, and the strengthening near the
    // surface, as a rectangular glow has them.
    const double falloff = (inverse * inverse * glowRadius + 2 * corner) * dpr;
    const double half = spread / 2;
    const qreal extent = glowRadius + corner;
    const double outerW = (size.width() + 2 * extent) * dpr;
    const double outerH = (size.height() + 2 * extent) * dpr;
    const int k = int(std::ceil(falloff));
    // A nine-patch needs two corners of k pixels and one middle pixel. With falloff 28 that is 57
    // pixels, so a 100x50 surface, whose glow is 240x140 device pixels, fits. A smaller glow is
    // drawn whole, since its opposite fades overlap.
    const bool ninePatch = outerW >= 2 * k + 1 && outerH >= 2 * k + 1;
    const int w = ninePatch ? 2 * k + 1 : std::max(1, int(std::lround(outerW)));
    const int h = ninePatch ? 2 * k + 1 : std::max(1, int(std::lround(outerH)));
    // A whole glow is measured against its unrounded size, while a nine-patch is measured against
    // its own small picture.
    const double spanW = ninePatch ? w : outerW;
    const double spanH = ninePatch ? h : outerH;

    std::vector<double> across(w), down(h);
    for (int x = 0; x < w; ++x)
        across[x] = smoothstep(falloff, std::min(x + 0.5, spanW - (x + 0.5)));
    for (int y = 0; y < h; ++y)
        down[y] = smoothstep(falloff, std::min(y + 0.5, spanH - (y + 0.5)));

    QImage out(w, h, QImage::Format_RGBA8888_Premultiplied);
    const double r = color.redF(), g = color.greenF(), b = color.blueF(), a = color.alphaF();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<uchar*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double alpha = across[x] * down[y];
            // Stretches the range from half to 1 - half over 0 to 1: with spread 0.5, values up to
            // 0.25 vanish and values from 0.75 are full. At spread 1 the divisor would be zero, so
            // a hard threshold takes over.
            const double m = half < 0.5 ? std::clamp((alpha - half) / (1 - 2 * half), 0.0, 1.0)
                                        : (alpha >= half ? 1.0 : 0.0);
            // Squaring thins the outer fade: m = 0.5 leaves a quarter of the colour's alpha.
            const double cover = a * m * m;
            // The format is premultiplied, so each colour channel is scaled by the coverage as
            // well.
            line[4 * x + 0] = uchar(std::lround(255 * r * cover));
            line[4 * x + 1] = uchar(std::lround(255 * g * cover));
            line[4 * x + 2] = uchar(std::lround(255 * b * cover));
            line[4 * x + 3] = uchar(std::lround(255 * cover));
        }
    }
    out.setDevicePixelRatio(dpr);
    if (ninePatch)
        *patch = k;
    return out;
}

// The picture is made once for all the changes of a frame (a shadow made from QML gets its
// colour, radii, spread and size one after the other), in the polish before the frame.
void SoftShadow::refresh() {
    polish();
}

void SoftShadow::updatePolish() {
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The nine-patch depends on the size only when the glow does not fit it.
    int patch = 0;
    QImage next = image(size(), m_color, m_glowRadius, m_cornerRadius, m_spread, dpr, &patch);
    if (next.size() != m_image.size() || next != m_image) {
        m_image = std::move(next);
        m_imageChanged = true;
    }
    m_patch = patch;
    update();
}

QSGNode* SoftShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<ShadowNode*>(old);
    if (m_image.isNull() || !window()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new ShadowNode;
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        node->setTexture(std::unique_ptr<QSGTexture>(window()->createTextureFromImage(m_image)));
        m_imageChanged = false;
    }
    const qreal e = reach(size(), m_glowRadius, m_cornerRadius);
    node->setBounds(QRectF(-e, -e, width() + 2 * e, height() + 2 * e), m_patch,
                    m_image.devicePixelRatio());
    return node;
}

} // namespace kelu
