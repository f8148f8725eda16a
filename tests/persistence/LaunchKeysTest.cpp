/*
 * Turns launch messages written as JSON into ModuleKeysUpdate values and checks what comes out,
 * what is refused and what is logged. A table of bad messages pins the whole error text, and the
 * next tests pin what missing, null and empty values give and that ModuleKeys compare by their
 * fields. The last test reads warnings back through LaunchLogCapture, which takes over the
 * process-wide Qt message handler and logging rules while it lives, so it has to exist before the
 * message is parsed.
 */
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/state/State.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelu;
using nlohmann::json;

namespace {

// One row of the table: `name` ends the test's name, so it must be unique and hold only letters,
// digits and underscores; `error` is compared with the whole exception text, not a part of it.
struct Refused {
    const char* name;
    const char* message;
    const char* error;
};

class RefusedLaunchKey : public testing::TestWithParam<Refused> {};

// Captures what the module writes on kelu.launch while it lives.
class LaunchLogCapture {
public:
    LaunchLogCapture() {
        // The lines are shared by all captures, so those of an earlier one are dropped first.
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("kelu.launch.warning=true"));
        // Qt takes a plain function pointer here, so the lambda can capture nothing and has to
        // write to a static member.
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext& context, const QString& text) {
                // The category may be null, and building a std::string from null is undefined.
                // Messages of other categories are swallowed while the capture lives; they are not
                // passed on to the previous handler.
                if (context.category && std::string(context.category) == "kelu.launch")
                    s_lines.push_back(text);
            });
    }
    ~LaunchLogCapture() {
        // Both settings are global to the process, so leaving them in place would make later tests
        // write into s_lines too.
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    const std::vector<QString>& lines() const { return s_lines; }

private:
    // Static for the sake of the handler, so two captures must not live at once: the second would
    // clear the lines of the first.
    static inline std::vector<QString> s_lines;
    QtMessageHandler m_previous;
};

} // namespace

TEST_P(RefusedLaunchKey, NamesTheFirstKeyOfAnotherType) {
    try {
        ModuleKeysUpdate::fromLaunchMessage(json::parse(GetParam().message));
        // Reached only when nothing was thrown; FAIL returns from the test without throwing, so
        // the handler below does not see it.
        FAIL() << "accepted";
    } catch (const launch_keys::LaunchKeyError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().error);
    }
}

