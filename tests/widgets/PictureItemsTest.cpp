// The items that draw a picture made on the CPU in place of a shader effect: the soft shadow
// (against the live glow it stands in for), the fitted and the tinted picture and the rounded
// picture; all of them draw with one material. Also the scaffold, which draws its background
// only where it shows.
#include "TestEventLoop.h"
#include "kelu_components/common_widgets/FittedImage.h"
#include "kelu_components/common_widgets/RoundedImage.h"
#include "kelu_components/common_widgets/SoftShadow.h"
#include "kelu_components/common_widgets/TintedImage.h"

#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

using kelu::FittedImage;
using kelu::RoundedImage;
using kelu::SoftShadow;
using kelu::TintedImage;
using kelu::test::processEventsUntil;

namespace {

// Gives the largest of the red, green and blue differences and leaves alpha out. For (10, 20, 30)
// against (12, 17, 30) the differences are 2, 3 and 0, so the result is 3.
int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// A window showing one QML scene, grabbed once it has drawn.
struct Scene {
    // Members are destroyed in reverse order, so the root item goes first, while its window and
    // the engine that created it are still alive.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;

    explicit Scene(const QByteArray& qml, QSize size = {400, 300}) {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        // The root is null both when the QML fails to load and when its top object is not an item.
        // The failure is only recorded here, because a constructor cannot use the ASSERT macros,
        // which return from the function.
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root)
            ADD_FAILURE() << component.errorString().toStdString();
        window.resize(size);
        if (root) {
            // This sets the visual parent only; the unique_ptr stays the owner of the item.
            root->setParentItem(window.contentItem());
            root->setSize(size);
        }
        window.show();
    }
    QImage grab() {
        // Drawing waits for the window to be exposed, for at most five seconds. The RGB32 copy
        // makes every pixel opaque, so a test can compare it directly with a qRgb value.
        processEventsUntil([&] { return window.isExposed(); }, 5000);
        return window.grabWindow().convertToFormat(QImage::Format_RGB32);
    }
};

// Describes one surface and its glow. Both items get blur / 2 as glow radius and radius plus that
// as corner radius: the card, with radius 20 and blur 6, has a glow of 3 and a corner of 23.
struct GlowCase {
    const char* name;
    int width, height;
    qreal radius, blur;
    QColor color;
};

class ShadowLikeTheLiveGlow : public ::testing::TestWithParam<GlowCase> {};

} // namespace

