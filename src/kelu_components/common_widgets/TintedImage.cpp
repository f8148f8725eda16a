/*
 * Turns a picture fitted by the base class into one in a single colour, on the CPU, and centres it
 * in the item.
 */
#include "kelu_components/common_widgets/TintedImage.h"

#include "kelu_components/common_widgets/PropertyChange.h"

#include <QPainter>

namespace kelu {

TintedImage::TintedImage(QQuickItem* parent)
    : FittedImage(parent) {}

void TintedImage::setColor(const QColor& color) {
    changeProperty(this, m_color, color, &TintedImage::colorChanged, &TintedImage::polish);
}

QImage TintedImage::render(const QUrl& url, QSize bounds, const QColor& color) {
    QImage image = FittedImage::render(url, bounds);
    if (image.isNull())
        return {};
    QPainter painter(&image);
    // SourceIn keeps the fill only in proportion to the alpha already there: under an opaque
    // colour, a pixel of alpha 128 stays at 128 and a clear one stays clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

QRectF TintedImage::drawnRect(QSize imageSize) const {
    QSizeF drawn = QSizeF(imageSize);
    // A 100x50 picture in a 41x41 item becomes 41x20.5, placed at (0, 10.25) without rounding.
    drawn.scale(size(), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
}

QImage TintedImage::make(const QUrl& url, QSize bounds) const {
    return render(url, bounds, m_color);
}

} // namespace kelu
