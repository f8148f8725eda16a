/*
 * Reads local pictures and puts the finished one on a scene graph node. The setter and the change
 * handlers only call polish(), so several changes before a frame lead to one new picture. show()
 * stores that picture and requests a repaint, and updatePaintNode() makes a texture from it only
 * while m_imageChanged is set.
 */
#include "kelu_components/common_widgets/PictureItem.h"

#include "kelu_components/common_widgets/PropertyChange.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace kelu {

PictureItem::PictureItem(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void PictureItem::setSource(const QUrl& source) {
    changeProperty(this, m_source, source, &PictureItem::sourceChanged, &PictureItem::polish);
}

QString PictureItem::localPath(const QUrl& url) {
    if (url.scheme() == u"qrc")
        return u':' + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return {};
}

void PictureItem::openReader(QImageReader& reader, const QString& path) {
    reader.setFileName(path);
    // Left to find the format itself, the reader first loads every image-format plugin to ask
    // whether it reads PNG (a format of its own), which costs the first picture of a run.
    if (path.endsWith(u".png", Qt::CaseInsensitive)) {
        reader.setFormat("png");
        // With detection off, a file named .png that holds another format fails to read, and
        // decode() returns null.
        reader.setAutoDetectImageFormat(false);
    }
}

QImage PictureItem::decode(const QUrl& url, QSize bounds,
                           const std::function<QSize(QSize)>& decodedSize) {
    const QString path = localPath(url);
    if (path.isEmpty() || bounds.isEmpty())
        return {};
    QImageReader reader;
    openReader(reader, path);
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    // Set before read(), so the result already has the wanted size.
    reader.setScaledSize(decodedSize(size));
    return reader.read();
}

qreal PictureItem::devicePixelRatio() const {
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

void PictureItem::show(QImage image) {
    // Taken before m_image is replaced, since ready() reads it: swapping one picture for another
    // emits nothing, only a change between null and non-null does.
    const bool wasReady = ready();
    m_image = std::move(image);
    m_imageChanged = true;
    update();
    if (wasReady != ready())
        emit readyChanged();
}

void PictureItem::geometryChange(const QRectF& next, const QRectF& previous) {
    QQuickItem::geometryChange(next, previous);
    if (next.size() != previous.size())
        polish();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        polish();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (m_image.isNull() || !window() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node frees its texture when it gets another or is deleted, so no member here keeps
        // one.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        // A node made again after a deletion needs the texture even if the picture is the same.
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_imageChanged = false;
    }
    // Set at every sync, because the item can be resized while the picture stays.
    node->setRect(drawnRect(m_image.size()));
    return node;
}

} // namespace kelu
