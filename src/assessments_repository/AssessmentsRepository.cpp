/*
 * Turns the service's assessment records into what the screens list, and turns service failures
 * into one failure type for each operation. Both list calls go through fetchMarked, which loads
 * the assessments and then the user's values and lets markAnswered join the two. The catalogue
 * call then loads the dimensions and hands everything to groupCatalogue. The joining and grouping
 * steps work only on their arguments, while the coroutines hold their own share of the facade
 * across each wait.
 */
#include "assessments_repository/AssessmentsRepository.h"

#include "assessments_repository/GetAssessmentCategoriesFailure.h"
#include "assessments_repository/GetAssessmentFailure.h"
#include "assessments_repository/GetAssessmentsFailure.h"
#include "assessments_repository/SubmitAssessmentValue.h"
#include "kelu_api/ApiClientError.h"
#include "kelu_api/KeluApi.h"
#include "kelu_api/resources/AssessmentsResource.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace kelu::assessments_repository {

using assessments::Assessment;
using assessments::AssessmentsDimensions;
using assessments::UserAssessmentValue;

namespace {

// Runs on a facade the coroutine owns, so a repository rebuilt meanwhile does not matter.
QCoro::Task<std::vector<Assessment>> fetchMarked(std::shared_ptr<const KeluApi> api,
                                                 QString userId) {
    const AssessmentsResource& resource = api->assessmentsResource();
    std::vector<Assessment> all = co_await resource.getAssessments();
    // Asked for only once the assessments have arrived, so a failure of the first request means
    // this one is never sent. An ApiClientError from either leaves through the caller's catch.
    const std::vector<UserAssessmentValue> values =
        co_await resource.getUserAssessmentsValues(userId);
    co_return AssessmentsRepository::markAnswered(std::move(all), values);
}

} // namespace

// The service failure surfaces at the co_await inside the try, and GetAssessmentsFailure is thrown
// with the ApiClientError nested in it, so the cause stays reachable. Other exception types pass
// through unchanged.
QCoro::Task<std::vector<Assessment>> AssessmentsRepository::getAssessments(QString userId) const {
    const std::shared_ptr<const KeluApi> api = m_api;
    try {
        co_return co_await fetchMarked(api, userId);
    } catch (const ApiClientError&) {
        std::throw_with_nested(GetAssessmentsFailure());
    }
}

// No user is involved, so the result does not go through markAnswered, unlike the lists.
QCoro::Task<Assessment> AssessmentsRepository::getAssessment(std::int64_t id) const {
    return oneOrFail<GetAssessmentFailure>(m_api, m_api->assessmentsResource().getAssessment(id));
}

QCoro::Task<std::vector<AssessmentCategory>>
AssessmentsRepository::getAssessmentCategories(QString userId) const {
    // Taken before the first wait: after it the coroutine reads only this local and its own
    // parameters, not the repository.
    const std::shared_ptr<const KeluApi> api = m_api;
    try {
        const std::vector<Assessment> marked = co_await fetchMarked(api, userId);
        // The third request in a row. If it fails, the marked list is dropped and the caller gets
        // the failure, not a partial catalogue.
        const AssessmentsDimensions dimensions =
            co_await api->assessmentsResource().getAssessmenstDimensions();
        co_return groupCatalogue(marked, dimensions);
    } catch (const ApiClientError&) {
        std::throw_with_nested(GetAssessmentCategoriesFailure());
    }
}

QCoro::Task<> AssessmentsRepository::submitAssessmentValue(QString userId,
                                                           nlohmann::json values) const {
    const std::shared_ptr<const KeluApi> api = m_api;
    try {
        co_await api->assessmentsResource().submitAssessmentValue(std::move(values), userId);
    } catch (const ApiClientError&) {
        std::throw_with_nested(SubmitAssessmentValue());
    }
}

std::vector<Assessment>
AssessmentsRepository::markAnswered(std::vector<Assessment> all,
                                    const std::vector<UserAssessmentValue>& values) {
    // A set, so repeated values for one assessment count once. With assessments 1, 2, 3 and values
    // for 2, 2 and 9, only 2 is marked and 9 has no effect.
    std::unordered_set<std::int64_t> answered;
    for (const UserAssessmentValue& value : values)
        answered.insert(value.assessmentId());
    for (Assessment& assessment : all)
        assessment = assessment.copyWith({.hasUserData = answered.contains(assessment.id())});
    return all;
}

std::vector<AssessmentCategory>
AssessmentsRepository::groupCatalogue(const std::vector<Assessment>& marked,
                                      const AssessmentsDimensions& dimensions) {
    const auto& categories = dimensions.assessmentCategories();
    // Without categories the whole list still shows, as one unnamed category with id 0. That
    // category is returned even when there are no assessments.
    if (categories.empty()) {
        std::vector<AssessmentInfo> entries;
        entries.reserve(marked.size());
        for (const Assessment& assessment : marked)
            entries.push_back(AssessmentInfo::single(assessment));
        return {AssessmentCategory(
            {.id = 0, .name = {}, .order = 0, .assessmentInfos = std::move(entries)})};
    }

    std::vector<AssessmentCategory> grouped;
    grouped.reserve(categories.size());
    for (const assessments::AssessmentCategory& category : categories) {
        std::vector<AssessmentInfo> entries;
        if (!category.assessmentSeries().empty()) {
            for (const assessments::AssessmentSerie& serie : category.assessmentSeries()) {
                std::vector<Assessment> inSerie;
                for (const Assessment& assessment : marked)
                    if (assessment.assessmentSeriesId() == serie.id())
                        inSerie.push_back(assessment);
                // One answered assessment is enough: a series of three with one answered is
                // complete, an empty series is not. Computed before inSerie is moved into the
                // entry.
                const bool complete =
                    std::any_of(inSerie.begin(), inSerie.end(),
                                [](const Assessment& a) { return a.hasUserData(); });
                entries.push_back(AssessmentInfo({
                    .id = serie.id(),
                    .name = serie.name(),
                    .order = serie.order(),
                    .description = serie.description(),
                    .thumbnailUrl = serie.thumbnailUrl(),
                    .isComplete = complete,
                    .serieId = serie.id(),
                    .assessmentId = std::nullopt,
                    .assessments = std::move(inSerie),
                }));
            }
        } else {
            // Every assessment with a picture, not only those of this category.
            for (const Assessment& assessment : marked)
                if (!assessment.assessmentThumbnail().empty())
                    entries.push_back(AssessmentInfo::single(assessment));
        }
        grouped.push_back(AssessmentCategory({.id = category.id(),
                                              .name = category.name(),
                                              .order = category.order(),
                                              .assessmentInfos = std::move(entries)}));
    }
    // Categories and series stay in the sequence the service sent; `order` is copied along but
    // nothing is sorted by it here.
    return grouped;
}

} // namespace kelu::assessments_repository
