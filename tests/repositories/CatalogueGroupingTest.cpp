/*
 * Checks, without a server, the two static steps that turn the service's lists into the catalogue:
 * marking the answered assessments, then grouping them under categories. Table cases build JSON
 * from short shapes, read it into models, pass it through both steps and compare a text rendering
 * of the whole result. That text leaves out descriptions and pictures, so a separate test compares
 * complete entries, and the last one settles which fields count for equality and hashing.
 */
#include "Fixtures.h"

#include "assessments_repository/AssessmentsRepository.h"
#include "kelu_api/models/JsonObjectReader.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace kelu::test::repo;
using kelu::assessments::Assessment;
using kelu::assessments::AssessmentsDimensions;
using kelu::assessments::UserAssessmentValue;
using kelu::assessments_repository::AssessmentCategory;
using kelu::assessments_repository::AssessmentInfo;
using kelu::assessments_repository::AssessmentsRepository;

namespace {

// One line per category: `#id "name" oN: entries`, an entry being
// `serie ID "name" oN done|open [assessment ids]` or `single ID "name" done|open`.
std::string describe(const std::vector<AssessmentCategory>& categories) {
    std::ostringstream out;
    for (const AssessmentCategory& category : categories) {
        out << '#' << category.id() << " \"" << category.name() << "\" o" << category.order()
            << ':';
        for (const AssessmentInfo& info : category.assessmentInfos()) {
            const char* mark = info.isComplete() ? "done" : "open";
            // Tests whether the id is present, not whether it is nonzero, so a series with id 0
            // still prints as a series. A series without assessments prints empty brackets, and a
            // category without entries ends right after its colon.
            if (info.serieId()) {
                out << " serie " << *info.serieId() << " \"" << info.name() << "\" o"
                    << info.order() << ' ' << mark << " [";
                for (const Assessment& a : info.assessments())
                    out << ' ' << a.id();
                out << " ]";
            } else if (info.assessmentId()) {
                out << " single " << *info.assessmentId() << ' ' << mark;
            }
        }
        out << '\n';
    }
    return out.str();
}

// The answered ids become user values, and the dimensions stay raw JSON until the test parses
// them. The expected text must match in full, including the newline after each category.
struct GroupingCase {
    const char* name;
    std::vector<AssessmentShape> assessments;
    std::vector<std::int64_t> answered;
    json dimensions;
    std::string expected;
};

// With no categories at all, one unnamed category with id 0 takes every assessment, including
// those without a picture or with a series. A category with series lists just those series, and
// assessments outside them are dropped. A category without series lists each assessment that has a
// picture, whatever category or series it names, so two such categories get the same entries.
std::vector<GroupingCase> groupingCases() {
    // Order numbers are carried along but not sorted by: in the second case the series have orders
    // 2, 1 and 0 and stay as sent. There series 10 is done because 6 is answered, though 4 is not;
    // 7 has no series and is missing; series 30 is empty and stays open. In the case with series
    // 0, assessment 1 has no series id and must not be taken for 0.
    return {
        {"NoCategoriesListsEveryAssessmentEvenWithoutAPicture",
         {{.id = 3, .thumbnail = "t3"}, {.id = 1}, {.id = 2, .seriesId = 8}},
         {1},
         dimensions(json::array(), json::array({serie(8)})),
         "#0 \"\" o0: single 3 open single 1 done single 2 open\n"},
        {"SeriesInTheServicesOrderWithTheirAssessmentsInListOrder",
         {{.id = 5, .seriesId = 20},
          {.id = 4, .seriesId = 10},
          {.id = 6, .seriesId = 10},
          {.id = 7}},
         {6},
         dimensions(json::array({category(
             1, "mobility", 9, json::array({serie(10, 2), serie(20, 1), serie(30, 0)}))})),
         "#1 \"mobility\" o9: serie 10 \"Series 10\" o2 done [ 4 6 ] serie 20 \"Series 20\" o1 "
         "open [ 5 ] serie 30 \"Series 30\" o0 open [ ]\n"},
        {"CategoriesWithoutSeriesListEveryAssessmentWithAPictureWhateverItsCategory",
         {{.id = 1, .thumbnail = "t1", .categoryId = 2},
          {.id = 2, .categoryId = 1},
          {.id = 3, .seriesId = 10, .thumbnail = "t3", .categoryId = 9}},
         {3},
         dimensions(json::array({category(1, "one", 0), category(2, "two", 0)})),
         "#1 \"one\" o0: single 1 open single 3 done\n"
         "#2 \"two\" o0: single 1 open single 3 done\n"},
        {"CategoriesKeepTheServicesOrderAndTheTopLevelSeriesAreNotUsed",
         {{.id = 1, .seriesId = 10, .thumbnail = "t1"}, {.id = 2, .seriesId = 50}},
         {},
         dimensions(
             json::array({category(7, "later", 2, json::array({serie(10)})), category(3, "", 1)}),
             json::array({serie(50)})),
         "#7 \"later\" o2: serie 10 \"Series 10\" o0 open [ 1 ]\n"
         "#3 \"\" o1: single 1 open\n"},
        {"AnAssessmentWithoutASeriesIsNotInTheSeriesWithIdZero",
         {{.id = 1, .thumbnail = "t1"}, {.id = 2, .seriesId = 0}},
         {1},
         dimensions(json::array({category(1, "c", 0, json::array({serie(0)}))})),
         "#1 \"c\" o0: serie 0 \"Series 0\" o0 open [ 2 ]\n"},
        {"ACategoryWithSeriesButNoAssessmentsAtAll",
         {},
         {},
         dimensions(
             json::array({category(1, "c", 0, json::array({serie(10)})), category(2, "d", 0)})),
         "#1 \"c\" o0: serie 10 \"Series 10\" o0 open [ ]\n#2 \"d\" o0:\n"},
    };
}

// Reads both lists from JSON and marks the answered assessments, so grouping gets its completion
// state from real marks and not from flags set by hand.
std::vector<Assessment> marked(const GroupingCase& c) {
    const auto all = kelu::JsonObjectReader::readList<Assessment>(assessments(c.assessments), "a");
    const auto values =
        kelu::JsonObjectReader::readList<UserAssessmentValue>(userValues(c.answered), "v");
    return AssessmentsRepository::markAnswered(all, values);
}

} // namespace

