#include "kelu_components/theme/MaterialColor.h"

#include <cmath>
#include <stdexcept>

namespace kelu {

QColor MaterialColor::shade(int key) const {
    for (std::size_t i = 0; i < kShadeKeys.size(); ++i) {
        if (kShadeKeys[i] == key)
            return QColor::fromRgba(m_shades[i]);
    }
    throw std::out_of_range("no such shade");
}

namespace {

int shadeChannel(int c, double d) {
    const double t = d < 0 ? c : 255 - c;
    // std::round rounds halves away from zero, which the shade values depend on.
    return c + static_cast<int>(std::round(t * d));
}

} // namespace

MaterialColor toMaterialColor(const QColor& color) {
    const QRgb value = color.rgba();
    const int r = qRed(value);
    const int g = qGreen(value);
    const int b = qBlue(value);

    std::array<QRgb, 10> shades{};
    for (std::size_t i = 0; i < shades.size(); ++i) {
        // Computed exactly as 0.05 and 0.1 * i so the rounding of each shade is reproducible.
        const double strength = i == 0 ? 0.05 : 0.1 * static_cast<double>(i);
        const double d = 0.5 - strength;
        shades[i] = qRgba(shadeChannel(r, d), shadeChannel(g, d), shadeChannel(b, d), 255);
    }
    return MaterialColor(value, shades);
}

} // namespace kelu
