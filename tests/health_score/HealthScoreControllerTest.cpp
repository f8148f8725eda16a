/*
 * Tests the health score controller against a fake repository whose answers arrive only when a
 * manual clock is advanced. The fixture puts the fake into a state container, sets a user and
 * subscribes, which sets off the score call and then the flags call; tests step the clock and
 * compare the published state, the call log and the notification count. The subscription also
 * decides the controller's lifetime, so dropping and reopening it gives a fresh load. Two plain
 * tests at the end cover the status colours and the JSON form of a flag.
 */
#include "kelu_components/features/health_score/domain/HealthScoreController.h"
#include "kelu_api/Exception.h"
#include "kelu_api/models/InvalidRecordError.h"
#include "kelu_components/features/health_score/data/HealthScoreRepository.h"
#include "kelu_components/features/health_score/domain/BodyFlagStatusColor.h"
#include "kelu_components/persistence/ModuleKeysManager.h"
#include "kelu_components/platform/ManualClock.h"
#include "kelu_components/platform/SleepFor.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <ostream>

#include <string>
#include <vector>

using kelu::Exception;
using kelu::ManualClock;
using kelu::health_score::HealthScoreController;
using kelu::health_score::healthScoreControllerProvider;
using kelu::health_score::healthScoreRepositoryProvider;
using kelu::health_score::HealthScoreState;
using kelu::health_score::IHealthScoreRepository;
using kelu::health_score::UserBodyFlag;
using kelu::state::AsyncValue;

namespace {

// A full load is two calls in a row, hence the 2 * kCallMs, or 200 ms, that tests advance to reach
// data.
constexpr qint64 kCallMs = 100;

// The same count gives the same list, so tests rebuild expected values with it. Ids start at 1 and
// statuses cycle: flags(5) is RED, GREEN, YELLOW, RED, GREEN.
std::vector<UserBodyFlag> flags(int count) {
    const char* statuses[] = {"RED", "GREEN", "YELLOW"};
    std::vector<UserBodyFlag> list;
    for (int i = 0; i < count; ++i)
        list.push_back(UserBodyFlag({.bodySegmentId = i + 1,
                                     .status = statuses[i % 3],
                                     .label = "Segment " + std::to_string(i + 1)}));
    return list;
}

std::vector<UserBodyFlag> firstOf(const std::vector<UserBodyFlag>& list, std::size_t count) {
    return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count)};
}

// The service stand-in: each call takes kCallMs on the manual clock and is logged with the time
// it started, so a test sees the order and overlap of the calls.
class FakeRepository final : public IHealthScoreRepository {
public:
    explicit FakeRepository(ManualClock& clock)
        : m_clock(clock) {}

    QCoro::Task<std::int64_t> getUserHealthScore(QString userId) override {
        // Logged before the wait, so a call that later fails or whose answer nobody takes still
        // counts.
        calls.push_back("score " + userId.toStdString() + " at " + std::to_string(m_clock.nowMs()));
        co_await kelu::sleepFor(m_clock, kCallMs);
        // Read after the wait: the flag and score as they are when the answer is due decide it,
        // not those at the call.
        if (failScore)
            throw Exception("Exception: Error getUserHealthScore");
        co_return score;
    }
    QCoro::Task<std::vector<UserBodyFlag>> getUserBodyFlags(QString userId) override {
        calls.push_back("flags " + userId.toStdString() + " at " + std::to_string(m_clock.nowMs()));
        co_await kelu::sleepFor(m_clock, kCallMs);
        if (failFlags)
            throw Exception("Exception: Error getUserBodyFlags");
        // A copy: QCoro moves from a non-const lvalue given to co_return.
        std::vector<UserBodyFlag> answer = bodyFlags;
        co_return answer;
    }

    std::int64_t score = 60;
    std::vector<UserBodyFlag> bodyFlags;
    bool failScore = false;
    bool failFlags = false;
    std::vector<std::string> calls;

private:
    ManualClock& m_clock;
};

class HealthScoreControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The template argument is spelled out because the member is a pointer to FakeRepository
        // while the provider holds the interface pointer. The override is in place before anything
        // reads the controller, so its first load already uses the fake.
        container.overrideWithValue<std::shared_ptr<IHealthScoreRepository>>(
            healthScoreRepositoryProvider.cell(), repository);
        setUser("u1");
    }

    void setUser(const QString& userId) {
        kelu::ModuleKeysUpdate update;
        update.userId = userId;
        container.notifier(kelu::moduleKeysManagerProvider.notifier()).updateModuleKeys(update);
    }
    // Starts watching the controller, as the screen does.
    void open() {
        // Holding the subscription keeps the controller alive; resetting it lets the container
        // drop it. The callback counts changes.
        subscription =
            container.listenAny(healthScoreControllerProvider.cell(), [this] { ++notifications; });
    }
    const AsyncValue<HealthScoreState>& value() {
        return container.read(healthScoreControllerProvider.cell());
    }
    HealthScoreController& controller() {
        return container.notifier(healthScoreControllerProvider.notifier());
    }
    const HealthScoreState& data() { return value().requireValue(); }

    // Declaration order matters: the repository's initializer takes the clock, and destruction
    // runs backwards, so the subscription goes before its container and the clock goes last.
    ManualClock clock;
    std::shared_ptr<FakeRepository> repository = std::make_shared<FakeRepository>(clock);
    kelu::state::Container container;
    kelu::state::Subscription subscription;
    int notifications = 0;
};

} // namespace

