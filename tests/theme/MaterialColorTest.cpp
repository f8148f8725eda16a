#include "kelu_components/theme/MaterialColor.h"

#include <gtest/gtest.h>
#include <ostream>

#include <stdexcept>

using kelu::MaterialColor;
using kelu::toMaterialColor;

namespace {

using Shades = std::array<QRgb, 10>;

struct SwatchCase {
    const char* name;
    QRgb color;
    Shades shades; // 50, 100, 200, ..., 900
};

// Cases print as their names in test logs.
void PrintTo(const SwatchCase& c, std::ostream* os) {
    *os << c.name;
}

class MaterialColorShades : public testing::TestWithParam<SwatchCase> {};

TEST_P(MaterialColorShades, FollowTheStrengthArithmetic) {
    const auto& param = GetParam();
    const MaterialColor swatch = toMaterialColor(QColor::fromRgba(param.color));
    EXPECT_EQ(swatch.value(), param.color);
    EXPECT_EQ(swatch.color(), QColor::fromRgba(param.color));
    for (std::size_t i = 0; i < MaterialColor::kShadeKeys.size(); ++i) {
        const int key = MaterialColor::kShadeKeys[i];
        EXPECT_EQ(swatch.shade(key).rgba(), param.shades[i]) << "shade " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Colours, MaterialColorShades,
    testing::Values(
        // Blue channel of 50: 70 × 0.45 = 31.5 rounds up to 32; of 800: 185 × -0.3 = -55.5
        // rounds away from zero to -56.
        SwatchCase{"Assessments", 0xFF3E66B9,
                   Shades{0xFF95ABD9, 0xFF8BA3D5, 0xFF7894CE, 0xFF6585C7, 0xFF5175C0, 0xFF3E66B9,
                          0xFF385CA6, 0xFF325294, 0xFF2B4781, 0xFF253D6F}},
        // Translucent black: shades are opaque, the main value keeps the alpha. Shade 400 is
        // 255 × (0.5 - 0.4) = 25.4999… in binary floating point, so it rounds down to 25.
        SwatchCase{"TranslucentBlack", 0x80000000,
                   Shades{0xFF737373, 0xFF666666, 0xFF4D4D4D, 0xFF333333, 0xFF191919, 0xFF000000,
                          0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000}},
        // White moves only towards black: 255 × -0.1000…9 = -25.5000…2 gives -26.
        SwatchCase{"White", 0xFFFFFFFF,
                   Shades{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                          0xFFE5E5E5, 0xFFCCCCCC, 0xFFB2B2B2, 0xFF999999}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaterialColor, RejectsUnknownShadeKeys) {
    const MaterialColor swatch = toMaterialColor(QColor::fromRgba(0xFF3E66B9));
    EXPECT_THROW(swatch.shade(0), std::out_of_range);
    EXPECT_THROW(swatch.shade(150), std::out_of_range);
    EXPECT_THROW(swatch.shade(1000), std::out_of_range);
}

} // namespace
