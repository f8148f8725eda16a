/*
 * Checks the pictures and fonts bundled as Qt resources under :/kelu/. The icons and the white
 * logo are rendered onto transparent images and judged by their pixels, so the colour rules apply
 * to what is drawn and not to the SVG text. The font tests register the bundled files and ask Qt
 * which font it really picks, which needs a running QGuiApplication.
 */
#include "kelu_components/theme/BundledFonts.h"
#include "kelu_components/theme/KeluTextStyle.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

// Names keep their own folder: "assets/play_icon.svg" becomes ":/kelu/assets/play_icon.svg".
QString resource(const char* name) {
    return QStringLiteral(":/kelu/") + QString::fromUtf8(name);
}

// Pictures tinted by the screens: drawn in black only, so a colour overlay can replace it.
const char* const kIcons[] = {
    "assets/clock_icon.svg",         "assets/icon-health-score.svg", "assets/icon_arrow_back.svg",
    "assets/icon_arrow_down.svg",    "assets/icon_arrow_next.svg",   "assets/icon_arrow_up.svg",
    "assets/icon_assessments.svg",   "assets/icon_body.svg",         "assets/icon_buildr.svg",
    "assets/icon_close.svg",         "assets/icon_info.svg",         "assets/icon_minis.svg",
    "assets/icon_prescriptions.svg", "assets/icon_sound.svg",        "assets/next_icon.svg",
    "assets/pause_icon.svg",         "assets/play_icon.svg",         "assets/previous_icon.svg",
    "assets/stat_icon.svg",          "assets/type_icon.svg",         "assets/weight_icon.svg",
};

// One test per path in kIcons. The generated test names only number the cases, so the failure
// texts print the path.
class Icon : public testing::TestWithParam<const char*> {};

TEST_P(Icon, IsASquareBlackOnlyPicture) {
    QSvgRenderer renderer(resource(GetParam()));
    ASSERT_TRUE(renderer.isValid()) << GetParam();
    EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 24, 24));

    // Twice the 24 by 24 view box, which leaves more pixels to examine.
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();

    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // An untouched pixel is 0 and would pass as black, so without this skip it would be
            // counted as drawn.
            if (qAlpha(pixel) == 0)
                continue;
            ++drawn;
            // The mask drops alpha: a smoothed edge pixel such as 0x40000000 is still black.
            ASSERT_EQ(pixel & 0xFFFFFF, 0u) << GetParam() << " at " << x << "," << y;
        }
    }
    // An empty picture would pass the loop above. The integer division gives 115, so at least 116
    // of the 2304 pixels, about 5%, must be drawn.
    EXPECT_GT(drawn, 48 * 48 / 20) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Assets, Icon, testing::ValuesIn(kIcons));

TEST(Assets, PicturesAreValid) {
    for (const char* name :
         {"assets/kelu_logo_white.svg", "assets/empty_image.svg", "assets/empty_video.svg"}) {
        QSvgRenderer renderer(resource(name));
        EXPECT_TRUE(renderer.isValid()) << name;
    }
    struct Raster {
        const char* name;
        QSize size;
    };
    for (const Raster& raster : {Raster{"assets/assessments_thumbnail.png", {686, 360}},
                                 Raster{"assets/prescriptions_thumbnail.png", {686, 360}},
                                 Raster{"assets/kelu_logo_small.png", {276, 114}}}) {
        const QImage image(resource(raster.name));
        // A picture that cannot be loaded has size 0 by 0, so this also catches a missing or
        // broken file.
        EXPECT_EQ(image.size(), raster.size) << raster.name;
    }
}

TEST(Assets, WhiteLogoIsWhite) {
    QSvgRenderer renderer(resource("assets/kelu_logo_white.svg"));
    // If the SVG did not load, the default size is invalid and the image is null; the loops then
    // visit nothing and the check of `any` at the end fails.
    QImage image(renderer.defaultSize() * 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    bool any = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            any = true;
            ASSERT_EQ(pixel & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
        }
    }
    EXPECT_TRUE(any);
}

TEST(Assets, BundledFontsProvideThePackagedFamilyInEveryDefaultWeight) {
    EXPECT_TRUE(QFile::exists(resource("assets/fonts/Inter-LICENSE.txt")));
    const QStringList families = kelu::registerBundledFonts();
    // Each file also registers its legacy per-weight family ("Inter Medium", ...).
    EXPECT_TRUE(families.contains(kelu::KeluTextStyle::kBundledFontFamily))
        << families.join(", ").toStdString();

    // resolvedFamily() turns the packaged family name of a style into the one the font database
    // knows.
    const kelu::KeluTextStyle packaged{kelu::KeluTextStyle::kPackagedFamily, 400, 12, {}};
    for (int weight : {400, 500, 600, 700, 800}) {
        QFont font(packaged.resolvedFamily());
        font.setWeight(static_cast<QFont::Weight>(weight));
        // QFontInfo describes the font that was matched, not the one requested, so a missing
        // weight shows up as a different family or weight.
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), kelu::KeluTextStyle::kBundledFontFamily) << weight;
        EXPECT_EQ(info.weight(), weight);
    }
}

// The fonts are registered from the library's resource data where it lies, which only works for
// data stored as it is; a compressed file would be unpacked into a copy first.
TEST(Assets, BundledFontsAreStoredUncompressed) {
    for (const QString& file : kelu::bundledFontFiles()) {
        const QResource font(file);
        // Stops at an unreadable file, since its compression and size would mean nothing.
        ASSERT_TRUE(font.isValid()) << file.toStdString();
        EXPECT_EQ(font.compressionAlgorithm(), QResource::NoCompression) << file.toStdString();
        EXPECT_GT(font.size(), 100 * 1024) << file.toStdString();
    }
}

} // namespace
