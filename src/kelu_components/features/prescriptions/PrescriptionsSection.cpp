/*
 * Builds the rows of the list page from the service's segments, pairing each exercise with its
 * place in the flattened list. That place is what later opens the prescription and finds its
 * neighbours.
 */
#include "PrescriptionsSection.h"

#include "kelu_components/features/prescriptions/provider/PrescriptionPositions.h"

namespace kelu::prescriptions {

std::vector<PrescriptionsSection>
PrescriptionsSection::of(const std::vector<BodySegmentExercise>& list) {
    std::vector<PrescriptionsSection> sections;
    sections.reserve(list.size());
    // Indexed as [segment][exercise], in step with the loops below. Segments of 2, 0 and 3
    // exercises get 0 and 1, nothing, then 2 to 4.
    const auto positions = PrescriptionPositions::bySegment(list);
    for (std::size_t s = 0; s < list.size(); ++s) {
        std::vector<PrescriptionsListItem> items;
        const auto& exercises = list[s].prescribedExercises();
        items.reserve(exercises.size());
        for (std::size_t i = 0; i < exercises.size(); ++i)
            items.emplace_back(PrescriptionsListItem::Fields{
                .prescribedExerciseId = exercises[i].id(),
                .title = QString::fromStdString(exercises[i].name()),
                .imageUrl = QString::fromStdString(exercises[i].exerciseImage()),
                .position = static_cast<int>(positions[s][i])});
        // A segment without exercises still becomes a section, with an empty item list.
        sections.emplace_back(
            Fields{.label = QString::fromStdString(list[s].label()).toUpper(), .items = items});
    }
    return sections;
}

} // namespace kelu::prescriptions
