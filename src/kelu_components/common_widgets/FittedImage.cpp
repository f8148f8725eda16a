/*
 * Turns a picture URL into a premultiplied image sized for the item. Each polish derives pixel
 * bounds, lets make() produce the image and passes it to show(); drawnRect() fits an image size
 * back into the item.
 */
#include "kelu_components/common_widgets/FittedImage.h"

#include <cmath>

namespace kelu {

FittedImage::FittedImage(QQuickItem* parent)
    : PictureItem(parent) {}

QImage FittedImage::render(const QUrl& url, QSize bounds) {
    const QImage image = decode(url, bounds, [bounds](QSize size) {
        // A 400x100 source in 100x100 bounds becomes 100x25; expandedTo() keeps the short side of
        // a very thin picture from rounding to 0.
        return size.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    });
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

QImage FittedImage::make(const QUrl& url, QSize bounds) const {
    return render(url, bounds);
}

void FittedImage::updatePolish() {
    const qreal dpr = devicePixelRatio();
    // Twice the drawn size, as the picture is drawn down-scaled and smoothed.
    const QSize bounds(std::max(1, int(std::ceil(width() * 2 * dpr))),
                       std::max(1, int(std::ceil(height() * 2 * dpr))));
    show(make(source(), bounds));
}

QRectF FittedImage::drawnRect(QSize imageSize) const {
    QSizeF drawn = QSizeF(imageSize);
    drawn.scale(size(), Qt::KeepAspectRatio);
    // Centred on whole pixels, where an Image puts it.
    return QRectF(QPointF(std::floor((width() - drawn.width()) / 2),
                          std::floor((height() - drawn.height()) / 2)),
                  drawn);
}

} // namespace kelu
