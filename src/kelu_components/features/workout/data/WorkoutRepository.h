#pragma once

#include "kelu_components/features/workout/data/IWorkoutRepository.h"
#include "kelu_components/state/Provider.h"

#include <functional>
#include <memory>

namespace kelu {
class HttpClient;
}

namespace kelu::workout {

// The workout calls over the general HTTP client: GET, answered in the service envelope. Each
// call asks `clientSource` for the client at that moment, so it uses the address and key of the
// current launch. Every failure leaves as kelu::Exception carrying the text form of what went
// wrong ("Exception: Error getWorkout" when the service gave no message).
class WorkoutRepository final : public IWorkoutRepository {
public:
    using ClientSource = std::function<std::shared_ptr<const HttpClient>()>;

    static constexpr const char* kEquipmentPath = "/api/v1/exercises/equipment";
    static constexpr const char* kAttributesPath = "/api/v1/workout_templates/attributes";
    static constexpr const char* kTemplatesPath = "/api/v1/workout_templates/list";
    static constexpr const char* kFromAttributesPath =
        "/api/v1/workout_templates/generate_workout_from_attributes";

    explicit WorkoutRepository(ClientSource clientSource);
    // Every call goes through `client`.
    explicit WorkoutRepository(std::shared_ptr<const HttpClient> client);

    // "/api/v1/workout_templates/<id>/generate_workout"
    static QString generateWorkoutPath(std::int64_t templateId);

    // The calls keep their client alive until they finish, so the repository may go first.
    QCoro::Task<std::vector<Equipment>> fetchEquipment() override;
    QCoro::Task<TemplateAttributes> fetchTemplateAttributes() override;
    QCoro::Task<std::vector<WorkoutTemplate>>
    getPregeneratedWorkouts(QString userId, std::optional<QString> tags = std::nullopt) override;
    QCoro::Task<Workout> getWorkout(QString userId, std::int64_t templateId) override;
    QCoro::Task<Workout> getWorkoutFromAttributes(QueryParameters attributes) override;

private:
    ClientSource m_clientSource;
};

// The one repository of the module, on the container's current general HTTP client; made on
// first use and kept for the container's life.
extern const state::Provider<std::shared_ptr<IWorkoutRepository>> workoutRepositoryProvider;

} // namespace kelu::workout
