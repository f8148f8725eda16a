/*
 * Sends JSON launch messages to the module and checks the reply, the stored keys, the usage
 * counter and the resulting route. Each test builds its own harness, so nothing carries over
 * between tests. Within a test the order of messages matters, since most checks ask what a second
 * message keeps, clears or replaces from the first. The malformed cases share one body, which
 * applies a good message first so that a wrongly applied bad one would show.
 */
#include "ModuleHarness.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/persistence/UsageDataManager.h"

#include <gtest/gtest.h>
#include <ostream>

using kelu::test::ModuleHarness;

namespace {
const kelu::ModuleKeys& keys(ModuleHarness& h) {
    return h.container().read(kelu::moduleKeysManagerProvider.cell());
}
int startedCount(ModuleHarness& h) {
    return h.container().read(kelu::usageDataManagerProvider.cell()).assessmentsStarted;
}
// `depth` arrays inside one another.
QString nested(int depth) {
    // nested(2) gives "[[]]": the brackets balance, and the innermost array is empty.
    return QString(depth, u'[') + QString(depth, u']');
}
// The part before the NUL is a complete, valid object, so a reader that stopped at the NUL would
// accept it. The octal escape ends at the letter g, which is not an octal digit.
constexpr char kNulThenGarbage[] = "{\"startingPage\":\"buildr\"}\0garbage";
// Wraps text put together at run time, such as a message with nested() inside, which
// QStringLiteral cannot take.
QVariant text(const QString& s) {
    return QVariant(s);
}
// Moves the counter off zero, so that a later 0 proves a reset and a later 1 proves there was
// none.
void countOne(ModuleHarness& h) {
    h.container().notifier(kelu::usageDataManagerProvider.notifier()).incrementAssessmentsStarted();
}
} // namespace

TEST(LaunchMessage, EmptyObjectResetsCountersAndAppliesDefaults) {
    ModuleHarness h;
    // Fills each field checked below, so that a value left over from this message can be told from
    // one the empty message sets.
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
    // A message without the key still leaves the categories set, to an empty array rather than to
    // no value.
    EXPECT_TRUE(k.workoutCategories.isSet());
    EXPECT_TRUE(k.workoutCategories->empty());
    EXPECT_EQ(*k.dashboardItems, kelu::ModuleKeys::defaultDashboardItems());
    EXPECT_TRUE(k.colorTheme->empty());
    EXPECT_TRUE(k.textTheme->empty());
    // These three survive a message that omits them, unlike apiKey and userId above, which go back
    // to empty text.
    EXPECT_EQ(k.startingPage, "minis");
    EXPECT_EQ(k.primaryColor, "#000000");
    EXPECT_EQ(k.assessmentId, 4);
}

