#include "kelu_components/common_widgets/TintedImage.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <cmath>

namespace kelu {

namespace {

QString localPath(const QUrl& url) {
    if (url.scheme() == u"qrc")
        return u':' + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return {};
}

} // namespace

TintedImage::TintedImage(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void TintedImage::setSource(const QUrl& source) {
    if (m_source == source)
        return;
    m_source = source;
    polish();
    emit sourceChanged();
}

void TintedImage::setColor(const QColor& color) {
    if (m_color == color)
        return;
    m_color = color;
    polish();
    emit colorChanged();
}

void TintedImage::geometryChange(const QRectF& next, const QRectF& previous) {
    QQuickItem::geometryChange(next, previous);
    if (next.size() != previous.size())
        polish();
}

void TintedImage::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        polish();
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
    reader.setScaledSize(size.expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

void TintedImage::updatePolish() {
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Twice the drawn size, as the picture is drawn down-scaled and smoothed.
    const QSize bounds(std::max(1, int(std::ceil(width() * 2 * dpr))),
                       std::max(1, int(std::ceil(height() * 2 * dpr))));
    const bool wasReady = ready();
    m_image = render(m_source, bounds, m_color);
    m_imageChanged = true;
    update();
    if (wasReady != ready())
        emit readyChanged();
}

QSGNode* TintedImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (m_image.isNull() || !window() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_imageChanged = false;
    }
    QSizeF drawn = QSizeF(m_image.size());
    drawn.scale(size(), Qt::KeepAspectRatio);
    node->setRect(
        QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn));
    return node;
}

} // namespace kelu
