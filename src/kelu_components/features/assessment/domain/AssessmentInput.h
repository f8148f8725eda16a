#pragma once

#include "kelu_components/features/assessment/domain/AssessmentInputState.h"
#include "kelu_components/state/GuardSource.h"
#include "kelu_components/state/NotifierProvider.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace kelu::assessment {

// The answers of one assessment on its question screen, and their submission.
class AssessmentInput : public state::Notifier<AssessmentInputState> {
public:
    AssessmentInputState build() override;

    // Records what the control reported (nothing for a report without a value): a one-sided
    // assessment keeps one answer; a bilateral one replaces the left value until the side is
    // confirmed, then the right value.
    void addAnswer(const std::optional<std::string>& value);
    // The confirm button: submits a one-sided answer, takes the side step of a bilateral one
    // after its left value, and submits both sides after the right value.
    void confirmAnswer();
    // Sends `values` unchanged for the current user; follows the request through `status`.
    // Success invalidates the catalogue and counts a submitted assessment; a failure keeps the
    // answers, so the same values can be sent again.
    void submitAnswers(nlohmann::json values);

private:
    // Ends with this object, so a reply that arrives after the screen has gone is dropped.
    state::GuardSource m_life;
};

// One holder per assessment value, discarded with the screen that watches it.
extern const state::NotifierProviderFamily<AssessmentInput, assessments::Assessment>
    assessmentInputProvider;

} // namespace kelu::assessment
