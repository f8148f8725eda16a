#pragma once

#include "kelu_components/common_widgets/PictureItem.h"

#include <QtQml/qqmlregistration.h>

namespace kelu {

// A packaged picture (qrc: or file: URL) fitted into the item keeping its aspect ratio and
// centred, rasterised on the CPU at twice the drawn size and drawn smoothed down: what an Image
// with that source size shows. It draws with the texture material of the other picture items,
// and reading it needs no image-format plugin beyond its own format's.
class FittedImage : public kelu::PictureItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FittedImage(QQuickItem* parent = nullptr);

    // The picture at `url` rasterised to fit `bounds` (device pixels, aspect ratio kept),
    // premultiplied; null when it cannot be read.
    static QImage render(const QUrl& url, QSize bounds);

protected:
    // The picture to show for `url` fitted into `bounds`.
    virtual QImage make(const QUrl& url, QSize bounds) const;

    void updatePolish() override;
    QRectF drawnRect(QSize imageSize) const override;
};

} // namespace kelu