// The same glow drawn by the live effect (left) and by the nine-patch (right), pixel for pixel.
TEST_P(ShadowLikeTheLiveGlow, MatchesPixelForPixel) {
    const GlowCase& c = GetParam();
    // The arguments fill the markers by number, not by place in the text, so they must follow the
    // order width, height, radius, blur, colour. The two items are centred at x 100 and x 300,
    // which puts matching pixels exactly 200 apart.
    const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Qt5Compat.GraphicalEffects
import Kelu.Components
Rectangle {
    color: "white"
    RectangularGlow {
        x: 100 - width / 2; y: 150 - height / 2 + 3; width: %1; height: %2
        glowRadius: %4 / 2; spread: 0.1; color: "%5"; cornerRadius: %3 + glowRadius
    }
    SoftShadow {
        x: 300 - width / 2; y: 150 - height / 2 + 3; width: %1; height: %2
        glowRadius: %4 / 2; spread: 0.1; color: "%5"; cornerRadius: %3 + glowRadius
    }
})")
                               .arg(c.width)
                               .arg(c.height)
                               .arg(c.radius)
                               .arg(c.blur)
                               .arg(c.color.name(QColor::HexArgb))
                               .toUtf8();
    Scene scene(qml);
    const QImage shot = scene.grab();
    ASSERT_EQ(shot.size(), QSize(400, 300));
    int worst = 0, touched = 0;
    for (int y = 0; y < 300; ++y) {
        // Only the left half is walked; its partner pixel is read 200 to the right.
        for (int x = 0; x < 200; ++x) {
            const QRgb live = shot.pixel(x, y), made = shot.pixel(x + 200, y);
            worst = std::max(worst, channelDistance(live, made));
            // Counts the pixels the live effect changed. Without this, two blank halves would
            // match perfectly and the test would pass.
            touched += live != qRgb(255, 255, 255);
        }
    }
    EXPECT_GT(touched, 0) << "the live glow drew nothing";
    EXPECT_LE(worst, 3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Glows, ShadowLikeTheLiveGlow,
    ::testing::Values(GlowCase{"card", 150, 80, 20, 6, QColor(0, 0, 0, 0x29)},
                      GlowCase{"bar", 180, 56, 0, 6, QColor(0, 0, 0, 0x29)},
                      GlowCase{"round button", 40, 40, 20, 6, QColor(0, 0, 0, 0x29)},
                      GlowCase{"wide glow", 60, 30, 10, 30, QColor(0, 0, 0, 0x80)},
                      GlowCase{"coloured", 120, 60, 8, 10, QColor(0x3E, 0x66, 0xB9, 0xC0)}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "round
        // button" becomes "round_button".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(SoftShadow, APictureThatFitsIsANinePatchOfItsCornersAndPlateau) {
    struct Case {
        QSizeF size;
        qreal glow, corner, dpr;
        bool ninePatch;
    };
    const Case cases[] = {
        {{350, 184}, 3, 23, 1, true}, // a card: the falloff is 2 * 23 + 0.81 * 3 px
        {{350, 184}, 3, 23, 2, true}, {{390, 56}, 3, 3, 1, true},
        {{40, 40}, 3, 23, 1, false}, // a round button: the corners meet
        {{6, 300}, 3, 3, 1, false},
    };
    for (const Case& c : cases) {
        // Starts at a value the call is not expected to return, so the 0 checked for a plain
        // picture shows that the call wrote it.
        int patch = -1;
        const QImage image =
            SoftShadow::image(c.size, QColor(0, 0, 0, 0x29), c.glow, c.corner, 0.1, c.dpr, &patch);
        ASSERT_FALSE(image.isNull());
        const qreal reach = SoftShadow::reach(c.size, c.glow, c.corner);
        if (c.ninePatch) {
            // For the card at ratio 1 this is 0.81 * 3 + 2 * 23 = 48.43, rounded up to 49, and the
            // picture is 99 pixels square. At ratio 2 it is 96.86, so 97 and 195 pixels.
            EXPECT_EQ(patch, int(std::ceil((0.81 * c.glow + 2 * c.corner) * c.dpr)));
            EXPECT_EQ(image.size(), QSize(2 * patch + 1, 2 * patch + 1));
            // The middle row and column are the plateau in the glow's own colour.
            EXPECT_EQ(qAlpha(image.pixel(patch, patch)), 0x29);
            // The same middle column has no glow at all at the top edge, so the whole falloff lies
            // within the patch.
            EXPECT_EQ(qAlpha(image.pixel(patch, 0)), 0);
        } else {
            // A patch of 0 marks a picture drawn whole: the surface plus the reach on both sides,
            // in device pixels. Its middle may stay below the full alpha but must not exceed it.
            EXPECT_EQ(patch, 0);
            EXPECT_EQ(image.size(), QSize(int(std::lround((c.size.width() + 2 * reach) * c.dpr)),
                                          int(std::lround((c.size.height() + 2 * reach) * c.dpr))));
            EXPECT_LT(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 0x29 + 1);
        }
        EXPECT_EQ(image.devicePixelRatio(), c.dpr);
        // Nothing at the outer corner, and rising toward the middle.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        int previous = -1;
        // Walks the middle row from the left edge to the centre. Equal neighbours are allowed, a
        // drop is not.
        for (int i = 0; i <= std::min(image.width(), image.height()) / 2; ++i) {
            const int a = qAlpha(image.pixel(i, image.height() / 2));
            EXPECT_GE(a, previous) << i;
            previous = a;
        }
    }
}

TEST(SoftShadow, NoPictureForAnEmptySurfaceOrAClearColour) {
    int patch = -1;
    EXPECT_TRUE(SoftShadow::image({0, 40}, Qt::black, 3, 3, 0.1, 1, &patch).isNull());
    EXPECT_TRUE(SoftShadow::image({40, 40}, QColor(0, 0, 0, 0), 3, 3, 0.1, 1, &patch).isNull());
    EXPECT_EQ(patch, 0);
}

namespace {
// The items take these resources as qrc URLs, while the QImageReader calls below open the same
// files by their ":/" paths.
const QUrl kLogo(QStringLiteral("qrc:/kelu/assets/kelu_logo_white.svg"));
const QUrl kThumbnail(QStringLiteral("qrc:/kelu/assets/assessments_thumbnail.png"));
} // namespace

TEST(TintedImage, TakesTheTintAndKeepsTheCoverageFittedInItsBounds) {
    const QColor tint(0x3E, 0x66, 0xB9);
    const QImage image = TintedImage::render(kLogo, QSize(200, 200), tint);
    ASSERT_FALSE(image.isNull());
    // Fitted, aspect ratio kept: the logo is wider than tall.
    QSize expected = QImageReader(QStringLiteral(":/kelu/assets/kelu_logo_white.svg")).size();
    expected.scale(200, 200, Qt::KeepAspectRatio);
    EXPECT_EQ(image.size(), expected);

    QImageReader reader(QStringLiteral(":/kelu/assets/kelu_logo_white.svg"));
    // The scaled size must be set before reading, so that the reference has the same dimensions as
    // the picture and can be compared pixel by pixel.
    reader.setScaledSize(expected);
    const QImage original = reader.read().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor made = image.pixelColor(x, y);
            ASSERT_NEAR(made.alpha(), qAlpha(original.pixel(x, y)), 1) << x << "," << y;
            // Colour is compared at full coverage only, as partly covered pixels can carry
            // rounding in their channels. The count afterwards proves that this comparison ran at
            // least once.
            if (made.alpha() == 255) {
                ++opaque;
                ASSERT_EQ(made.rgb(), tint.rgb()) << x << "," << y;
            }
        }
    }
    EXPECT_GT(opaque, 0);
}

