#pragma once

#include "assessments_repository/AssessmentCategory.h"
#include "kelu_api/ServiceRepository.h"
#include "kelu_api/models/assessments/Assessment.h"
#include "kelu_api/models/assessments/AssessmentsDimensions.h"
#include "kelu_api/models/assessments/UserAssessmentValue.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace kelu {
class KeluApi;
}

namespace kelu::assessments_repository {

// The screens' access to assessments: marks what the user has answered, groups the catalogue
// and turns service failures (ApiClientError) into a failure per operation, with the service
// failure nested inside. Transport failures (HttpTransportError) pass through unchanged.
// Holds the facade it was built with; a call keeps it alive until it finishes.
class AssessmentsRepository : public ServiceRepository {
public:
    using ServiceRepository::ServiceRepository;

    // Every assessment, in the service's order, with hasUserData set when the user has a
    // value for it. Fails with GetAssessmentsFailure.
    QCoro::Task<std::vector<assessments::Assessment>> getAssessments(QString userId) const;
    // One assessment (hasUserData false). Fails with GetAssessmentFailure, also when the
    // service has none with that id.
    QCoro::Task<assessments::Assessment> getAssessment(std::int64_t id) const;
    // The catalogue grouped into categories (groupCatalogue). Fails with
    // GetAssessmentCategoriesFailure whichever of its three calls failed.
    QCoro::Task<std::vector<AssessmentCategory>> getAssessmentCategories(QString userId) const;
    // Sends the answers (see AssessmentsResource::submitAssessmentValue). Fails with
    // SubmitAssessmentValue.
    QCoro::Task<> submitAssessmentValue(QString userId, nlohmann::json values) const;

    // `all` with hasUserData true exactly for the assessments some value refers to.
    static std::vector<assessments::Assessment>
    markAnswered(std::vector<assessments::Assessment> all,
                 const std::vector<assessments::UserAssessmentValue>& values);

    // The catalogue from the marked assessments and the service's dimensions; nothing is
    // sorted, everything keeps the service's order:
    // - no categories: one category (id 0, name "", order 0) of every assessment, singly;
    // - a category with series: one entry per series, holding the assessments whose series
    //   id is the series' id, complete when any of them has user data;
    // - a category without series: every assessment that has a thumbnail, singly, whatever
    //   its category id.
    // The dimensions' top-level list of series is not used.
    static std::vector<AssessmentCategory>
    groupCatalogue(const std::vector<assessments::Assessment>& marked,
                   const assessments::AssessmentsDimensions& dimensions);
};

} // namespace kelu::assessments_repository
