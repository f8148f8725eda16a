#pragma once

#include "kelu_components/features/assessment_series/domain/AssessmentSeriesState.h"
#include "kelu_components/state/GuardSource.h"
#include "kelu_components/state/NotifierProvider.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kelu::assessment_series {

// One series being answered: built from the catalogue list already in memory (never fetched
// here), stepped forward and back, and submitted as one request.
class AssessmentSeries : public state::Notifier<AssessmentSeriesState> {
public:
    // Throws AssessmentSeriesNotFound when the catalogue in memory has no entry with assessments
    // for the series.
    AssessmentSeriesState build() override;

    // Records the answer of the question on screen (nothing for a report without a value).
    void addAnswer(const std::optional<std::string>& value);
    // To the next question with its recorded answer; nothing on the last one.
    void setNextAssessment();
    // Discards the answer of the question on screen and goes back to the previous one with its
    // recorded answer; nothing on the first one.
    void setPreviousAssessment();
    // Sends every answer for the current user in one request. Success invalidates the catalogue
    // and counts one submitted assessment for the whole series; a failure keeps the answers.
    void submitAnswers();

private:
    // Ends with this object, so a reply that arrives after the page has gone is dropped.
    state::GuardSource m_life;
};

// One holder per series identifier, discarded with the page that watches it.
extern const state::NotifierProviderFamily<AssessmentSeries, std::int64_t> assessmentSeriesProvider;

} // namespace kelu::assessment_series
