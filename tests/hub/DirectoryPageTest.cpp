/*
 * Opens the module's start page in a ModuleHarness, without any launch call, and checks what it
 * draws, what a tap opens, how a press looks and what closing reports. Items are looked up by text
 * or object name and read through their QML properties. Each test builds its own harness, so none
 * depends on routes or presses left by another.
 */
#include "ModuleHarness.h"
#include "QtPrinters.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

using kelu::test::ModuleHarness;

namespace {
// A null item gives an invalid QColor, which equals none of the colours expected here, so a
// missing item fails as a mismatch instead of crashing.
QColor colorOf(const QQuickItem* item) {
    return item ? item->property("color").value<QColor>() : QColor();
}
} // namespace

TEST(DirectoryPage, ShowsBothFeaturesWithTheirTextsAndColours) {
    ModuleHarness h;
    ASSERT_EQ(h.routeNames(), QStringList{"directory"});
    const QStringList texts = h.visibleTexts();
    for (const char* text :
         {"Test your moves", "Assessments", "Improve your moves", "Prescriptions", "Powered by"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    // indexOf gives -1 for a missing text, which would pass as the smaller side of a comparison;
    // the contains checks above catch that case.
    EXPECT_LT(texts.indexOf("Test your moves"), texts.indexOf("Assessments"));
    EXPECT_LT(texts.indexOf("Assessments"), texts.indexOf("Improve your moves"));
    EXPECT_LT(texts.indexOf("Improve your moves"), texts.indexOf("Prescriptions"));
    EXPECT_EQ(colorOf(h.findText("Assessments")), QColor(0x3E, 0x66, 0xB9));
    EXPECT_EQ(colorOf(h.findText("Prescriptions")), QColor(0x38, 0xBF, 0xA7));
    EXPECT_NE(h.findObject("directoryLogo"), nullptr);
}

// Opening the module adds the packaged fonts to the application's font database (this machine
// has the family installed too, so what the page draws with cannot tell the two apart), and the
// page's heading is set in that family.
TEST(DirectoryPage, IsSetInThePackagedFontsThatOpeningAdded) {
    ModuleHarness h;
    int added = 0;
    // Font ids are handed out per added font, and an unused id yields an empty list. Each id adds
    // 0 or 1, so the sum counts added fonts of the family, not distinct families. Fonts with an id
    // of 16 or more would go uncounted.
    for (int id = 0; id < 16; ++id)
        added += QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Inter"));
    EXPECT_EQ(added, 5);
    QQuickItem* heading = h.findText("Assessments");
    ASSERT_NE(heading, nullptr);
    // QFontInfo tells which font was really matched, while the QFont itself would just repeat the
    // family asked for, even after a fallback.
    const QFontInfo info(heading->property("font").value<QFont>());
    EXPECT_EQ(info.family(), QStringLiteral("Inter"));
    EXPECT_EQ(info.weight(), 700);
}

struct CardCase {
    const char* card;
    const char* route;
};

// Cases print as their names in test logs.
void PrintTo(const CardCase& c, std::ostream* os) {
    *os << c.card;
}

class DirectoryCard : public ::testing::TestWithParam<CardCase> {};

TEST_P(DirectoryCard, TapOpensTheFeatureOverTheDirectory) {
    ModuleHarness h;
    ASSERT_TRUE(h.tapObject(QString::fromLatin1(GetParam().card)));
    // Routes are listed from the bottom up, so the directory must still lie beneath the opened
    // feature.
    EXPECT_EQ(h.routeNames(), (QStringList{"directory", QString::fromLatin1(GetParam().route)}));
}

TEST(DirectoryPage, PressedCardsHighlightInTheirFeatureColour) {
    ModuleHarness h;
    for (const auto& [card, colour] : {std::pair{"assessmentsCard", QColor(0x3E, 0x66, 0xB9)},
                                       std::pair{"prescriptionsCard", QColor(0x38, 0xBF, 0xA7)}}) {
        QQuickItem* item = h.findObject(QString::fromLatin1(card));
        ASSERT_NE(item, nullptr);
        // QTest wants window coordinates, so the card's own centre is mapped to the scene first.
        const QPoint centre =
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        // Checked before the press, so that a highlight found afterwards must come from it.
        EXPECT_EQ(h.findObject(QString::fromLatin1(card) + "Highlight"), nullptr);
        QTest::mousePress(&h.window(), Qt::LeftButton, Qt::NoModifier, centre);
        h.settle();
        QQuickItem* highlight = h.findObject(QString::fromLatin1(card) + "Highlight");
        ASSERT_NE(highlight, nullptr) << card;
        EXPECT_EQ(colorOf(highlight), colour);
        // Sliding off the card before letting go opens nothing.
        QTest::mouseMove(&h.window(), QPoint(2, 2));
        QTest::mouseRelease(&h.window(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        h.settle();
    }
    // Checked after both cards were pressed and released elsewhere; a card that had opened would
    // have added its route here.
    EXPECT_EQ(h.routeNames(), QStringList{"directory"});
}

INSTANTIATE_TEST_SUITE_P(Cards, DirectoryCard,
                         ::testing::Values(CardCase{"assessmentsCard", "assessments"},
                                           CardCase{"prescriptionsCard", "prescriptions"}));

TEST(DirectoryPage, CloseButtonReportsUsageAndCloses) {
    ModuleHarness h;
    ASSERT_TRUE(h.tapObject("closeSdkButton"));
    const auto report = h.takeReport();
    ASSERT_TRUE(report.has_value());
    // Nothing was started in this session, so the counts are zero; comparing the whole string also
    // fixes the order of the members.
    EXPECT_EQ(*report, QStringLiteral("{\"assessmentsStarted\":0,\"assessmentsSubmitted\":0,"
                                      "\"exercisesViewed\":0,\"workoutsStarted\":0,"
                                      "\"workoutsCompleted\":0}"));
    EXPECT_FALSE(h.isOpen());
}

TEST(DirectoryPage, NewThemeRepaintsTheOpenPage) {
    ModuleHarness h;
    QQuickItem* heading = h.findText("Assessments");
    ASSERT_NE(heading, nullptr);
    QQuickItem* appBar = h.findObject("directoryAppBar");
    ASSERT_NE(appBar, nullptr);
    // The shadow has to be on beforehand, or its absence after the launch would prove nothing.
    EXPECT_TRUE(appBar->property("elevated").toBool());

    ASSERT_TRUE(
        h.launch(R"({"theme":{"colors":{"assessments":"#000000",)"
                 R"("hide_drop_shadow":true},"text_styles":{"headline_large":{"size":40}}}})")
            .ok);
    // Same start page: the same page stays and redraws.
    EXPECT_EQ(h.findText("Assessments"), heading);
    EXPECT_EQ(colorOf(heading), QColor(Qt::black));
    EXPECT_EQ(heading->property("font").value<QFont>().pixelSize(), 40);
    EXPECT_FALSE(appBar->property("elevated").toBool());
    // The message names no colour for prescriptions, so that one keeps its default.
    EXPECT_EQ(colorOf(h.findText("Prescriptions")), QColor(0x38, 0xBF, 0xA7));
}