TEST(TintedImage, DrawsNothingForWhatItCannotRead) {
    for (const char* url : {"qrc:/kelu/assets/missing.svg", "https://cdn.example.org/icon.svg", "",
                            "qrc:/kelu/assets/fonts/Inter-LICENSE.txt"})
        EXPECT_TRUE(TintedImage::render(QUrl(url), QSize(48, 48), Qt::red).isNull()) << url;
    // A default QSize is -1 by -1, so this asks for an invalid size from a source that can be
    // read.
    EXPECT_TRUE(TintedImage::render(kLogo, QSize(), Qt::red).isNull());
}

TEST(RoundedImage, CoversItsSizeCroppedToTheMiddleWithClearCorners) {
    const QSize size(100, 100);
    const QImage image = RoundedImage::render(kThumbnail, size, 20);
    ASSERT_EQ(image.size(), size);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(99, 99)), 0);
    // The arc's centre is at (20, 20). The centre of this pixel is 16.5 away on both axes, about
    // 23.3 in all, which is beyond the radius of 20.
    EXPECT_EQ(qAlpha(image.pixel(3, 3)), 0); // inside the corner's square, outside its arc
    EXPECT_EQ(qAlpha(image.pixel(50, 0)), 255);
    EXPECT_EQ(qAlpha(image.pixel(0, 50)), 255);
    // The middle of the source at the middle: scaled to 100 high, then cut to 100 wide.
    QImageReader reader(QStringLiteral(":/kelu/assets/assessments_thumbnail.png"));
    QSize covering = reader.size().scaled(size, Qt::KeepAspectRatioByExpanding);
    reader.setScaledSize(covering);
    const QImage whole = reader.read();
    // Half of the excess width is cut on each side; a cover 180 wide would give 40. Only x is
    // shifted, which relies on a source at least as wide as it is tall.
    const int dx = (covering.width() - 100) / 2;
    for (const QPoint p : {QPoint(50, 50), QPoint(20, 70), QPoint(90, 10)})
        EXPECT_LE(channelDistance(image.pixel(p), whole.pixel(p + QPoint(dx, 0))), 2) << p.x();

    EXPECT_TRUE(RoundedImage::render(QUrl("qrc:/kelu/assets/missing.png"), size, 4).isNull());
    EXPECT_TRUE(RoundedImage::render(kThumbnail, QSize(0, 10), 4).isNull());
}

