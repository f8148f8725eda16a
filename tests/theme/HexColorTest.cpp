#include "kelu_components/theme/HexColor.h"
#include "kelu_components/theme/ThemeValueError.h"

#include <gtest/gtest.h>
#include <ostream>

using kelu::HexColor;

namespace {

struct HexCase {
    const char* text;
    QRgb expected;
};

// Cases print as their names in test logs.
void PrintTo(const HexCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class HexColorParses : public testing::TestWithParam<HexCase> {};

TEST_P(HexColorParses, ToTheArgbValue) {
    EXPECT_EQ(HexColor::fromHex(QString::fromUtf8(GetParam().text)).rgba(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HexColorParses,
    testing::Values(HexCase{"#3E66B9", 0xFF3E66B9}, HexCase{"3E66B9", 0xFF3E66B9},
                    HexCase{"#3e66b9", 0xFF3E66B9}, HexCase{"#000000", 0xFF000000},
                    // Eight digits carry their own alpha, with or without '#'.
                    HexCase{"#803E66B9", 0x803E66B9}, HexCase{"003E66B9", 0x003E66B9},
                    // Seven characters without '#' still get "ff": nine digits, low 32 bits.
                    HexCase{"3E66B9A", 0xF3E66B9A},
                    // Short texts are read as they are (no alpha added).
                    HexCase{"#fff", 0x00000FFF}, HexCase{"1", 0x00000001},
                    // Only the first '#' is removed, wherever it is.
                    HexCase{"12#345678", 0x12345678},
                    // Longer numbers keep their low 32 bits.
                    HexCase{"ffffffff12345678", 0x12345678}));

class HexColorRejects : public testing::TestWithParam<const char*> {};

TEST_P(HexColorRejects, NonHexadecimalText) {
    EXPECT_THROW(HexColor::fromHex(QString::fromUtf8(GetParam())), kelu::ThemeValueError);
}

INSTANTIATE_TEST_SUITE_P(Texts, HexColorRejects,
                         testing::Values("", "#", "#GGGGGG", "blue", "#3E66B9 ", " 3E66B9",
                                         "##3E66B9", "-3E66B9", "0x3E66B9", "#3E\u00e966B9"));

TEST(HexColor, LowerAndUpperCaseGiveEqualColours) {
    EXPECT_EQ(HexColor::fromHex("#3e66b9"), HexColor::fromHex("3E66B9"));
}

} // namespace
