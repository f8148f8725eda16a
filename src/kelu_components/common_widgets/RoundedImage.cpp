/*
 * Makes the rounded, cropped picture away from the GUI thread. updatePolish() copies the inputs,
 * renews the guard and starts render() on the global thread pool; the result returns through a
 * queued call that reaches show() only if its guard still holds. Until then an earlier picture
 * stays on screen, stretched to the item.
 */
#include "kelu_components/common_widgets/RoundedImage.h"

#include "kelu_components/common_widgets/PropertyChange.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <cmath>

namespace kelu {

RoundedImage::RoundedImage(QQuickItem* parent)
    : PictureItem(parent) {}

RoundedImage::~RoundedImage() = default;

void RoundedImage::setRadius(qreal radius) {
    changeProperty(this, m_radius, radius, &RoundedImage::radiusChanged, &RoundedImage::polish);
}

QImage RoundedImage::render(const QUrl& url, QSize size, qreal radius) {
    // Decoded straight at the covering size, then the middle cut out.
    const QImage decoded = decode(url, size, [size](QSize original) {
        // Covers the target in both directions: a 400x200 original for a 100x100 item is decoded
        // at 200x100. expandedTo() keeps rounding from leaving a side short.
        return original.scaled(size, Qt::KeepAspectRatioByExpanding).expandedTo(size);
    });
    if (decoded.isNull())
        return {};
    const QSize covering = decoded.size();
    QImage out(size, QImage::Format_RGBA8888_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    painter.setClipPath(corners);
    // The offset is zero or negative, so the overhang is cut equally on both sides: 200 wide on
    // 100 starts at -50.
    painter.drawImage(
        QPointF((size.width() - covering.width()) / 2.0, (size.height() - covering.height()) / 2.0),
        decoded);
    painter.end();
    return out;
}

void RoundedImage::updatePolish() {
    const qreal dpr = devicePixelRatio();
    const QSize size(int(std::lround(width() * dpr)), int(std::lround(height() * dpr)));
    // Only the newest picture is shown, and none after the item has gone.
    const state::Guard guard = m_render.renew();
    if (size.isEmpty() || source().isEmpty()) {
        show({});
        return;
    }
    const QUrl url = source();
    // render() works in device pixels, so a radius of 8 at a ratio of 2 becomes 16.
    const qreal radius = m_radius * dpr;
    // Delivered through the application object: the item may be gone by then.
    QThreadPool::globalInstance()->start([this, guard, url, size, radius] {
        // Uses only the captured copies, as render() is static and reads no member of the item.
        QImage image = render(url, size, radius);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, guard, image = std::move(image)]() mutable {
                if (guard)
                    show(std::move(image));
            },
            Qt::QueuedConnection);
    });
}

} // namespace kelu