TEST(RoundedImage, ShowsTheNewestSourceOnceMadeOffTheGuiThread) {
    Scene scene(R"(
import QtQuick
import Kelu.Components
Rectangle {
    color: "white"
    RoundedImage { objectName: "picture"; x: 50; y: 50; width: 200; height: 105; radius: 20 }
})");
    auto* picture = scene.root->findChild<RoundedImage*>(QStringLiteral("picture"));
    ASSERT_NE(picture, nullptr);
    // No source is set in the QML, so nothing can be ready yet.
    EXPECT_FALSE(picture->ready());
    // A first source replaced at once: only the second one may show.
    picture->setSource(QUrl(QStringLiteral("qrc:/kelu/assets/prescriptions_thumbnail.png")));
    // The condition never holds, so events run until the timeout, which gives the first load a
    // chance to start before it is replaced.
    processEventsUntil([] { return false; }, 1);
    picture->setSource(kThumbnail);
    ASSERT_TRUE(processEventsUntil([&] { return picture->ready(); }, 5000));
    // Leaves time for a late result of the first source to arrive; if it were accepted, the pixel
    // comparison below would see the wrong picture.
    processEventsUntil([] { return false; }, 100);
    const QImage shot = scene.grab();
    const QImage expected = RoundedImage::render(kThumbnail, QSize(200, 105), 20);
    // The item sits at (50, 50), so window pixel (150, 100) is pixel (100, 50) of the picture.
    EXPECT_LE(channelDistance(shot.pixel(150, 100), expected.pixel(100, 50)), 2);
    EXPECT_EQ(shot.pixel(50, 50), qRgb(255, 255, 255)); // the rounded corner
}

namespace {

// What the scene graph draws: each geometry node's material type, drawing mode and filtering,
// read from the render thread (the GUI thread waits meanwhile) at the next frame.
class MaterialProbe : public QQuickItem {
public:
    struct Drawn {
        QSGMaterialType* material;
        unsigned int mode;
        int filtering;
    };
    std::vector<Drawn> drawn;
    bool taken = false;

    MaterialProbe() { setFlag(ItemHasContents, true); }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override {
        QSGNode* root = data->transformNode;
        while (root->parent())
            root = root->parent();
        drawn.clear();
        collect(root);
        taken = true;
        return old;
    }

private:
    void collect(QSGNode* node) {
        if (node->type() == QSGNode::GeometryNodeType) {
            auto* geometryNode = static_cast<QSGGeometryNode*>(node);
            QSGMaterial* material = geometryNode->activeMaterial();
            auto* texture = dynamic_cast<QSGOpaqueTextureMaterial*>(material);
            drawn.push_back({material->type(), geometryNode->geometry()->drawingMode(),
                             texture ? int(texture->filtering()) : -1});
        }
        for (QSGNode* child = node->firstChild(); child; child = child->nextSibling())
            collect(child);
    }
};

} // namespace

// A shadow's picture is made before the frame that shows it, once for all the changes since the
// last: one that is drawn and then changed (colour, glow, size) draws as one made so from the
// start.
TEST(SoftShadowChanges, AShadowChangedAfterItIsDrawnDrawsAsOneMadeSo) {
    Scene scene(R"(
import QtQuick
import Kelu.Components
Rectangle {
    color: "white"
    SoftShadow {
        objectName: "changed"
        x: 40; y: 60; width: 100; height: 60
        glowRadius: 3; spread: 0.1; color: "#29000000"; cornerRadius: 23
    }
    SoftShadow {
        x: 240; y: 60; width: 120; height: 80
        glowRadius: 8; spread: 0.1; color: "#803E66B9"; cornerRadius: 28
    }
})");
    ASSERT_TRUE(scene.root);
    QImage shot = scene.grab();
    auto* changed = scene.root->findChild<QQuickItem*>(QStringLiteral("changed"));
    ASSERT_NE(changed, nullptr);
    const auto worstDifference = [](const QImage& image) {
        int worst = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 200; ++x)
                worst =
                    std::max(worst, channelDistance(image.pixel(x, y), image.pixel(x + 200, y)));
        return worst;
    };
    ASSERT_GT(worstDifference(shot), 20) << "the two shadows should differ at first";
    changed->setProperty("color", QColor(0x3E, 0x66, 0xB9, 0x80));
    changed->setProperty("glowRadius", 8);
    changed->setProperty("cornerRadius", 28);
    changed->setSize(QSizeF(120, 80));
    shot = scene.grab();
    EXPECT_EQ(worstDifference(shot), 0);
}

