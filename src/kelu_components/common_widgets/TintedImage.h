#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// A packaged single-colour picture (qrc: or file: URL) drawn in `color`: the colour replaces the
// picture's own and keeps its coverage. Rasterised on the CPU at twice the drawn size and fitted
// into the item keeping its aspect ratio, so no shader effect is needed to tint it.
class TintedImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit TintedImage(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // Whether the picture loaded and is drawn.
    bool ready() const { return !m_image.isNull(); }

    // The picture at `url` rasterised to fit `bounds` (device pixels, aspect ratio kept) and
    // tinted; null when it cannot be read.
    static QImage render(const QUrl& url, QSize bounds, const QColor& color);

signals:
    void sourceChanged();
    void colorChanged();
    void readyChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void updatePolish() override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QUrl m_source;
    QColor m_color = QColor(0x17, 0x29, 0x57);
    QImage m_image;
    bool m_imageChanged = false;
};

} // namespace kelu
