/*
 * Turns the watched prescriptions list into nested maps that QML can show, and opens one exercise
 * from it. Each item carries its position in the flattened list; the page hands that position back
 * through open, which puts it into the route.
 */
#include "PrescriptionsViewModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/prescription/routes/PrescriptionRoutes.h"
#include "kelu_components/features/prescriptions/provider/PrescriptionPositions.h"
#include "kelu_components/features/prescriptions/provider/PrescriptionsProvider.h"

#include <QVariantMap>

namespace kelu::prescriptions {

namespace {

QVariantList sectionsOf(const std::vector<BodySegmentExercise>& list) {
    QVariantList sections;
    // Holds one row per segment and one entry per exercise, so the two loops below can index it
    // with the same s and i without a range check.
    const auto positions = PrescriptionPositions::bySegment(list);
    for (std::size_t s = 0; s < list.size(); ++s) {
        QVariantList items;
        const auto& exercises = list[s].prescribedExercises();
        for (std::size_t i = 0; i < exercises.size(); ++i)
            items << QVariantMap{
                {QStringLiteral("prescribedExerciseId"),
                 QVariant::fromValue(static_cast<int>(exercises[i].id()))},
                {QStringLiteral("title"), QString::fromStdString(exercises[i].name())},
                {QStringLiteral("imageUrl"), QString::fromStdString(exercises[i].exerciseImage())},
                {QStringLiteral("index"), QVariant::fromValue(static_cast<int>(positions[s][i]))}};
        // A segment without exercises still gets its entry, with an empty items list.
        sections << QVariantMap{
            {QStringLiteral("label"), QString::fromStdString(list[s].label()).toUpper()},
            {QStringLiteral("items"), items}};
    }
    return sections;
}

} // namespace

void PrescriptionsViewModel::bind() {
    // A null pointer means there is no data, and the sections are then emptied rather than left as
    // they were.
    watch(prescriptionsProvider.cell(), [this](const std::vector<BodySegmentExercise>* data) {
        return assign(m_sections, data ? sectionsOf(*data) : QVariantList{});
    });
}

// Does nothing when this object has no module scope or the scope has no navigator.
void PrescriptionsViewModel::open(int prescribedExerciseId, int index) {
    ModuleScope* scope = ModuleScope::of(this);
    if (scope && scope->navigator())
        scope->navigator()->push(PrescriptionRoutes::prescriptionPage(prescribedExerciseId, index));
}

} // namespace kelu::prescriptions
