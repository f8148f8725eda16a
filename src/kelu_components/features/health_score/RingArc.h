#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QSGGeometry;

namespace kelu::health_score {

// A stroked arc of the largest circle that fits the item, clockwise from the top, over
// `progress` (0 to 1) of the full turn, with flat ends. Its edges are antialiased by a
// one-pixel fringe in the geometry itself, so it needs no multisampled layer: an offscreen
// multisampled target costs a slow first frame and a resolve in every frame after it.
class RingArc : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit RingArc(QQuickItem* parent = nullptr);

    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    // One vertex of the arc's triangles: a position and the colour's coverage there (0 to 1).
    struct Vertex {
        float x;
        float y;
        float coverage;
    };
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<quint16> indices;
    };
    // The arc in a `size` box, its fringe `fringe` wide (one device pixel in item units);
    // empty when there is nothing to draw.
    static Mesh mesh(QSizeF size, qreal strokeWidth, qreal progress, qreal fringe);

signals:
    void progressChanged();
    void strokeWidthChanged();
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    qreal m_progress = 0;
    qreal m_strokeWidth = 36;
    QColor m_color = QColor(0x17, 0x29, 0x57);
};

} // namespace kelu::health_score
