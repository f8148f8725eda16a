/*
 * Feeds the pre-made sessions page from the controller's state. bind() keeps a copy of it, and the
 * layout and the lists are built from that copy at each read. A tap stores the chosen template's
 * id in the container and then pushes the loading page.
 */
#include "SessionsViewModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/workout/domain/SelectedWorkoutId.h"
#include "kelu_components/features/workout/domain/WorkoutPregeneratedController.h"
#include "kelu_components/features/workout/routes/WorkoutRoutes.h"
#include "kelu_components/services/ModuleContext.h"

#include <QVariantMap>

namespace kelu::workout {

namespace {

// The keys are what QML reads by name, so renaming one here means changing it there too. A
// duration of 20 becomes "20 min".
QVariantList listOf(const std::vector<WorkoutTemplate>& templates) {
    QVariantList out;
    for (const WorkoutTemplate& each : templates)
        out << QVariantMap{
            {QStringLiteral("id"), QVariant::fromValue(each.id())},
            {QStringLiteral("name"), QString::fromStdString(each.name())},
            {QStringLiteral("imageUrl"), QString::fromStdString(each.linkToImage())},
            {QStringLiteral("durationText"), QString::number(each.duration()) + " min"},
            {QStringLiteral("description"), QString::fromStdString(each.description())}};
    return out;
}

} // namespace

SessionsViewModel::SessionsViewModel(QObject* parent)
    : ViewModel(parent) {}

SessionsViewModel::~SessionsViewModel() {
    // The watch callback writes m_state, so it has to end before the members are destroyed.
    unbind();
}

void SessionsViewModel::bind() {
    watch(workoutPregeneratedControllerProvider.cell(),
          [this](const WorkoutPregeneratedState* state) {
              // A null state is stored as nullopt, which the getters treat as having no data.
              return assign(m_state, state ? std::optional(*state) : std::nullopt);
          });
}

SessionsViewModel::Layout SessionsViewModel::layoutOf(const WorkoutPregeneratedState& state) {
    if (state.recommendedWorkouts().empty() && state.categoriesWithWorkouts().empty() &&
        state.workouts().empty())
        return Layout::Empty;
    // The flat list wins: with 3 workouts and 2 categories the page is a grid, and the categories
    // do not affect the layout.
    if (!state.workouts().empty())
        return Layout::Grid;
    return Layout::RecommendedAndCategories;
}

SessionsViewModel::Layout SessionsViewModel::layout() const {
    // Empty covers both a missing state and one whose lists are all empty; the layout alone cannot
    // tell them apart.
    return m_state ? layoutOf(*m_state) : Layout::Empty;
}

QVariantList SessionsViewModel::workouts() const {
    return m_state ? listOf(m_state->workouts()) : QVariantList{};
}

QVariantList SessionsViewModel::recommendedWorkouts() const {
    return m_state ? listOf(m_state->recommendedWorkouts()) : QVariantList{};
}

QVariantList SessionsViewModel::categories() const {
    QVariantList out;
    if (!m_state)
        return out;
    for (const WorkoutCategory& category : m_state->categoriesWithWorkouts())
        out << QVariantMap{{QStringLiteral("name"), QString::fromStdString(category.name())},
                           {QStringLiteral("workouts"), listOf(category.workoutTemplates())}};
    return out;
}

void SessionsViewModel::openTemplate(qint64 templateId) {
    if (!container())
        return;
    // The choice is stored before the push, so the loading page finds it already set. It stays
    // stored even if no navigator is found.
    container()->notifier(selectedWorkoutIdProvider.notifier()).set(templateId);
    if (ModuleScope* scope = ModuleScope::of(this); scope && scope->navigator())
        scope->navigator()->push(WorkoutRoutes::sessionLoadingPage());
}

} // namespace kelu::workout
