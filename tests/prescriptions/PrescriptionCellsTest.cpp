// Positions in the flattened list and the next / previous rules, as plain functions and as
// cells over the prescriptions list.
#include "kelu_components/features/prescription/provider/NextPrescriptionProvider.h"
#include "kelu_components/features/prescription/provider/PreviousPrescriptionProvider.h"
#include "kelu_components/features/prescriptions/provider/PrescriptionPositions.h"
#include "kelu_components/features/prescriptions/provider/PrescriptionsProvider.h"
#include "kelu_components/state/Container.h"

#include <gtest/gtest.h>
#include <ostream>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kelu::prescriptions;
using kelu::state::AsyncValue;
using kelu::state::Container;

namespace {

using Segments = std::vector<BodySegmentExercise>;
using Flat = std::vector<PrescribedExercise>;

// The name follows from the id, so tests can rebuild an expected exercise from its id alone and
// compare it as a whole.
PrescribedExercise exercise(std::int64_t id) {
    return PrescribedExercise({.id = id, .name = "Exercise " + std::to_string(id)});
}

// Segments with these exercise counts; exercise ids run 101, 102, ... in display order.
Segments segments(const std::vector<int>& counts) {
    Segments list;
    // Kept outside the loop so that ids run on across segments. Counts {2, 0, 3} give 101 and 102,
    // an empty segment, then 103 to 105, so flattened position p holds id 101 + p.
    std::int64_t id = 101;
    for (std::size_t s = 0; s < counts.size(); ++s) {
        std::vector<PrescribedExercise> exercises;
        for (int i = 0; i < counts[s]; ++i)
            exercises.push_back(exercise(id++));
        list.push_back(BodySegmentExercise({.bodySegmentId = static_cast<std::int64_t>(s + 1),
                                            .status = "RED",
                                            .label = "Segment " + std::to_string(s + 1),
                                            .prescribedExercises = exercises}));
    }
    return list;
}

// One layout of segments: how many exercises each holds, and the positions expected for them. An
// empty segment still has its own empty inner list, so both outer vectors have the same length.
struct PositionsCase {
    const char* name;
    std::vector<int> counts;
    std::vector<std::vector<std::int64_t>> positions;
};

// Cases print as their names in test logs.
void PrintTo(const PositionsCase& c, std::ostream* os) {
    *os << c.name;
}

class Positions : public ::testing::TestWithParam<PositionsCase> {};

TEST_P(Positions, OneCounterInDisplayOrderMatchesTheFlattenedList) {
    const Segments list = segments(GetParam().counts);
    const auto bySegment = PrescriptionPositions::bySegment(list);
    EXPECT_EQ(bySegment, GetParam().positions);
    // Each handed-out position names the same exercise in the flattened list.
    const Flat flat = PrescriptionPositions::flatten(list);
    // The lookup uses at(), which throws on a position outside the flat list, so a count that runs
    // too far fails the test instead of reading past the end.
    for (std::size_t s = 0; s < list.size(); ++s)
        for (std::size_t i = 0; i < bySegment[s].size(); ++i)
            EXPECT_EQ(flat.at(static_cast<std::size_t>(bySegment[s][i])),
                      list[s].prescribedExercises()[i]);
}

// TwoEmptyThree shows that an empty segment uses up no position: after 0 and 1 the third segment
// goes on with 2.
INSTANTIATE_TEST_SUITE_P(
    Segments, Positions,
    ::testing::Values(PositionsCase{"TwoEmptyThree", {2, 0, 3}, {{0, 1}, {}, {2, 3, 4}}},
                      PositionsCase{"TwoThree", {2, 3}, {{0, 1}, {2, 3, 4}}},
                      PositionsCase{"EmptyFirst", {0, 1, 1}, {{}, {0}, {1}}},
                      PositionsCase{"OnlyEmpty", {0, 0}, {{}, {}}}, PositionsCase{"None", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// One current position in a segment layout and the neighbours expected for it. An empty
// expectation means that both the index and the exercise on that side are absent.
struct NeighbourCase {
    const char* name;
    std::vector<int> counts;
    std::optional<std::int64_t> index;
    std::optional<std::int64_t> nextIndex;     // nextIndex; the exercise is flat[nextIndex]
    std::optional<std::int64_t> previousIndex; // likewise
};

// Cases print as their names in test logs.
void PrintTo(const NeighbourCase& c, std::ostream* os) {
    *os << c.name;
}

class Neighbours : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(Neighbours, NextWrapsToTheFirstPreviousStopsAtTheFirst) {
    const NeighbourCase& c = GetParam();
    const Flat flat = PrescriptionPositions::flatten(segments(c.counts));
    const NextPrescription next = nextPrescriptionOf(flat, c.index);
    EXPECT_EQ(next.nextIndex(), c.nextIndex);
    // Index and exercise go together: one is set exactly when the other is. A mismatch has to stop
    // the test here, or the dereference below could touch an empty optional.
    ASSERT_EQ(next.nextPrescribedExercise().has_value(), c.nextIndex.has_value());
    if (c.nextIndex) {
        EXPECT_EQ(*next.nextPrescribedExercise(), flat[static_cast<std::size_t>(*c.nextIndex)]);
    }

    const PreviousPrescription previous = previousPrescriptionOf(flat, c.index);
    EXPECT_EQ(previous.previousIndex(), c.previousIndex);
    ASSERT_EQ(previous.previousPrescribedExercise().has_value(), c.previousIndex.has_value());
    if (c.previousIndex) {
        EXPECT_EQ(*previous.previousPrescribedExercise(),
                  flat[static_cast<std::size_t>(*c.previousIndex)]);
    }
}

constexpr std::nullopt_t none = std::nullopt;

// With {2, 0, 3} the flat positions run from 0 to 4. The next of 4 is 0, but 0 has no previous, so
// a single exercise is its own next and has nothing before it. An index of 5 or -1, an absent
// index and an empty list give no neighbour on either side.
INSTANTIATE_TEST_SUITE_P(
    Rules, Neighbours,
    ::testing::Values(NeighbourCase{"First", {2, 0, 3}, 0, 1, none},
                      NeighbourCase{"AcrossTheEmptySegment", {2, 0, 3}, 1, 2, 0},
                      NeighbourCase{"Middle", {2, 0, 3}, 3, 4, 2},
                      NeighbourCase{"LastWrapsToTheFirst", {2, 0, 3}, 4, 0, 3},
                      NeighbourCase{"SingleIsItsOwnNext", {1}, 0, 0, none},
                      NeighbourCase{"NoIndex", {2, 0, 3}, none, none, none},
                      NeighbourCase{"IndexPastTheEnd", {2, 0, 3}, 5, none, none},
                      NeighbourCase{"NegativeIndex", {2, 0, 3}, -1, none, none},
                      NeighbourCase{"EmptyList", {0}, 0, none, none}),
    [](const auto& info) { return std::string(info.param.name); });

// The cells read the list cell; here it stands fixed, as data, loading or failed.
class NeighbourCells : public ::testing::Test {
protected:
    // Fixes the value of the list cell in this container, so the neighbour cells work from exactly
    // this list. Call it before next() or previous().
    void setList(AsyncValue<Segments> value) {
        container.overrideWithValue(prescriptionsProvider.cell(), std::move(value));
    }
    // The id stays 104 whatever the index is, because the neighbours follow from the index: at(4)
    // gives position 0 as its next although position 4 holds id 105.
    static PrescriptionPosition at(std::optional<std::int64_t> index) {
        return PrescriptionPosition({.prescribedExerciseId = 104, .index = index});
    }
    NextPrescription next(std::optional<std::int64_t> index) {
        return container.read(nextPrescriptionProvider(at(index)));
    }
    PreviousPrescription previous(std::optional<std::int64_t> index) {
        return container.read(previousPrescriptionProvider(at(index)));
    }
    Container container;
};

TEST_F(NeighbourCells, FollowTheListAsData) {
    setList(AsyncValue<Segments>::data(segments({2, 0, 3})));
    // Positions 0 to 4 hold ids 101 to 105, so position 3 has 105 after it at 4 and 103 before it
    // at 2.
    EXPECT_EQ(next(3), NextPrescription({.nextIndex = 4, .nextPrescribedExercise = exercise(105)}));
    EXPECT_EQ(previous(3), PreviousPrescription(
                               {.previousIndex = 2, .previousPrescribedExercise = exercise(103)}));
    EXPECT_EQ(next(4), NextPrescription({.nextIndex = 0, .nextPrescribedExercise = exercise(101)}));
    EXPECT_EQ(previous(0), PreviousPrescription{});
    EXPECT_EQ(next(std::nullopt), NextPrescription{});
    EXPECT_EQ(previous(std::nullopt), PreviousPrescription{});
}

// A reload and a failure can still carry the earlier list, yet both cells then answer with an
// empty result. Position 3 is used because it has neighbours on both sides once the list is plain
// data.
TEST_F(NeighbourCells, GiveNothingWithoutTheListAsData) {
    struct Case {
        const char* name;
        AsyncValue<Segments> list;
    };
    const Segments kept = segments({2, 0, 3});
    for (const Case& c :
         {Case{"loading", AsyncValue<Segments>::loading()},
          Case{"reloading", AsyncValue<Segments>::loading(kept)},
          Case{"failed", AsyncValue<Segments>::error(
                             std::make_exception_ptr(std::runtime_error("down")), kept)}}) {
        SCOPED_TRACE(c.name);
        // A new container for each case, so nothing read under the previous override carries over.
        Container fresh;
        fresh.overrideWithValue(prescriptionsProvider.cell(), c.list);
        const PrescriptionPosition third({.prescribedExerciseId = 104, .index = 3});
        EXPECT_EQ(fresh.read(nextPrescriptionProvider(third)), NextPrescription{});
        EXPECT_EQ(fresh.read(previousPrescriptionProvider(third)), PreviousPrescription{});
    }
}

// The position is the key of the neighbour cells. If an absent index were equal to index 0, a
// request without a position could be given the neighbours of the first exercise.
TEST(PrescriptionPositionKey, TellsAnAbsentIndexFromPositionZero) {
    const PrescriptionPosition withZero({.prescribedExerciseId = 7, .index = 0});
    const PrescriptionPosition without({.prescribedExerciseId = 7});
    EXPECT_NE(withZero, without);
    // Asks for more than a hash has to give, since unequal keys may share one: the absent index
    // must change the hash as well as the equality.
    EXPECT_NE(std::hash<PrescriptionPosition>{}(withZero),
              std::hash<PrescriptionPosition>{}(without));
}

} // namespace
