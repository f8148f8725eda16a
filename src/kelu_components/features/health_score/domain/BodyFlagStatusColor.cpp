/*
 * Compares the status text exactly, so "red" in lower case ends at the black fallback; the ARGB
 * constants all carry full alpha.
 */
#include "kelu_components/features/health_score/domain/BodyFlagStatusColor.h"

namespace kelu::health_score {

QColor bodyFlagStatusColor(std::string_view status) {
    if (status == "RED")
        return QColor::fromRgba(0xFFF05449);
    if (status == "GREEN")
        return QColor::fromRgba(0xFF38BFA7);
    if (status == "YELLOW")
        return QColor::fromRgba(0xFFF1E643);
    return QColor::fromRgba(0xFF000000);
}

} // namespace kelu::health_score
