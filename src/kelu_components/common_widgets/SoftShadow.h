#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// The soft glow under a rounded surface, drawn from a picture made once on the CPU instead of a
// live shader effect: a nine-patch whose corners hold the falloff and whose middle stretches.
// The item's own rectangle is the surface (already moved by the shadow's offset); the glow
// reaches `glowRadius + cornerRadius` beyond it on every side.
class SoftShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal glowRadius READ glowRadius WRITE setGlowRadius NOTIFY glowRadiusChanged)
    Q_PROPERTY(
        qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(qreal spread READ spread WRITE setSpread NOTIFY spreadChanged)

public:
    explicit SoftShadow(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    qreal glowRadius() const { return m_glowRadius; }
    void setGlowRadius(qreal radius);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    qreal spread() const { return m_spread; }
    void setSpread(qreal spread);

    // Where the glow paints: the surface and its reach around it.
    bool contains(const QPointF& point) const override;

    // How far the glow reaches past each side of a surface of `size`.
    static qreal reach(QSizeF size, qreal glowRadius, qreal cornerRadius);

    // The glow's picture in device pixels (premultiplied), for a surface of `size` (logical
    // pixels) at `dpr`. When `ninePatch` is set the picture is the smallest nine-patch of it
    // (its middle row and column are the plateau) and `*patch` receives the corner size in device
    // pixels; otherwise it is the whole glow, `*patch` 0.
    static QImage image(QSizeF size, const QColor& color, qreal glowRadius, qreal cornerRadius,
                        qreal spread, qreal dpr, int* patch);

signals:
    void colorChanged();
    void glowRadiusChanged();
    void cornerRadiusChanged();
    void spreadChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    void refresh();

    QColor m_color = Qt::black;
    qreal m_glowRadius = 0;
    qreal m_cornerRadius = 0;
    qreal m_spread = 0;
    QImage m_image;
    int m_patch = 0;
    bool m_imageChanged = false;
};

} // namespace kelu
