#pragma once

#include "kelu_api/QueryParameters.h"
#include "kelu_components/features/workout/data/Equipment.h"
#include "kelu_components/features/workout/data/TemplateAttributes.h"
#include "kelu_components/features/workout/data/Workout.h"
#include "kelu_components/features/workout/data/WorkoutTemplate.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kelu::workout {

// The workout calls of the service. Every failure leaves as kelu::Exception; calls may overlap.
class IWorkoutRepository {
public:
    virtual ~IWorkoutRepository() = default;

    virtual QCoro::Task<std::vector<Equipment>> fetchEquipment() = 0;
    virtual QCoro::Task<TemplateAttributes> fetchTemplateAttributes() = 0;
    // The pre-made templates for the user; `tags` narrows the list when given.
    virtual QCoro::Task<std::vector<WorkoutTemplate>>
    getPregeneratedWorkouts(QString userId, std::optional<QString> tags = std::nullopt) = 0;
    // A workout generated from the template `templateId`.
    virtual QCoro::Task<Workout> getWorkout(QString userId, std::int64_t templateId) = 0;
    // A workout generated from the builder's answers; the entries are sent as they stand, in
    // their order.
    virtual QCoro::Task<Workout> getWorkoutFromAttributes(QueryParameters attributes) = 0;
};

} // namespace kelu::workout
