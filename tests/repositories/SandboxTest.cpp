/*
 * Runs the repositories and the relief resource against a sandbox server with sample content
 * instead of canned answers. The fixture starts the server, builds one facade for the address it
 * returns and hands that facade to short-lived repositories. One test compares the catalogue as
 * text before and after a submission; the other reads segments, an exercise and relief pages. The
 * expected ids belong to the sample content, so changing that content can break these tests.
 */
#include "RunTask.h"

#include "assessments_repository/AssessmentsRepository.h"
#include "kelu_api/KeluApi.h"
#include "kelu_api/resources/ReliefResource.h"
#include "kelu_sandbox/SandboxServer.h"
#include "prescriptions_repository/PrescriptionsRepository.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>

#include <sstream>

using namespace kelu;
using kelu::test::run;

namespace {

// The repositories against the sample service the demo runs on, so that its content and the
// records agree.
class SandboxTest : public ::testing::Test {
protected:
    SandboxTest() {
        // The server has to be started first, since start() returns the address the facade needs.
        // The key must be one the sandbox was constructed with.
        const QString base = QString::fromStdString(sandbox.start());
        api = std::make_shared<KeluApi>(base, QStringLiteral("sandbox-key"), network);
    }
    // The body of a destructor runs before members are destroyed, so the server stops while the
    // facade and network manager still exist.
    ~SandboxTest() override { sandbox.stop(); }

    // Writes one line per category so that tests can search for fragments. A series starts with s
    // and a single assessment with a, a plus marks completion, and members follow in brackets: a
    // complete series 1 reads s1+[101,102,103].
    std::string catalogue() {
        const auto outcome =
            run(assessments_repository::AssessmentsRepository(api).getAssessmentCategories("u-9"));
        // This text contains none of the searched fragments, so a failed call fails the checks and
        // is printed with them.
        if (!outcome.value)
            return "failed";
        std::ostringstream out;
        for (const auto& category : *outcome.value) {
            out << category.name() << ':';
            for (const auto& info : category.assessmentInfos()) {
                out << ' ' << (info.serieId() ? "s" : "a") << info.id()
                    << (info.isComplete() ? "+" : "");
                // The first member opens the bracket and later ones add a comma. This relies on no
                // later member comparing equal to the first.
                for (const auto& a : info.assessments())
                    out << (a == info.assessments().front() ? "[" : ",") << a.id();
                if (!info.assessments().empty())
                    out << ']';
            }
            out << '\n';
        }
        return out.str();
    }

    sandbox::SandboxServer sandbox{{"sandbox-key"}};
    QNetworkAccessManager network;
    std::shared_ptr<KeluApi> api;
};

} // namespace

TEST_F(SandboxTest, CatalogueShowsAnAnsweredSeriesAsComplete) {
    const std::string before = catalogue();
    // The bracket directly after s1 also proves that the series is not complete yet, as a plus
    // would stand between them.
    EXPECT_NE(before.find("s1[101,102,103]"), std::string::npos) << before;
    EXPECT_NE(before.find("s2[201,202]"), std::string::npos) << before;
    EXPECT_NE(before.find("a301 a302 a303"), std::string::npos) << before;

    // A single answer, for 101, is enough to mark the series of three as complete, while s2 must
    // stay unmarked.
    const auto submitted =
        run(assessments_repository::AssessmentsRepository(api).submitAssessmentValue(
            "u-9", {{"101", "full"}}));
    ASSERT_TRUE(submitted.value);
    const std::string after = catalogue();
    EXPECT_NE(after.find("s1+[101,102,103]"), std::string::npos) << after;
    EXPECT_NE(after.find("s2[201,202]"), std::string::npos) << after;
}

TEST_F(SandboxTest, PrescriptionsAndReliefDecode) {
    const prescriptions_repository::PrescriptionsRepository prescriptions(api);
    const auto segments = run(prescriptions.getBodySegmentExercises("u-9"));
    ASSERT_TRUE(segments.value);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(segments.value->empty());
    for (const auto& segment : *segments.value)
        EXPECT_FALSE(segment.prescribedExercises().empty()) << segment.label();
    const auto exercise = run(prescriptions.getPrescribedExercise(3));
    ASSERT_TRUE(exercise.value);
    EXPECT_EQ(exercise.value->id(), 3);

    // Relief 1 moves from node 0 to node 11 with page 301, while relief 3 ends at once and so
    // returns no node id.
    const auto first = run(api->reliefResource().nextPage({}, 0, 1));
    ASSERT_TRUE(first.value);
    EXPECT_EQ(first.value->nodeId(), 11);
    // The page is optional, so it has to be confirmed before it is dereferenced.
    ASSERT_TRUE(first.value->page());
    EXPECT_EQ(first.value->page()->id(), 301);
    const auto ended = run(api->reliefResource().nextPage({}, 0, 3));
    ASSERT_TRUE(ended.value);
    EXPECT_FALSE(ended.value->nodeId());
}
