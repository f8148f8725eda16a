#pragma once

#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// A packaged picture (qrc: or file: URL) filling the item, cropped to it and with rounded
// corners, made once at the drawn size on a worker thread: no mipmaps, no mask layer, and no
// decoding on the GUI thread. Until the picture is made the item draws nothing.
class RoundedImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit RoundedImage(QQuickItem* parent = nullptr);
    ~RoundedImage() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    bool ready() const { return !m_image.isNull(); }

    // The picture at `url` scaled to cover `size` (device pixels), centred and cropped to it,
    // outside the rounded corners of `radius` (device pixels) transparent; null when unreadable.
    static QImage render(const QUrl& url, QSize size, qreal radius);

signals:
    void sourceChanged();
    void radiusChanged();
    void readyChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void updatePolish() override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void deliver(quint64 request, QImage image);

    QUrl m_source;
    qreal m_radius = 0;
    QImage m_image;
    bool m_imageChanged = false;
    // Only the newest request's picture is shown.
    quint64 m_request = 0;
};

} // namespace kelu
