#pragma once

#include <QColor>

#include <array>

namespace kelu {

// A colour with ten shades around it, keyed 50, 100, 200, ..., 900. The main value is the colour
// it was built from, alpha included; every shade is opaque.
class MaterialColor {
public:
    static constexpr std::array<int, 10> kShadeKeys = {50,  100, 200, 300, 400,
                                                       500, 600, 700, 800, 900};

    MaterialColor() = default;
    MaterialColor(QRgb value, const std::array<QRgb, 10>& shades)
        : m_value(value)
        , m_shades(shades) {}

    QRgb value() const { return m_value; }
    QColor color() const { return QColor::fromRgba(m_value); }

    // The shade for one of kShadeKeys; throws std::out_of_range for any other key.
    QColor shade(int key) const;
    const std::array<QRgb, 10>& shades() const { return m_shades; }

    bool operator==(const MaterialColor&) const = default;

private:
    QRgb m_value = 0;
    std::array<QRgb, 10> m_shades{};
};

// The swatch around `color`: lighter shades move each channel towards 255, darker ones towards 0,
// shade 500 is the colour itself made opaque.
MaterialColor toMaterialColor(const QColor& color);

} // namespace kelu