// A software rasteriser compiles every distinct material (and drawing mode) the first time it
// draws it, so the start page's shadows, logos and icons share one.
TEST(PictureItems, ShadowsAndPicturesDrawWithOneMaterial) {
    Scene scene(R"(
import QtQuick
import Kelu.Components
Rectangle {
    color: "white"
    SoftShadow {
        x: 40; y: 40; width: 150; height: 80
        glowRadius: 3; spread: 0.1; color: "#29000000"; cornerRadius: 23
    }
    SoftShadow {
        x: 240; y: 40; width: 40; height: 40
        glowRadius: 15; spread: 0.1; color: "#80000000"; cornerRadius: 20
    }
    FittedImage {
        objectName: "logo"; x: 40; y: 160; width: 44; height: 18
        source: "qrc:/kelu/assets/kelu_logo_small.png"
    }
    TintedImage {
        objectName: "icon"; x: 200; y: 160; width: 24; height: 24
        source: "qrc:/kelu/assets/icon_close.svg"
    }
})");
    auto* logo = scene.root->findChild<FittedImage*>(QStringLiteral("logo"));
    auto* icon = scene.root->findChild<TintedImage*>(QStringLiteral("icon"));
    ASSERT_TRUE(logo && icon);
    scene.grab();
    ASSERT_TRUE(processEventsUntil([&] { return logo->ready() && icon->ready(); }, 5000));
    MaterialProbe probe;
    probe.setParentItem(scene.root.get());
    ASSERT_TRUE(processEventsUntil([&] { return probe.taken; }, 5000));
    // Its first frame may come before its own node hangs in the tree; the next one sees all.
    probe.taken = false;
    probe.update();
    ASSERT_TRUE(processEventsUntil([&] { return probe.taken; }, 5000));
    // The white page, two shadows and two pictures.
    ASSERT_EQ(probe.drawn.size(), 5u);
    std::vector<MaterialProbe::Drawn> textured;
    for (const MaterialProbe::Drawn& d : probe.drawn)
        if (d.filtering >= 0)
            textured.push_back(d);
    ASSERT_EQ(textured.size(), 4u);
    for (const MaterialProbe::Drawn& d : textured) {
        EXPECT_EQ(d.material, textured.front().material);
        EXPECT_EQ(d.mode, textured.front().mode);
        EXPECT_EQ(d.filtering, int(QSGTexture::Linear));
    }
}