// BeyondInt64 holds 2^63, one more than a qint64 can, so it parses as an integer and fails on
// range, not on type. In FirstInFieldOrder both values are wrong and "startingPage" comes first
// both in the text and in the alphabetical order nlohmann::json keeps, so an error about "userId"
// shows that the fields set the order of the checks.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedLaunchKey,
    testing::Values(Refused{"NumberForText", R"({"apiKey":1})", R"("apiKey" must be a string)"},
                    Refused{"RealForInteger", R"({"reliefId":1.5})",
                            R"("reliefId" must be an integer)"},
                    Refused{"BeyondInt64", R"({"assessmentId":9223372036854775808})",
                            R"("assessmentId" is out of range)"},
                    Refused{"TextForBoolean", R"({"isAppBarTransparent":"true"})",
                            R"("isAppBarTransparent" must be a boolean)"},
                    Refused{"ThemeNotAnObject", R"({"theme":[]})", R"("theme" must be an object)"},
                    Refused{"ColorsNotAnObject", R"({"theme":{"colors":"red"}})",
                            R"("colors" must be an object)"},
                    Refused{"CategoriesNotAnArray", R"({"workout_categories":{}})",
                            R"("workout_categories" must be an array)"},
                    Refused{"NumberInDashboardItems", R"({"dashboard_items":["minis",3]})",
                            R"(every element of "dashboard_items" must be a string)"},
                    // In the fields' order: the user before the start page.
                    Refused{"FirstInFieldOrder", R"({"startingPage":1,"userId":2})",
                            R"("userId" must be a string)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchKeys, AMessageGivesEachKeyUnderItsRule) {
    const ModuleKeysUpdate none = ModuleKeysUpdate::fromLaunchMessage(json::object());
    // Always replaced: given even when missing, as their empty values.
    EXPECT_EQ(none.apiKey, QString());
    EXPECT_EQ(none.userId, QString());
    EXPECT_EQ(none.workoutCategories, json::array());
    // No theme: both style maps back to empty.
    EXPECT_EQ(none.textTheme, json::object());
    EXPECT_EQ(none.colorTheme, json::object());
    // Kept and listed keys: not given.
    EXPECT_FALSE(none.startingPage);
    EXPECT_FALSE(none.assessmentId);
    EXPECT_FALSE(none.dashboardItems);

    const ModuleKeysUpdate some = ModuleKeysUpdate::fromLaunchMessage(
        json::parse(R"({"theme":{"colors":{"kelu_navy":"#000000"}},"reliefId":null,
                        "dashboard_items":[],"assessmentId":7})"));
    EXPECT_EQ(some.colorTheme, json::parse(R"({"kelu_navy":"#000000"})"));
    EXPECT_FALSE(some.textTheme); // a theme without text styles keeps the previous ones
    EXPECT_FALSE(some.reliefId);  // null counts as missing
    // An empty list is given as a value, unlike the missing key above; the manager fills in its
    // defaults only for the missing one.
    EXPECT_EQ(some.dashboardItems, QStringList{});
    EXPECT_EQ(some.assessmentId, 7);
}

TEST(LaunchKeys, EveryFieldTakesPartInEquality) {
    // A field left out of == would stop the notifications of everything that selects it.
    const ModuleKeys defaults;
    // One copy per launch key, each changed in a single field and in the order of kLaunchKeys,
    // since the failure message takes the key's name by index. A key added to kLaunchKeys without
    // a line here leaves its copy equal to the defaults, and the loop fails with that key's name.
    std::vector<ModuleKeys> changed(ModuleKeys::kLaunchKeys.size(), defaults);
    changed[0].apiKey = "k";
    changed[1].userId = "u";
    changed[2].assessmentId = 1;
    changed[3].isAppBarTransparent = true;
    changed[4].fontFamily = "Other";
    changed[5].primaryColor = "#000000";
    changed[6].startingPage = "minis";
    changed[7].apiBaseUrl = "http://127.0.0.1";
    // Set to an empty object, which must differ from the default, where the theme is not set at
    // all.
    changed[8].textTheme = HostJson::of(json::object());
    changed[9].colorTheme = HostJson::of(json::object());
    changed[10].workoutCategories = HostJson::of(json::array());
    changed[11].reliefId = 1;
    changed[12].dashboardItems = HostTexts::of({});
    for (std::size_t i = 0; i < changed.size(); ++i)
        EXPECT_FALSE(changed[i] == defaults) << ModuleKeys::kLaunchKeys[i];
    // Collections compare by content.
    ModuleKeys a, b;
    // Parsed twice, so only the content can make the two equal.
    a.colorTheme = HostJson::of(json::parse(R"({"x":1})"));
    b.colorTheme = HostJson::of(json::parse(R"({"x":1})"));
    EXPECT_TRUE(a == b);
}

TEST(LaunchKeys, KeysTheModuleDoesNotReadAreWarnedAboutAndIgnored) {
    LaunchLogCapture log;
    const ModuleKeysUpdate update = ModuleKeysUpdate::fromLaunchMessage(json::parse(
        R"({"userId":"u","apikey":"secret-value","theme":{"colours":{},"colors":{}},"dashboardItems":[]})"));
    EXPECT_EQ(update.userId, "u");
    EXPECT_EQ(update.apiKey, QString()); // "apikey" is another key: letter case counts
    // ASSERT, not EXPECT: with fewer lines the indexing below would read past the end.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0], R"(launch key "apikey" is not one the module reads; ignored)");
    EXPECT_EQ(log.lines()[1],
              R"(launch key "dashboardItems" is not one the module reads; ignored)");
    // A key inside the theme is reported with its path, after the two top-level ones.
    EXPECT_EQ(log.lines()[2], R"(launch key "theme.colours" is not one the module reads; ignored)");
    // A mistyped key may carry a real secret, so a warning may name the key but must not show its
    // value.
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains("secret-value"));
}
