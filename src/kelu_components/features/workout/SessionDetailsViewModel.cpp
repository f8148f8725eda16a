#include "SessionDetailsViewModel.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/common_widgets/navigation/Navigator.h"
#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/features/workout/domain/TotalWorkoutExercisesCount.h"
#include "kelu_components/features/workout/domain/WorkoutVideoPrefetch.h"
#include "kelu_components/features/workout/routes/WorkoutRoutes.h"
#include "kelu_components/persistence/UsageDataManager.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/utils/ListText.h"
#include "kelu_components/utils/StringExtensions.h"

namespace kelu::workout {

namespace {
QString q(const std::string& text) {
    return QString::fromStdString(text);
}
} // namespace

SessionDetailsViewModel::SessionDetailsViewModel(QObject* parent)
    : ViewModel(parent) {}

SessionDetailsViewModel::~SessionDetailsViewModel() {
    unbind();
}

void SessionDetailsViewModel::bind() {
    state::Container& c = *container();
    m_count = c.listenAny(totalWorkoutExercisesCountProvider.cell(), [this] {
        m_exerciseCount = container()->read(totalWorkoutExercisesCountProvider.cell());
        emit changed();
    });
    m_prefetch = c.listenAny(workoutVideoPrefetchProvider.cell(), [] {});
    watch(buildrSessionLoadingControllerProvider.cell(), [this](const Workout* workout) {
        m_workout = workout ? std::optional(*workout) : std::nullopt;
        m_exerciseCount = container()->read(totalWorkoutExercisesCountProvider.cell());
        m_rows.setRows(workout
                           ? SessionDetailsRow::of(workout->workoutTemplateBody().workoutBlocks())
                           : std::vector<SessionDetailsRow>{});
    });
}

QString SessionDetailsViewModel::areaOfBody() const {
    return m_workout ? q(m_workout->workoutTemplateBody().workoutAreaOfBody()).toUpper()
                     : QString();
}

QString SessionDetailsViewModel::name() const {
    return m_workout ? toTitleCase(q(m_workout->workoutTemplateBody().workoutName())) : QString();
}

QString SessionDetailsViewModel::durationText() const {
    return m_workout
               ? QString::number(m_workout->workoutTemplateBody().workoutDuration()) + " minutes"
               : QString();
}

QString SessionDetailsViewModel::exercisesText() const {
    return m_workout ? QString::number(m_exerciseCount) + " exercises" : QString();
}

QString SessionDetailsViewModel::modality() const {
    return m_workout ? q(m_workout->workoutTemplateBody().workoutModality()) : QString();
}

QString SessionDetailsViewModel::equipmentText() const {
    if (!m_workout)
        return {};
    QStringList labels;
    for (const std::string& label : m_workout->workoutTemplateBody().requiredEquipmentLabels())
        labels << q(label);
    return addBreakLinesToList(labels);
}

QString SessionDetailsViewModel::description() const {
    return m_workout ? q(m_workout->workoutTemplateBody().workoutDescription()) : QString();
}

void SessionDetailsViewModel::getStarted() {
    if (!container() || !m_workout)
        return;
    container()->notifier(usageDataManagerProvider.notifier()).incrementWorkoutsStarted();
    if (ModuleScope* scope = ModuleScope::of(this); scope && scope->navigator())
        scope->navigator()->push(WorkoutRoutes::sessionExercisesPage());
}

} // namespace kelu::workout
