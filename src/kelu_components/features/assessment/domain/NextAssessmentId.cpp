/*
 * Finds the following assessment by a linear search and offers it as a provider that follows the
 * catalogue list. Without a list, or while it has no data, the provider answers nothing.
 */
#include "kelu_components/features/assessment/domain/NextAssessmentId.h"

#include "kelu_components/features/assessments/domain/AssessmentsProvider.h"

namespace kelu::assessment {

using assessments_repository::AssessmentCategory;
using assessments_repository::AssessmentInfo;

std::optional<std::int64_t> nextAssessmentId(const std::vector<AssessmentCategory>& categories,
                                             std::int64_t assessmentId) {
    for (const AssessmentCategory& category : categories) {
        const std::vector<AssessmentInfo>& infos = category.assessmentInfos();
        for (std::size_t i = 0; i < infos.size(); ++i) {
            if (infos[i].assessmentId() != assessmentId)
                continue;
            // The first match settles the answer: with categories {4, 7} and {7, 9}, asking for 7
            // gives nothing, although 9 follows it in the second.
            if (i + 1 >= infos.size())
                return std::nullopt;
            return infos[i + 1].assessmentId();
        }
    }
    return std::nullopt;
}

const state::ProviderFamily<std::optional<std::int64_t>, std::int64_t> nextAssessmentIdProvider(
    "nextAssessmentIdProvider", [](state::Ref& ref, const std::int64_t& assessmentId) {
        // Tested before watch(), so that asking for the next id does not itself create the list.
        if (!ref.container().exists(assessment_catalogue::assessmentsProvider.cell()))
            return std::optional<std::int64_t>{};
        const auto& list = ref.watch(assessment_catalogue::assessmentsProvider.cell());
        if (!list.hasData())
            return std::optional<std::int64_t>{};
        return nextAssessmentId(*list.valueOrNull(), assessmentId);
    });

} // namespace kelu::assessment