TEST_F(HealthScoreControllerTest, FetchesTheScoreThenTheFlagsOneAfterTheOther) {
    repository->score = 72;
    repository->bodyFlags = flags(2);
    open();
    EXPECT_TRUE(value().isLoading());
    // The score arrives at 100 ms, but the state stays loading until the flags, asked for only
    // then, arrive at 200 ms.
    clock.advance(kCallMs);
    EXPECT_TRUE(value().isLoading());
    clock.advance(kCallMs);
    ASSERT_TRUE(value().hasData());
    EXPECT_EQ(repository->calls, (std::vector<std::string>{"score u1 at 0", "flags u1 at 100"}));
    EXPECT_EQ(data(),
              HealthScoreState({.score = 72, .userBodyFlags = flags(2), .totalBodyFlags = 2}));
    EXPECT_EQ(controller().originalUserBodyFlags(), flags(2));
    EXPECT_EQ(controller().shortList(), flags(2));
}

struct ListCase {
    int fetched;
    std::size_t listed;
    bool canToggle;
};

// Cases print as their names in test logs.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.fetched << " fetched";
}

class ShortList : public HealthScoreControllerTest,
                  public ::testing::WithParamInterface<ListCase> {};

TEST_P(ShortList, ListsAllUpToFourFlagsAndOtherwiseTheFirstThree) {
    const ListCase c = GetParam();
    repository->bodyFlags = flags(c.fetched);
    open();
    clock.advance(2 * kCallMs);
    ASSERT_TRUE(value().hasData());
    EXPECT_EQ(data().userBodyFlags(), firstOf(flags(c.fetched), c.listed));
    EXPECT_EQ(data().totalBodyFlags(), c.fetched);
    EXPECT_EQ(data().canToggleFullList(), c.canToggle);
    EXPECT_EQ(controller().originalUserBodyFlags(), flags(c.fetched));
}

// The step lies between 4 and 5: four flags are all listed without a toggle, while five leave
// three listed and two behind it.
INSTANTIATE_TEST_SUITE_P(Table, ShortList,
                         ::testing::Values(ListCase{0, 0, false}, ListCase{1, 1, false},
                                           ListCase{4, 4, false}, ListCase{5, 3, true},
                                           ListCase{7, 3, true}));

TEST_F(HealthScoreControllerTest, SetListSwitchesBetweenAllFlagsAndTheShortListWithoutCalls) {
    repository->score = 40;
    repository->bodyFlags = flags(5);
    open();
    clock.advance(2 * kCallMs);
    const int before = notifications;

    controller().setList(true);
    EXPECT_EQ(data(),
              HealthScoreState({.score = 40, .userBodyFlags = flags(5), .totalBodyFlags = 5}));
    controller().setList(false);
    EXPECT_EQ(data(),
              HealthScoreState(
                  {.score = 40, .userBodyFlags = firstOf(flags(5), 3), .totalBodyFlags = 5}));
    // A replacement notifies even when it holds the same value.
    controller().setList(false);
    EXPECT_EQ(notifications, before + 3);
    // Time for any delayed fetch to reach the log, which must still hold just the two loading
    // calls.
    clock.advance(10 * kCallMs);
    EXPECT_EQ(repository->calls.size(), 2u);
}

TEST_F(HealthScoreControllerTest, EitherCallFailingIsTheErrorState) {
    repository->failScore = true;
    open();
    clock.advance(2 * kCallMs);
    ASSERT_TRUE(value().hasError());
    EXPECT_FALSE(value().hasValue());
    EXPECT_EQ(repository->calls, std::vector<std::string>{"score u1 at 0"}); // no flags asked
    // Nothing to switch: the failure comes back.
    EXPECT_THROW(controller().setList(true), Exception);
    EXPECT_TRUE(value().hasError());

    // Without a listener the failed controller goes, so the next open() loads anew: the score
    // succeeds at 300 ms and the flags fail at 400 ms.
    subscription.reset();
    repository->failScore = false;
    repository->failFlags = true;
    open();
    clock.advance(2 * kCallMs);
    EXPECT_TRUE(value().hasError());
}

