#pragma once

#include <QImage>
#include <QRectF>

class QQuickWindow;
class QSGNode;

namespace kelu {

// The picture an item shows through a NinePatchNode: made on the GUI thread before the frame,
// handed to the node's texture at the next sync only when it changed.
class NinePatchPicture {
public:
    // Takes `next` (corner size `patch` in texels, 0: stretched whole) if it differs from the
    // current picture.
    void set(QImage next, int patch);
    qreal devicePixelRatio() const { return m_image.devicePixelRatio(); }

    // The item's node showing the picture over `bounds`; none while there is no picture.
    QSGNode* sync(QSGNode* old, QQuickWindow* window, const QRectF& bounds);

private:
    QImage m_image;
    int m_patch = 0;
    bool m_changed = false;
};

} // namespace kelu
