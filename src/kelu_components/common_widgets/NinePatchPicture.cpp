/*
 * Keeps a CPU-made picture and a changed flag between set() and sync(), so an equal picture costs
 * a comparison and no new texture, while corner size and bounds still reach the node at each sync
 * that draws.
 */
#include "kelu_components/common_widgets/NinePatchPicture.h"

#include "kelu_components/common_widgets/NinePatchNode.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <memory>

namespace kelu {

void NinePatchPicture::set(QImage next, int patch) {
    if (next.size() != m_image.size() || next != m_image) {
        m_image = std::move(next);
        m_changed = true;
    }
    m_patch = patch;
}

QSGNode* NinePatchPicture::sync(QSGNode* old, QQuickWindow* window, const QRectF& bounds) {
    auto* node = static_cast<NinePatchNode*>(old);
    if (m_image.isNull() || !window) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new NinePatchNode;
        // A new node starts without a texture, so the stored picture is uploaded even when
        // unchanged.
        m_changed = true;
    }
    if (m_changed) {
        node->setTexture(std::unique_ptr<QSGTexture>(window->createTextureFromImage(m_image)));
        m_changed = false;
    }
    node->setBounds(bounds, m_patch, m_image.devicePixelRatio());
    return node;
}

} // namespace kelu
