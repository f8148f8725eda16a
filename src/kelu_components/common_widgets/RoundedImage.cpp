#include "kelu_components/common_widgets/RoundedImage.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QThreadPool>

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

RoundedImage::RoundedImage(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

RoundedImage::~RoundedImage() = default;

void RoundedImage::setSource(const QUrl& source) {
    if (m_source == source)
        return;
    m_source = source;
    polish();
    emit sourceChanged();
}

void RoundedImage::setRadius(qreal radius) {
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    polish();
    emit radiusChanged();
}

void RoundedImage::geometryChange(const QRectF& next, const QRectF& previous) {
    QQuickItem::geometryChange(next, previous);
    if (next.size() != previous.size())
        polish();
}

void RoundedImage::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        polish();
}

QImage RoundedImage::render(const QUrl& url, QSize size, qreal radius) {
    const QString path = localPath(url);
    if (path.isEmpty() || size.isEmpty())
        return {};
    QImageReader reader(path);
    QSize original = reader.size();
    if (!original.isValid())
        return {};
    // Decoded straight at the covering size, then the middle cut out.
    QSize covering = original.scaled(size, Qt::KeepAspectRatioByExpanding);
    covering = covering.expandedTo(size);
    reader.setScaledSize(covering);
    const QImage decoded = reader.read();
    if (decoded.isNull())
        return {};
    QImage out(size, QImage::Format_RGBA8888_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    painter.setClipPath(corners);
    painter.drawImage(
        QPointF((size.width() - covering.width()) / 2.0, (size.height() - covering.height()) / 2.0),
        decoded);
    painter.end();
    return out;
}

void RoundedImage::updatePolish() {
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize size(int(std::lround(width() * dpr)), int(std::lround(height() * dpr)));
    const quint64 request = ++m_request;
    if (size.isEmpty() || m_source.isEmpty()) {
        deliver(request, {});
        return;
    }
    const QUrl url = m_source;
    const qreal radius = m_radius * dpr;
    // Delivered through the application object: the item may be gone by then.
    QPointer<RoundedImage> self(this);
    QThreadPool::globalInstance()->start([self, url, size, radius, request] {
        QImage image = render(url, size, radius);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, request, image = std::move(image)]() mutable {
                if (self)
                    self->deliver(request, std::move(image));
            },
            Qt::QueuedConnection);
    });
}

void RoundedImage::deliver(quint64 request, QImage image) {
    if (request != m_request)
        return;
    const bool wasReady = ready();
    m_image = std::move(image);
    m_imageChanged = true;
    update();
    if (wasReady != ready())
        emit readyChanged();
}

QSGNode* RoundedImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (m_image.isNull() || !window()) {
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
    node->setRect(boundingRect());
    return node;
}

} // namespace kelu
