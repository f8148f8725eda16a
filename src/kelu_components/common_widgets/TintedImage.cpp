/*
 * Reads a picture file scaled to the item, fills it with one colour on the CPU and hands the
 * result to show() in the polish step.
 */
#include "kelu_components/common_widgets/TintedImage.h"

#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace kelu {

TintedImage::TintedImage(QQuickItem* parent)
    : PictureItem(parent) {}

void TintedImage::setColor(const QColor& color) {
    if (m_color == color)
        return;
    m_color = color;
    polish();
    emit colorChanged();
}

QImage TintedImage::render(const QUrl& url, QSize bounds, const QColor& color) {
    const QString path = localPath(url);
    if (path.isEmpty() || bounds.isEmpty())
        return {};
    QImageReader reader(path);
    QSize size = reader.size();
    if (!size.isValid())
        return {};
    size.scale(bounds, Qt::KeepAspectRatio);
    // Integer scaling can lose the short side: 1000x2 fitted into 100x100 gives 100x0, raised here
    // to 100x1.
    reader.setScaledSize(size.expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QPainter painter(&image);
    // SourceIn weighs the fill by the alpha already in the image: an opaque colour over a pixel of
    // alpha 128 leaves that colour at alpha 128.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

void TintedImage::updatePolish() {
    const qreal dpr = devicePixelRatio();
    // Twice the drawn size, as the picture is drawn down-scaled and smoothed.
    const QSize bounds(std::max(1, int(std::ceil(width() * 2 * dpr))),
                       std::max(1, int(std::ceil(height() * 2 * dpr))));
    show(render(source(), bounds, m_color));
}

QRectF TintedImage::drawnRect(QSize imageSize) const {
    QSizeF drawn = QSizeF(imageSize);
    drawn.scale(size(), Qt::KeepAspectRatio);
    // A 200x100 picture in a 50x50 item is drawn 50x25, starting 12.5 from the top.
    return QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
}

} // namespace kelu
