#include "kelu_components/common_widgets/RoundedSurface.h"

#include "kelu_components/common_widgets/NinePatchPicture.h"
#include "kelu_components/common_widgets/PropertyChange.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelu {

RoundedSurface::RoundedSurface(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void RoundedSurface::setColor(const QColor& color) {
    changeProperty(this, m_color, color, &RoundedSurface::colorChanged, &RoundedSurface::refresh);
}

void RoundedSurface::setRadius(qreal radius) {
    changeProperty(this, m_radius, radius, &RoundedSurface::radiusChanged,
                   &RoundedSurface::refresh);
}

void RoundedSurface::geometryChange(const QRectF& next, const QRectF& previous) {
    QQuickItem::geometryChange(next, previous);
    if (next.size() != previous.size())
        refresh();
}

void RoundedSurface::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        refresh();
}

QImage RoundedSurface::image(QSizeF size, const QColor& color, qreal radius, qreal dpr,
                             int* patch) {
    *patch = 0;
    if (size.isEmpty() || color.alpha() == 0 || dpr <= 0)
        return {};
    // As a Rectangle: the radius is at most half the shorter side, and none below half a pixel.
    qreal logical = std::clamp<qreal>(radius, 0, std::min(size.width(), size.height()) * 0.4999);
    if (logical <= 0.5)
        logical = 0;
    const double r = logical * dpr;
    const int m = margin();
    const double outerW = size.width() * dpr + 2 * m;
    const double outerH = size.height() * dpr + 2 * m;
    const int k = int(std::ceil(r)) + m;
    const bool ninePatch = outerW >= 2 * k + 1 && outerH >= 2 * k + 1;
    const int w = ninePatch ? 2 * k + 1 : std::max(1, int(std::lround(outerW)));
    const int h = ninePatch ? 2 * k + 1 : std::max(1, int(std::lround(outerH)));
    const double spanW = ninePatch ? w : outerW;
    const double spanH = ninePatch ? h : outerH;
    // A Rectangle's corner is a fan of straight segments, and its antialiased edge ramps over
    // |nx| + |ny| device pixels across a segment of normal n: over one pixel on a straight side,
    // over 1.41 at 45 degrees.
    const int segments = logical > 0 ? std::clamp(int(std::ceil(logical * M_PI / 6)), 3, 18) : 1;
    const double step = M_PI / 2 / segments;
    const double apothem = r * std::cos(step / 2);

    QImage out(w, h, QImage::Format_RGBA8888_Premultiplied);
    const double cr = color.redF(), cg = color.greenF(), cb = color.blueF(), ca = color.alphaF();
    const double centre = m + r;
    for (int y = 0; y < h; ++y) {
        // Distances from the nearer side, in device pixels from the picture's edge.
        const double py = std::min(y + 0.5, spanH - (y + 0.5));
        auto* line = reinterpret_cast<uchar*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double px = std::min(x + 0.5, spanW - (x + 0.5));
            // How far inside the surface the texel's centre is, over the width of the ramp.
            double inside = std::min(px, py) - m;
            if (px < centre && py < centre) {
                const double dx = centre - px, dy = centre - py;
                const int segment = std::min(segments - 1, int(std::atan2(dy, dx) / step));
                const double nx = std::cos((segment + 0.5) * step);
                const double ny = std::sin((segment + 0.5) * step);
                inside = (apothem - (dx * nx + dy * ny)) / (nx + ny);
            }
            const double cover = ca * std::clamp(inside + 0.5, 0.0, 1.0);
            line[4 * x + 0] = uchar(std::lround(255 * cr * cover));
            line[4 * x + 1] = uchar(std::lround(255 * cg * cover));
            line[4 * x + 2] = uchar(std::lround(255 * cb * cover));
            line[4 * x + 3] = uchar(std::lround(255 * cover));
        }
    }
    out.setDevicePixelRatio(dpr);
    if (ninePatch)
        *patch = k;
    return out;
}

// Made once before the frame, not at each of the properties and sizes a new surface is given.
void RoundedSurface::refresh() {
    polish();
}

void RoundedSurface::updatePolish() {
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    int patch = 0;
    QImage next = image(size(), m_color, m_radius, dpr, &patch);
    m_picture.set(std::move(next), patch);
    update();
}

QSGNode* RoundedSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const qreal e = margin() / m_picture.devicePixelRatio();
    return m_picture.sync(old, window(), QRectF(-e, -e, width() + 2 * e, height() + 2 * e));
}

} // namespace kelu
