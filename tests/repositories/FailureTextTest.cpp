/*
 * Throws and builds the failure types and checks the text each one gives. The domain failures are
 * thrown with an ApiClientError nested inside, and throwNested catches them again and returns both
 * texts in a Caught, so one table can check the name and the cause together. The errors that carry
 * a message are built directly, and their stored message is compared with what what() returns.
 */
#include "assessments_repository/GetAssessmentCategoriesFailure.h"
#include "assessments_repository/GetAssessmentFailure.h"
#include "assessments_repository/GetAssessmentsFailure.h"
#include "assessments_repository/SubmitAssessmentValue.h"
#include "kelu_api/ApiClientError.h"
#include "kelu_api/Exception.h"
#include "kelu_api/HttpTransportError.h"
#include "kelu_components/features/assessment_series/domain/AssessmentSeriesNotFound.h"
#include "prescriptions_repository/GetBodySegmentExercisesFailure.h"
#include "prescriptions_repository/GetPrescribedExerciseFailure.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>

namespace {

using namespace kelu;

// What a failure says when thrown with a service failure nested inside, and whether that cause
// is still there to be rethrown.
struct Caught {
    std::string text;
    // Stays empty when the caught failure has nothing nested in it, which then fails the
    // comparison with "status 500".
    std::string cause;
};

template<typename Failure>
Caught throwNested(Failure failure) {
    Caught caught;
    try {
        try {
            throw ApiClientError(QStringLiteral("status 500"));
        } catch (...) {
            // Has to run inside the handler, because it captures the exception being handled at
            // that moment. It throws a type derived from both Failure and std::nested_exception,
            // so the outer handler still matches on Failure.
            std::throw_with_nested(failure);
        }
    } catch (const Failure& e) {
        caught.text = e.what();
        try {
            std::rethrow_if_nested(e);
        } catch (const ApiClientError& cause) {
            caught.cause = cause.what();
        }
    }
    return caught;
}

TEST(FailureText, AFailureWithoutMessageSaysItsNameAndKeepsItsCause) {
    const struct {
        // Each row wraps its own instantiation of throwNested, since the failure types differ and
        // the table needs one common type.
        std::function<Caught()> thrown;
        std::string text;
    } rows[] = {
        {[] { return throwNested(assessments_repository::GetAssessmentCategoriesFailure()); },
         "GetAssessmentCategoriesFailure"},
        {[] { return throwNested(assessments_repository::GetAssessmentFailure()); },
         "GetAssessmentFailure"},
        {[] { return throwNested(assessments_repository::GetAssessmentsFailure()); },
         "GetAssessmentsFailure"},
        {[] { return throwNested(assessments_repository::SubmitAssessmentValue()); },
         "SubmitAssessmentValue"},
        {[] { return throwNested(prescriptions_repository::GetBodySegmentExercisesFailure()); },
         "GetBodySegmentExercisesFailure"},
        {[] { return throwNested(prescriptions_repository::GetPrescribedExerciseFailure()); },
         "GetPrescribedExerciseFailure"},
        {[] { return throwNested(assessment_series::AssessmentSeriesNotFound()); },
         "AssessmentSeriesNotFound"},
    };
    for (const auto& row : rows) {
        const Caught caught = row.thrown();
        EXPECT_EQ(caught.text, row.text);
        EXPECT_EQ(caught.cause, "status 500") << row.text;
    }
}

TEST(FailureText, AFailureWithAMessageSaysItAfterItsPrefix) {
    // The last letter takes two bytes in UTF-8, so a what() that wrote another encoding or dropped
    // non-ASCII text would not compare equal.
    const QString text = QStringLiteral("Error getWorkout \u00e9");
    const ApiClientError api(text);
    const HttpTransportError transport(text);
    const Exception general(text);
    EXPECT_EQ(api.cause(), text);
    EXPECT_EQ(QString::fromUtf8(api.what()), text);
    EXPECT_EQ(transport.message(), text);
    EXPECT_EQ(QString::fromUtf8(transport.what()), text);
    EXPECT_EQ(general.message(), text);
    // Of these three types Exception alone adds a prefix, and it does so in what() and toString()
    // while message() stays bare.
    EXPECT_EQ(QString::fromUtf8(general.what()), QStringLiteral("Exception: ") + text);
    EXPECT_EQ(general.toString(), QStringLiteral("Exception: ") + text);
}

} // namespace
