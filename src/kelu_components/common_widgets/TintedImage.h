#pragma once

#include "kelu_components/common_widgets/FittedImage.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// A packaged single-colour picture (qrc: or file: URL) drawn in `color`: the colour replaces the
// picture's own and keeps its coverage. Fitted and rasterised as a FittedImage, so no shader
// effect is needed to tint it.
class TintedImage : public kelu::FittedImage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit TintedImage(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    // The picture at `url` rasterised to fit `bounds` (device pixels, aspect ratio kept) and
    // tinted; null when it cannot be read.
    static QImage render(const QUrl& url, QSize bounds, const QColor& color);

signals:
    void colorChanged();

protected:
    QImage make(const QUrl& url, QSize bounds) const override;
    // Centred exactly, on a fraction of a pixel if need be.
    QRectF drawnRect(QSize imageSize) const override;

private:
    QColor m_color = QColor(0x17, 0x29, 0x57);
};

} // namespace kelu
