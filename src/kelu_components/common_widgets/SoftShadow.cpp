#include "kelu_components/common_widgets/SoftShadow.h"

#include "kelu_components/common_widgets/NinePatchPicture.h"
#include "kelu_components/common_widgets/PropertyChange.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelu {

namespace {

double smoothstep(double edge, double x) {
    if (edge <= 0)
        return x > 0 ? 1 : 0;
    const double t = std::clamp(x / edge, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

qreal clampedCorner(QSizeF size, qreal glowRadius, qreal cornerRadius) {
    const qreal most = std::min(size.width(), size.height()) / 2 + glowRadius;
    return std::max<qreal>(0, std::min(cornerRadius, most));
}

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
    const bool ninePatch = outerW >= 2 * k + 1 && outerH >= 2 * k + 1;
    const int w = ninePatch ? 2 * k + 1 : std::max(1, int(std::lround(outerW)));
    const int h = ninePatch ? 2 * k + 1 : std::max(1, int(std::lround(outerH)));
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
            const double m = half < 0.5 ? std::clamp((alpha - half) / (1 - 2 * half), 0.0, 1.0)
                                        : (alpha >= half ? 1.0 : 0.0);
            const double cover = a * m * m;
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
    m_picture.set(std::move(next), patch);
    update();
}

QSGNode* SoftShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const qreal e = reach(size(), m_glowRadius, m_cornerRadius);
    return m_picture.sync(old, window(), QRectF(-e, -e, width() + 2 * e, height() + 2 * e));
}

} // namespace kelu
