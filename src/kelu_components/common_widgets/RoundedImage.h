#pragma once

#include "kelu_components/common_widgets/PictureItem.h"
#include "kelu_components/state/GuardSource.h"

#include <QtQml/qqmlregistration.h>

namespace kelu {

// A packaged picture (qrc: or file: URL) filling the item, cropped to it and with rounded
// corners, made once at the drawn size on a worker thread: no mipmaps, no mask layer, and no
// decoding on the GUI thread. Until the picture is made the item draws nothing.
class RoundedImage : public kelu::PictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit RoundedImage(QQuickItem* parent = nullptr);
    ~RoundedImage() override;

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    // The picture at `url` scaled to cover `size` (device pixels), centred and cropped to it,
    // outside the rounded corners of `radius` (device pixels) transparent; null when unreadable.
    static QImage render(const QUrl& url, QSize size, qreal radius);

signals:
    void radiusChanged();

protected:
    void updatePolish() override;
    QRectF drawnRect(QSize) const override { return boundingRect(); }

private:
    qreal m_radius = 0;
    state::GuardSource m_render; // renewed by every picture asked for
};

} // namespace kelu
