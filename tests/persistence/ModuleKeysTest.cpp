/*
 * Sends updates through the notifiers of a fresh Container and checks the state they leave behind.
 * The providers at the top each watch the module keys, either one selected field or the whole
 * record, and count their own builds, which shows the updates that reach each kind of reader. The
 * counters are globals that outlive a Container, so the test that uses them sets them to zero
 * before it listens. The usage test resets its state by invalidating the provider and then fetches
 * the notifier again.
 */
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/state/State.h"

#include <gtest/gtest.h>

using namespace kelu;
using kelu::state::Container;
using kelu::state::Provider;
using kelu::state::Ref;

namespace {
// Taken at use, not at start-up: the provider is a global of another file, which may not be
// constructed yet when this file's globals are.
auto keysCell() {
    return moduleKeysManagerProvider.cell();
}

int userIdBuilds = 0, reliefBuilds = 0, flagBuilds = 0, recordBuilds = 0, mapBuilds = 0,
    listBuilds = 0;
// Selects one text, so an update that brings the same user does not build it again.
const Provider<QString> userIdReader("userIdReader", [](Ref& ref) {
    ++userIdBuilds;
    return ref.watch(state::select(keysCell(), [](const ModuleKeys& k) { return k.userId; }));
});
// No message in this file's rebuild test sets reliefId, so this reader shows that changes to other
// fields pass it by.
const Provider<std::optional<qint64>> reliefReader("reliefReader", [](Ref& ref) {
    ++reliefBuilds;
    return ref.watch(state::select(keysCell(), [](const ModuleKeys& k) { return k.reliefId; }));
});
const Provider<bool> flagReader("flagReader", [](Ref& ref) {
    ++flagBuilds;
    return ref.watch(
        state::select(keysCell(), [](const ModuleKeys& k) { return k.isAppBarTransparent; }));
});
// Watches the whole record though it uses only apiKey, so an update of any field builds it again.
const Provider<int> recordReader("recordReader", [](Ref& ref) {
    ++recordBuilds;
    return static_cast<int>(ref.watch(keysCell()).apiKey.size());
});
const Provider<int> mapReader("mapReader", [](Ref& ref) {
    ++mapBuilds;
    auto theme =
        ref.watch(state::select(keysCell(), [](const ModuleKeys& k) { return k.colorTheme; }));
    // -1 stands for a theme that was not set, which keeps it apart from a theme set to an empty
    // object, whose size is 0.
    return theme.isSet() ? static_cast<int>(theme->size()) : -1;
});
const Provider<int> listReader("listReader", [](Ref& ref) {
    ++listBuilds;
    auto items =
        ref.watch(state::select(keysCell(), [](const ModuleKeys& k) { return k.dashboardItems; }));
    // Read without asking isSet: the field starts with the default list, and an update that gives
    // no list puts the defaults back.
    return static_cast<int>(items->size());
});

// Builds the map and the list anew on each call, so repeated messages are equal in content without
// being the same objects.
ModuleKeysUpdate sameMessage() {
    ModuleKeysUpdate u;
    u.apiKey = "key";
    u.userId = "user-1";
    u.colorTheme = nlohmann::json::object({{"kelu_navy", "#000000"}});
    u.dashboardItems = QStringList{"minis"};
    return u;
}
} // namespace

// The two JSON fields checked here start unset, not empty, while dashboardItems can be
// dereferenced at once because it starts with the default list.
TEST(ModuleKeys, DefaultsBeforeAnyLaunchMessage) {
    const ModuleKeys keys;
    EXPECT_EQ(keys.apiKey, "");
    EXPECT_EQ(keys.fontFamily, "Volte");
    EXPECT_EQ(keys.primaryColor, "#3E66B9");
    EXPECT_EQ(keys.startingPage, "directory");
    EXPECT_FALSE(keys.assessmentId);
    EXPECT_FALSE(keys.textTheme.isSet());
    EXPECT_FALSE(keys.workoutCategories.isSet());
    EXPECT_EQ(*keys.dashboardItems,
              (QStringList{"assessments", "prescriptions", "workout", "minis", "health-score"}));
}