// A FittedImage shows what an Image with a source size of twice its own shows, where it shows
// it, for a drawing (scaled by its renderer) and a raster picture (scaled down).
TEST(FittedImage, LooksLikeAnImageOfTwiceItsSize) {
    Scene scene(R"(
import QtQuick
import Kelu.Components
Rectangle {
    color: "#172957"
    Image {
        x: 10; y: 20; width: 92; height: 38
        source: "qrc:/kelu/assets/kelu_logo_white.svg"
        sourceSize.width: 184; sourceSize.height: 76
        fillMode: Image.PreserveAspectFit; smooth: true
    }
    FittedImage {
        objectName: "logo"; x: 210; y: 20; width: 92; height: 38
        source: "qrc:/kelu/assets/kelu_logo_white.svg"
    }
    Image {
        x: 10; y: 100; height: 18; width: Math.round(height * 276 / 114)
        source: "qrc:/kelu/assets/kelu_logo_small.png"
        sourceSize.height: 36; fillMode: Image.PreserveAspectFit; smooth: true
    }
    FittedImage {
        objectName: "small"; x: 210; y: 100; height: 18; width: Math.round(height * 276 / 114)
        source: "qrc:/kelu/assets/kelu_logo_small.png"
    }
})");
    auto* logo = scene.root->findChild<FittedImage*>(QStringLiteral("logo"));
    auto* small = scene.root->findChild<FittedImage*>(QStringLiteral("small"));
    ASSERT_TRUE(logo && small);
    scene.grab();
    ASSERT_TRUE(processEventsUntil([&] { return logo->ready() && small->ready(); }, 5000));
    const QImage shot = scene.grab();
    int worst = 0, inked = 0;
    for (int y = 0; y < 140; ++y) {
        for (int x = 0; x < 200; ++x) {
            worst = std::max(worst, channelDistance(shot.pixel(x, y), shot.pixel(x + 200, y)));
            inked += shot.pixel(x, y) != qRgb(0x17, 0x29, 0x57);
        }
    }
    EXPECT_GT(inked, 500);
    EXPECT_LE(worst, 2);
}

namespace {

struct ScaffoldCase {
    const char* name;
    int heightTop;
};

void PrintTo(const ScaffoldCase& c, std::ostream* os) {
    *os << c.name;
}

class ScaffoldBackground : public ::testing::TestWithParam<ScaffoldCase> {};

} // namespace

// The scaffold draws its background only above the sheet and behind its rounded corners, and
// still shows it everywhere the sheet does not cover (the window behind is magenta, so a hole
// would show).
TEST_P(ScaffoldBackground, ShowsWhereTheSheetDoesNotCoverAndIsDrawnNowhereElse) {
    const int top = GetParam().heightTop;
    Scene scene(QByteArray(R"(
import QtQuick
import Kelu.Components
KeluScaffold { backgroundColor: "#336699"; heightTop: )") +
                    QByteArray::number(top) + " }",
                QSize(390, 844));
    scene.window.setColor(Qt::magenta);
    auto* background = scene.root->findChild<QQuickItem*>(QStringLiteral("scaffoldBackground"));
    auto* sheet = scene.root->findChild<QQuickItem*>(QStringLiteral("scaffoldSheet"));
    ASSERT_TRUE(background && sheet);
    const QImage shot = scene.grab();
    const QRgb blue = qRgb(0x33, 0x66, 0x99), white = qRgb(255, 255, 255);
    const bool sheetShown = top < 844;
    const int radius = sheetShown ? int(sheet->property("radius").toReal()) : 0;
    // Outside the rounded corners, at the sheet's top left and right.
    for (const QPoint p : {QPoint(1, top + 1), QPoint(388, top + 1)}) {
        if (p.y() < 844) {
            EXPECT_EQ(shot.pixel(p), blue) << p.x() << "," << p.y();
        }
    }
    if (top > 2) {
        EXPECT_EQ(shot.pixel(195, top - 2), blue);
    }
    EXPECT_EQ(shot.pixel(195, 842), sheetShown ? white : blue);
    if (sheetShown) {
        EXPECT_EQ(shot.pixel(195, std::min(843, top + radius + 4)), white);
        EXPECT_EQ(shot.pixel(radius, std::min(843, top + radius)), white); // inside the round
        EXPECT_LE(background->y() + background->height(), top + radius);
    }
    for (int y = 0; y < 844; y += 7)
        for (int x = 0; x < 390; x += 7)
            ASSERT_NE(shot.pixel(x, y), qRgb(255, 0, 255)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Sheets, ScaffoldBackground,
                         ::testing::Values(ScaffoldCase{"SheetFromTheTop", 0},
                                           ScaffoldCase{"SheetBelowTheBar", 170},
                                           ScaffoldCase{"SheetStartingInsideItsRadius", 820},
                                           ScaffoldCase{"NoSheet", 844}),
                         [](const ::testing::TestParamInfo<ScaffoldCase>& info) {
                             return info.param.name;
                         });
