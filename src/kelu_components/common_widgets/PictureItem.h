#pragma once

#include <QImage>
#include <QImageReader>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace kelu {

// An item that draws one picture made on the CPU from a packaged `source` (qrc: or file: URL).
// Subclasses make the picture in updatePolish(), which runs again whenever the source, the
// size, the window or its pixel ratio change, and hand it over with show().
class PictureItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    // Whether the picture loaded and is drawn.
    bool ready() const { return !m_image.isNull(); }

    // The file behind a packaged or local URL; empty for any other URL.
    static QString localPath(const QUrl& url);
    // Points `reader` at the file `path`, a PNG read by the built-in handler straight away.
    static void openReader(QImageReader& reader, const QString& path);
    // The picture at `url`, decoded at the size `decodedSize` gives for its own; null without a
    // local file, for empty `bounds` or for a picture that does not read.
    static QImage decode(const QUrl& url, QSize bounds,
                         const std::function<QSize(QSize)>& decodedSize);

signals:
    void sourceChanged();
    void readyChanged();

protected:
    qreal devicePixelRatio() const;
    void show(QImage image);
    // Where the picture is drawn, in item coordinates.
    virtual QRectF drawnRect(QSize imageSize) const = 0;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QUrl m_source;
    QImage m_image;
    bool m_imageChanged = false;
};

} // namespace kelu
