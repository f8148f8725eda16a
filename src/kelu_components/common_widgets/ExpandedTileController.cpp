/*
 * Flips or clears one open flag, and signals after the write so handlers read the new value.
 */
#include "ExpandedTileController.h"

namespace kelu {

ExpandedTileController::ExpandedTileController(QObject* parent)
    : QObject(parent) {}

void ExpandedTileController::toggle() {
    m_expanded = !m_expanded;
    emit isExpandedChanged();
}

void ExpandedTileController::collapse() {
    m_expanded = false;
    emit isExpandedChanged();
}

} // namespace kelu
