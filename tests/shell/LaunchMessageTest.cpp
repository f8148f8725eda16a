#include "ModuleHarness.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/persistence/UsageDataManager.h"

#include <gtest/gtest.h>

using kelu::test::ModuleHarness;

namespace {
const kelu::ModuleKeys& keys(ModuleHarness& h) {
    return h.container().read(kelu::moduleKeysManagerProvider.cell());
}
int startedCount(ModuleHarness& h) {
    return h.container().read(kelu::usageDataManagerProvider.cell()).assessmentsStarted;
}
void countOne(ModuleHarness& h) {
    h.container().notifier(kelu::usageDataManagerProvider.notifier()).incrementAssessmentsStarted();
}
} // namespace

TEST(LaunchMessage, EmptyObjectResetsCountersAndAppliesDefaults) {
    ModuleHarness h;
    ASSERT_TRUE(
        h.launch(R"({"apiKey":"k","userId":"u","startingPage":"minis","primaryColor":"#000000",
        "assessmentId":4,"workout_categories":[{"id":1}],"dashboard_items":["minis"],
        "theme":{"colors":{"kelu_navy":"#111111"},"text_styles":{"body_large":{"size":20}}}})")
            .ok);
    countOne(h);
    ASSERT_TRUE(h.launch("{}").ok);
    const auto& k = keys(h);
    EXPECT_EQ(startedCount(h), 0);
    EXPECT_EQ(k.apiKey, "");
    EXPECT_EQ(k.userId, "");
    EXPECT_TRUE(k.workoutCategories.isSet());
    EXPECT_TRUE(k.workoutCategories->empty());
    EXPECT_EQ(*k.dashboardItems, kelu::ModuleKeys::defaultDashboardItems());
    EXPECT_TRUE(k.colorTheme->empty());
    EXPECT_TRUE(k.textTheme->empty());
    EXPECT_EQ(k.startingPage, "minis");
    EXPECT_EQ(k.primaryColor, "#000000");
    EXPECT_EQ(k.assessmentId, 4);
}

TEST(LaunchMessage, ThemeWithOnlyColorsKeepsThePreviousTextStyles) {
    ModuleHarness h;
    ASSERT_TRUE(h.launch(R"({"theme":{"colors":{"a":"#1"},"text_styles":{"b":{"size":1}}}})").ok);
    ASSERT_TRUE(h.launch(R"({"theme":{"colors":{"c":"#2"}},"dashboard_items":[]})").ok);
    EXPECT_EQ(keys(h).colorTheme->dump(), R"({"c":"#2"})");
    EXPECT_EQ(keys(h).textTheme->dump(), R"({"b":{"size":1}})");
    EXPECT_TRUE(keys(h).dashboardItems->isEmpty());
}

struct BadLaunch {
    const char* name;
    QVariant argument;
    const char* messagePart;
};

class MalformedLaunch : public ::testing::TestWithParam<BadLaunch> {};

TEST_P(MalformedLaunch, IsAnErrorReplyThatChangesNothingButTheCounters) {
    ModuleHarness h;
    ASSERT_TRUE(h.launch(R"({"apiKey":"kept","startingPage":"minis"})").ok);
    countOne(h);
    const kelu::ModuleKeys before = keys(h);

    const auto reply = h.call("getResult", GetParam().argument);
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.errorMessage.contains(QString::fromLatin1(GetParam().messagePart)))
        << reply.errorMessage.toStdString();
    EXPECT_EQ(keys(h), before);
    EXPECT_EQ(startedCount(h), 0);
    EXPECT_EQ(h.routeNames(), QStringList{"minis"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLaunch,
    ::testing::Values(
        BadLaunch{"NotAString", QVariant(42), "must be a string"},
        BadLaunch{"NotJson", QVariant(QStringLiteral("{apiKey:")), "not valid JSON"},
        BadLaunch{"NotAnObject", QVariant(QStringLiteral("[1,2]")), "JSON object"},
        BadLaunch{"NumberForText", QVariant(QStringLiteral(R"({"apiKey":3})")), "\"apiKey\""},
        BadLaunch{"RealForInteger", QVariant(QStringLiteral(R"({"assessmentId":3.0})")),
                  "\"assessmentId\" must be an integer"},
        BadLaunch{"TextForFlag", QVariant(QStringLiteral(R"({"isAppBarTransparent":"yes"})")),
                  "\"isAppBarTransparent\""},
        BadLaunch{"NonStringDashboardItem",
                  QVariant(QStringLiteral(R"({"dashboard_items":["minis",1]})")),
                  "\"dashboard_items\""},
        BadLaunch{"ThemeNotObject", QVariant(QStringLiteral(R"({"theme":"dark"})")), "\"theme\""},
        BadLaunch{"ColorsNotObject", QVariant(QStringLiteral(R"({"theme":{"colors":[1]}})")),
                  "\"colors\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchMessage, OtherMethodsAreIgnoredWithoutResettingCounters) {
    ModuleHarness h;
    countOne(h);
    EXPECT_TRUE(h.call("somethingElse", QStringLiteral("{}")).ok);
    EXPECT_EQ(startedCount(h), 1);
}

TEST(LaunchMessage, LaterMessageWins) {
    ModuleHarness h;
    h.launch(R"({"userId":"first"})");
    h.launch(R"({"userId":"second"})");
    EXPECT_EQ(keys(h).userId, "second");
}