TEST_F(HealthScoreControllerTest, SetListBeforeTheFirstAnswerChangesNothing) {
    open();
    // There is no list yet to switch, so the call must neither throw, as it does after a failure,
    // nor end the loading state.
    controller().setList(true);
    EXPECT_TRUE(value().isLoading());
    clock.advance(2 * kCallMs);
    EXPECT_TRUE(value().hasData());
}

TEST_F(HealthScoreControllerTest, ANewUserRecomputesFromFreshLists) {
    repository->bodyFlags = flags(6);
    open();
    clock.advance(2 * kCallMs);
    controller().setList(true);

    repository->score = 90;
    repository->bodyFlags = flags(2);
    // The clock stands at 200 ms here, so the second load asks for the score at 200 and the flags
    // at 300.
    setUser("u2");
    EXPECT_TRUE(value().isLoading());
    clock.advance(2 * kCallMs);
    EXPECT_EQ(data(),
              HealthScoreState({.score = 90, .userBodyFlags = flags(2), .totalBodyFlags = 2}));
    EXPECT_EQ(controller().originalUserBodyFlags(), flags(2));
    EXPECT_EQ(repository->calls.back(), "flags u2 at 300");

    // Other launch keys leave the state alone.
    kelu::ModuleKeysUpdate other;
    other.apiKey = QStringLiteral("another");
    other.userId = QStringLiteral("u2");
    container.notifier(kelu::moduleKeysManagerProvider.notifier()).updateModuleKeys(other);
    EXPECT_TRUE(value().hasData());
    // Two calls for each of the two users; the changed apiKey with the same userId added none.
    EXPECT_EQ(repository->calls.size(), 4u);
}

TEST_F(HealthScoreControllerTest, LeavingWhileACallIsInFlightDropsItsAnswer) {
    repository->bodyFlags = flags(5);
    open();
    // Leaves at 50 ms, halfway through the score call. The coroutine still runs on: the score
    // comes at 100 ms, the flags are asked for, and their answer at 200 ms must not bring the
    // controller back.
    clock.advance(kCallMs / 2);
    subscription.reset();
    EXPECT_FALSE(container.exists(healthScoreControllerProvider.cell()));
    clock.advance(4 * kCallMs); // the pending calls finish into nothing
    EXPECT_EQ(repository->calls.size(), 2u);
    EXPECT_FALSE(container.exists(healthScoreControllerProvider.cell()));

    open(); // a fresh start
    EXPECT_TRUE(value().isLoading());
    clock.advance(2 * kCallMs);
    EXPECT_EQ(data().totalBodyFlags(), 5);
}

// Colours are 0xAARRGGBB. The match is exact, so another case, an empty text or a trailing space
// falls to opaque black.
TEST(BodyFlagStatusColor, MatchesTheThreeStatusesExactlyAndOtherwiseIsBlack) {
    using kelu::health_score::bodyFlagStatusColor;
    EXPECT_EQ(bodyFlagStatusColor("RED").rgba(), 0xFFF05449u);
    EXPECT_EQ(bodyFlagStatusColor("GREEN").rgba(), 0xFF38BFA7u);
    EXPECT_EQ(bodyFlagStatusColor("YELLOW").rgba(), 0xFFF1E643u);
    for (const char* other : {"red", "Green", "", "BLUE", "RED "})
        EXPECT_EQ(bodyFlagStatusColor(other).rgba(), 0xFF000000u) << other;
}

TEST(UserBodyFlag, ReadsAndWritesItsThreeMembers) {
    const auto json =
        nlohmann::json::parse(R"({"body_segment_id":3,"status":"YELLOW","label":"Lower Back"})");
    const UserBodyFlag flag = UserBodyFlag::fromJson(json);
    EXPECT_EQ(flag, UserBodyFlag({.bodySegmentId = 3, .status = "YELLOW", .label = "Lower Back"}));
    // The text fixes the member order too: status before label is not the sorted order that plain
    // nlohmann::json would write.
    EXPECT_EQ(flag.toJson().dump(),
              R"({"body_segment_id":3,"status":"YELLOW","label":"Lower Back"})");
    EXPECT_EQ(UserBodyFlag::fromJson(flag.toJson()), flag);
    EXPECT_EQ(flag.copyWith({.status = std::string("RED")}).status(), "RED");
    EXPECT_EQ(flag.copyWith({.status = std::string("RED")}).label(), "Lower Back");
    for (const char* key : {"body_segment_id", "status", "label"}) {
        // Each key is tried on a fresh copy, so exactly one member is missing or null at a time.
        auto missing = json;
        missing.erase(key);
        EXPECT_THROW(UserBodyFlag::fromJson(missing), kelu::InvalidRecordError) << key;
        auto nulled = json;
        nulled[key] = nullptr;
        EXPECT_THROW(UserBodyFlag::fromJson(nulled), kelu::InvalidRecordError) << key;
    }
}