TEST(ModuleKeys, UpdateKeepsOptionalFieldsAndAlwaysReplacesTheOthers) {
    Container c;
    auto& manager = c.notifier(moduleKeysManagerProvider.notifier());
    ModuleKeysUpdate first;
    first.apiKey = "a";
    first.userId = "u";
    first.startingPage = "minis";
    first.primaryColor = "#112233";
    first.assessmentId = 5;
    first.workoutCategories = nlohmann::json::array({1});
    first.dashboardItems = QStringList{};
    manager.updateModuleKeys(first);
    EXPECT_TRUE(c.read(keysCell()).dashboardItems->isEmpty()); // an empty list is not the defaults

    // Gives only the key and the user. The start page, colour and assessment of the first message
    // stay, the categories become unset, and the dashboard goes back to the defaults, not to the
    // empty list sent before.
    ModuleKeysUpdate second;
    second.apiKey = "b";
    second.userId = "v";
    manager.updateModuleKeys(second);
    const ModuleKeys& keys = c.read(keysCell());
    EXPECT_EQ(keys.apiKey, "b");
    EXPECT_EQ(keys.startingPage, "minis");
    EXPECT_EQ(keys.primaryColor, "#112233");
    EXPECT_EQ(keys.assessmentId, 5);
    EXPECT_FALSE(keys.workoutCategories.isSet());
    EXPECT_EQ(*keys.dashboardItems, ModuleKeys::defaultDashboardItems());
    EXPECT_EQ(keys.userId, "v");

    // The key, the user and the categories are replaced even by nothing: a launch without a
    // user must not act for the previous one.
    ModuleKeysUpdate third;
    // The second message has already cleared the categories, so they are set once more to give the
    // empty update below something to clear.
    third.workoutCategories = nlohmann::json::array({2});
    manager.updateModuleKeys(third);
    manager.updateModuleKeys(ModuleKeysUpdate{});
    const ModuleKeys& empty = c.read(keysCell());
    EXPECT_EQ(empty.apiKey, "");
    EXPECT_EQ(empty.userId, "");
    EXPECT_FALSE(empty.workoutCategories.isSet());
    EXPECT_EQ(empty.startingPage, "minis");
}

TEST(ModuleKeys, FieldReadersRebuildOnChangeWhileRecordMapAndListReadersRebuildEveryMessage) {
    Container c;
    // Before the listeners are added, because listening already builds each reader once.
    userIdBuilds = reliefBuilds = flagBuilds = recordBuilds = mapBuilds = listBuilds = 0;
    // Kept until the end of the test, so that the readers are still listened to while the messages
    // arrive.
    std::vector<state::Subscription> subs;
    subs.push_back(c.listenAny(userIdReader.cell(), [] {}));
    // These three share the type Provider<int>, so one loop over pointers can take them; the other
    // readers have types of their own.
    for (const auto* cell : {&recordReader, &mapReader, &listReader})
        subs.push_back(c.listenAny(cell->cell(), [] {}));
    subs.push_back(c.listenAny(reliefReader.cell(), [] {}));
    subs.push_back(c.listenAny(flagReader.cell(), [] {}));

    auto& manager = c.notifier(moduleKeysManagerProvider.notifier());
    manager.updateModuleKeys(sameMessage());
    manager.updateModuleKeys(sameMessage());
    manager.updateModuleKeys(sameMessage());

    EXPECT_EQ(userIdBuilds, 2); // "" -> "user-1", then unchanged
    EXPECT_EQ(reliefBuilds, 1);
    EXPECT_EQ(flagBuilds, 1);
    // One build on listening and one for each of the three messages: 1 + 3 = 4. For the map and
    // the list this holds although the second and third messages bring equal content.
    EXPECT_EQ(recordBuilds, 4);
    EXPECT_EQ(mapBuilds, 4);
    EXPECT_EQ(listBuilds, 4);
    // The theme in the message has one entry, "kelu_navy".
    EXPECT_EQ(c.read(mapReader.cell()), 1);
}

TEST(UsageData, ReportCountsSinceTheLastResetWithoutSpaces) {
    Container c;
    auto& usage = c.notifier(usageDataManagerProvider.notifier());
    usage.incrementWorkoutsStarted();
    // Drops the workout counted above, which is why the report below has "workoutsStarted":0.
    c.invalidate(usageDataManagerProvider.cell()); // a launch message
    // Fetched again after the invalidation; the counts must go to the new state, so the earlier
    // reference is not used any more.
    auto& fresh = c.notifier(usageDataManagerProvider.notifier());
    fresh.incrementAssessmentsStarted();
    fresh.incrementAssessmentsStarted();
    fresh.incrementWorkoutsCompleted();
    fresh.incrementAssessmentsSubmitted();
    // Compared as text, so the order of the keys and the lack of spaces are part of what is
    // checked, and counters at zero are still written.
    EXPECT_EQ(c.read(usageDataManagerProvider.cell()).toJson(),
              "{\"assessmentsStarted\":2,\"assessmentsSubmitted\":1,\"exercisesViewed\":0,"
              "\"workoutsStarted\":0,\"workoutsCompleted\":1}");
    EXPECT_EQ(UsageData{}.toJson(),
              "{\"assessmentsStarted\":0,\"assessmentsSubmitted\":0,\"exercisesViewed\":0,"
              "\"workoutsStarted\":0,\"workoutsCompleted\":0}");
}
