#pragma once

#include "kelu_components/common_widgets/NinePatchPicture.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// A plain rounded surface of one colour, drawn as a picture made on the CPU with the pictures'
// material instead of an antialiased Rectangle: a software rasteriser compiles each distinct
// material at the first frame that draws it, and a page of cards then needs none of its own. Its
// edge is antialiased as a Rectangle's is, over one device pixel centred on the edge.
class RoundedSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit RoundedSurface(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    // The surface's picture in device pixels (premultiplied) for a surface of `size` (logical
    // pixels) at `dpr`, reaching `margin()` device pixels past the surface on every side. When
    // `ninePatch` is set it is the smallest nine-patch of it and `*patch` receives the corner
    // size in device pixels; otherwise it is the whole surface, `*patch` 0.
    static QImage image(QSizeF size, const QColor& color, qreal radius, qreal dpr, int* patch);
    static constexpr int margin() { return 1; }

signals:
    void colorChanged();
    void radiusChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    void refresh();

    QColor m_color = Qt::white;
    qreal m_radius = 0;
    NinePatchPicture m_picture;
};

} // namespace kelu