TEST(CatalogueGrouping, GroupsAsTheServiceOrdersIt) {
    for (const GroupingCase& c : groupingCases()) {
        SCOPED_TRACE(c.name);
        const auto grouped = AssessmentsRepository::groupCatalogue(
            marked(c), AssessmentsDimensions::fromJson(c.dimensions));
        EXPECT_EQ(describe(grouped), c.expected);
    }
}

TEST(CatalogueGrouping, EntriesCarryTheFieldsOfTheirSeriesOrAssessment) {
    // The dimensions and the expected text can stay empty, because marked() reads only the shapes
    // and the answered ids.
    const GroupingCase c{"", {{.id = 4, .seriesId = 10, .thumbnail = "t4"}}, {4}, {}, ""};
    const auto all = marked(c);
    const auto series = AssessmentsRepository::groupCatalogue(
        all, AssessmentsDimensions::fromJson(
                 dimensions(json::array({category(1, "c", 0, json::array({serie(10, 3)}))}))));
    // The same assessment, but with no categories, so it comes out as a single entry even though
    // it belongs to series 10.
    const auto singles = AssessmentsRepository::groupCatalogue(
        all, AssessmentsDimensions::fromJson(dimensions(json::array())));

    // Name, order, description and picture come from the series; the assessment's own picture t4
    // is not used. Only completion comes from the assessment.
    EXPECT_EQ(series[0].assessmentInfos()[0],
              AssessmentInfo({.id = 10,
                              .name = "Series 10",
                              .order = 3,
                              .description = "Series about 10",
                              .thumbnailUrl = "https://cdn.test/s10.png",
                              .isComplete = true,
                              .serieId = 10,
                              .assessmentId = std::nullopt}));
    // Needs its own check, since comparing two entries ignores the assessments inside them.
    EXPECT_EQ(series[0].assessmentInfos()[0].assessments(), all);
    // Here the fields come from the assessment itself. The order is 0, and the assessment id is
    // set in place of the series id.
    EXPECT_EQ(singles[0].assessmentInfos()[0], AssessmentInfo({.id = 4,
                                                               .name = "Assessment 4",
                                                               .order = 0,
                                                               .description = "About 4",
                                                               .thumbnailUrl = "t4",
                                                               .isComplete = true,
                                                               .serieId = std::nullopt,
                                                               .assessmentId = 4}));
    EXPECT_TRUE(singles[0].assessmentInfos()[0].assessments().empty());
}

TEST(CatalogueGrouping, EntryEqualityLeavesTheAssessmentsOut) {
    const AssessmentInfo entry({.id = 1, .serieId = 1});
    const Assessment a(Assessment::Fields{.id = 9});
    EXPECT_EQ(entry, entry.copyWith({.assessments = std::vector<Assessment>{a}}));
    // Entries that compare equal must also hash alike, or lookups in hashed containers would miss
    // them.
    EXPECT_EQ(
        std::hash<AssessmentInfo>{}(entry),
        std::hash<AssessmentInfo>{}(entry.copyWith({.assessments = std::vector<Assessment>{a}})));
    EXPECT_NE(entry, entry.copyWith({.isComplete = true}));
    // An empty optional passed here clears the series id, whereas a field not named in copyWith
    // keeps its value, as the equal copies above show.
    EXPECT_NE(entry, entry.copyWith({.serieId = std::optional<std::int64_t>{}}));
}