TEST(LaunchMessage, ThemeWithOnlyColorsKeepsThePreviousTextStyles) {
    ModuleHarness h;
    ASSERT_TRUE(h.launch(R"({"theme":{"colors":{"a":"#1"},"text_styles":{"b":{"size":1}}}})").ok);
    // The theme is present but has no text_styles, which keeps the old ones. Leaving out the whole
    // theme clears both parts, as the test above shows.
    ASSERT_TRUE(h.launch(R"({"theme":{"colors":{"c":"#2"}},"dashboard_items":[]})").ok);
    // The new colors replace the old object whole: "a" is gone, not merged with "c".
    EXPECT_EQ(keys(h).colorTheme->dump(), R"({"c":"#2"})");
    EXPECT_EQ(keys(h).textTheme->dump(), R"({"b":{"size":1}})");
    // An explicit empty list stays empty; the default items stand in only when the key is absent.
    EXPECT_TRUE(keys(h).dashboardItems->isEmpty());
}

struct BadLaunch {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // A QVariant rather than text, so that a case can send an argument that is not a string at
    // all.
    QVariant argument;
    const char* messagePart;
};

// Cases print as their names in test logs.
void PrintTo(const BadLaunch& c, std::ostream* os) {
    *os << c.name;
}

class MalformedLaunch : public ::testing::TestWithParam<BadLaunch> {};

TEST_P(MalformedLaunch, IsAnErrorReplyThatChangesNothingButTheCounters) {
    ModuleHarness h;
    ASSERT_TRUE(h.launch(R"({"apiKey":"kept","startingPage":"minis"})").ok);
    countOne(h);
    // A copy, because keys() returns a reference and the comparison needs the state from before
    // the bad message.
    const kelu::ModuleKeys before = keys(h);

    const auto reply = h.call("getResult", GetParam().argument);
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.errorMessage.contains(QString::fromLatin1(GetParam().messagePart)))
        << reply.errorMessage.toStdString();
    EXPECT_EQ(keys(h), before);
    // The counter was 1 before the call: a getResult call resets it even when its argument is
    // refused.
    EXPECT_EQ(startedCount(h), 0);
    EXPECT_EQ(h.routeNames(), QStringList{"minis"});
}

// A real is refused for an integer field even when its value is whole, as with 3.0. The
// out-of-range reliefId is 2^63, one more than a signed 64-bit integer can hold. The NUL case
// passes sizeof minus 1 as the length, which keeps the embedded NUL and what follows it but drops
// the literal's own terminator.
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
                  "\"colors\""},
        BadLaunch{"TextStylesNotObject",
                  QVariant(QStringLiteral(R"({"theme":{"text_styles":[1]}})")),
                  "\"text_styles\" must be an object"},
        BadLaunch{"WorkoutCategoriesNotArray",
                  QVariant(QStringLiteral(R"({"workout_categories":{"id":1}})")),
                  "\"workout_categories\" must be an array"},
        BadLaunch{"RealForReliefId", QVariant(QStringLiteral(R"({"reliefId":2.5})")),
                  "\"reliefId\" must be an integer"},
        BadLaunch{"ReliefIdOutOfRange",
                  QVariant(QStringLiteral(R"({"reliefId":9223372036854775808})")),
                  "\"reliefId\" is out of range"},
        BadLaunch{"DeepColors", text(R"({"theme":{"colors":{"a":)" + nested(100000) + "}}}"),
                  "the argument is nested deeper than 64 levels"},
        BadLaunch{"DeepWorkoutCategories", text(R"({"workout_categories":)" + nested(100000) + "}"),
                  "the argument is nested deeper than 64 levels"},
        // One level past the limit: the message itself is the first level.
        BadLaunch{"OneLevelTooDeep", text(R"({"workout_categories":)" + nested(64) + "}"),
                  "the argument is nested deeper than 64 levels"},
        BadLaunch{"NulThenGarbage",
                  text(QString::fromUtf8(kNulThenGarbage, sizeof kNulThenGarbage - 1)),
                  "the argument contains a NUL byte"},
        BadLaunch{"TrailingGarbage", text(R"({"startingPage":"buildr"} garbage)"),
                  "the argument is not valid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchMessage, NestingUpToTheLimitIsReadAndARefusalLeavesTheModuleWorking) {
    ModuleHarness h;
    EXPECT_FALSE(h.launch(R"({"workout_categories":)" + nested(100000) + "}").ok);
    // 63 arrays inside the message object make 64 levels, the deepest that is accepted; nested(64)
    // in the cases above makes 65.
    const QString deepest = R"({"workout_categories":)" + nested(63) + "}";
    ASSERT_TRUE(h.launch(deepest).ok);
    EXPECT_EQ(keys(h).workoutCategories->dump(), nested(63).toStdString());
    ASSERT_TRUE(h.launch(R"({"startingPage":"minis"})").ok);
    EXPECT_EQ(h.routeNames(), QStringList{"minis"});
}

TEST(LaunchMessage, OtherMethodsAreIgnoredWithoutResettingCounters) {
    ModuleHarness h;
    countOne(h);
    // The same argument sent as getResult would reset the counter, so the 1 below shows that the
    // method name decides. An unknown method still gets an ok reply.
    EXPECT_TRUE(h.call("somethingElse", QStringLiteral("{}")).ok);
    EXPECT_EQ(startedCount(h), 1);
}

TEST(LaunchMessage, LaterMessageWins) {
    ModuleHarness h;
    h.launch(R"({"userId":"first"})");
    h.launch(R"({"userId":"second"})");
    EXPECT_EQ(keys(h).userId, "second");
}
