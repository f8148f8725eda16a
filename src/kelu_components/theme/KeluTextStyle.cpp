/*
 * Picks the family to draw with and makes restyled copies, leaving the style they are called on
 * unchanged.
 */
#include "kelu_components/theme/KeluTextStyle.h"

namespace kelu {

QString KeluTextStyle::resolvedFamily() const {
    // The comparison is exact, including case.
    return family == kPackagedFamily ? kBundledFontFamily : QString();
}

KeluTextStyle KeluTextStyle::withColor(const QColor& newColor) const {
    KeluTextStyle copy = *this;
    copy.color = newColor;
    return copy;
}

KeluTextStyle KeluTextStyle::withFamily(const QString& newFamily) const {
    KeluTextStyle copy = *this;
    copy.family = newFamily;
    return copy;
}

} // namespace kelu
