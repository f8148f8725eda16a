/*
 * Watches the provider for the current identifier and shows its record wrapped in a QVariant,
 * which is invalid while the provider delivers null.
 */
#include "AssessmentPageModel.h"

#include "kelu_components/features/assessment/domain/GetAssessmentProvider.h"

namespace kelu::assessment {

void AssessmentPageModel::bind() {
    watch(getAssessmentProvider(assessmentId()), [this](const assessments::Assessment* data) {
        return show(
            AssessmentPageView({.assessment = data ? QVariant::fromValue(*data) : QVariant()}));
    });
}

} // namespace kelu::assessment
