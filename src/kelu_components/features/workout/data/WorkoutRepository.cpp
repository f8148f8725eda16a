/*
 * Turns each workout call into one request and converts the enveloped result into records. A
 * public method picks the path, the query and a converter, then hands them with a freshly obtained
 * client to one shared coroutine. The provider at the end builds the repository so that its client
 * is looked up again on each call.
 */
#include "kelu_components/features/workout/data/WorkoutRepository.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_components/services/ApiClient.h"
#include "kelu_components/services/http/HttpClient.h"

namespace kelu::workout {

namespace {

// Each instance is a plain function, so its address can serve as the converter given to fetch().
template<class Record>
std::vector<Record> listFromResult(const JsonElement& result) {
    return JsonElementReader::readList<Record>(result, "result");
}

template<class Record>
Record recordFromResult(const JsonElement& result) {
    return JsonElementReader::readRecord<Record>(result, "result");
}

// The client is taken by value before the first suspension, so a call outlives its repository.
template<class Convert>
auto fetch(std::shared_ptr<const HttpClient> client, QString operation, QString path,
           QueryParameters query, Convert convert) -> QCoro::Task<ConvertedResult<Convert>> {
    co_return co_await client->getEnveloped(std::move(operation), std::move(path), std::move(query),
                                            convert);
}

} // namespace

WorkoutRepository::WorkoutRepository(ClientSource clientSource)
    : m_clientSource(std::move(clientSource)) {}

// The closure shares ownership, so the client lives at least as long as this repository and each
// call gets the same one.
WorkoutRepository::WorkoutRepository(std::shared_ptr<const HttpClient> client)
    : m_clientSource([client = std::move(client)] { return client; }) {}

QString WorkoutRepository::generateWorkoutPath(std::int64_t templateId) {
    return QStringLiteral("/api/v1/workout_templates/%1/generate_workout").arg(templateId);
}

QCoro::Task<std::vector<Equipment>> WorkoutRepository::fetchEquipment() {
    // The pointer's type also fixes the task's result: ConvertedResult of this converter is the
    // equipment list.
    auto convert = &listFromResult<Equipment>;
    // This method is not a coroutine itself. The client source runs here, at the moment of the
    // call, and the returned task uses nothing of the repository afterwards.
    return fetch(m_clientSource(), QStringLiteral("fetchEquipment"),
                 QString::fromLatin1(kEquipmentPath), {}, convert);
}

QCoro::Task<TemplateAttributes> WorkoutRepository::fetchTemplateAttributes() {
    auto convert = &recordFromResult<TemplateAttributes>;
    return fetch(m_clientSource(), QStringLiteral("fetchTemplateAttributes"),
                 QString::fromLatin1(kAttributesPath), {}, convert);
}

QCoro::Task<std::vector<WorkoutTemplate>>
WorkoutRepository::getPregeneratedWorkouts(QString userId, std::optional<QString> tags) {
    QueryParameters query{{QStringLiteral("user_id"), std::move(userId)}};
    // Without tags the key is left out of the query altogether; a given but empty text still adds
    // it.
    if (tags)
        query.append({QStringLiteral("tags"), std::move(*tags)});
    auto convert = &listFromResult<WorkoutTemplate>;
    return fetch(m_clientSource(), QStringLiteral("getPregeneratedWorkouts"),
                 QString::fromLatin1(kTemplatesPath), std::move(query), convert);
}

QCoro::Task<Workout> WorkoutRepository::getWorkout(QString userId, std::int64_t templateId) {
    // The user goes into the query while the template id becomes part of the path, so 42 asks for
    // "/api/v1/workout_templates/42/generate_workout".
    QueryParameters query{{QStringLiteral("user_id"), std::move(userId)}};
    auto convert = &recordFromResult<Workout>;
    return fetch(m_clientSource(), QStringLiteral("getWorkout"), generateWorkoutPath(templateId),
                 std::move(query), convert);
}

QCoro::Task<Workout> WorkoutRepository::getWorkoutFromAttributes(QueryParameters attributes) {
    auto convert = &recordFromResult<Workout>;
    return fetch(m_clientSource(), QStringLiteral("getWorkoutFromAttributes"),
                 QString::fromLatin1(kFromAttributesPath), std::move(attributes), convert);
}

const state::Provider<std::shared_ptr<IWorkoutRepository>> workoutRepositoryProvider(
    "workoutRepositoryProvider",
    [](state::Ref& ref) -> std::shared_ptr<IWorkoutRepository> {
        state::Container& container = ref.container();
        // The closure reads the client provider on each call, so a changed client is picked up
        // without making a new repository. It holds the container by reference, so no call may be
        // started once the container is gone.
        return std::make_shared<WorkoutRepository>(
            [&container]() -> std::shared_ptr<const HttpClient> {
                return container.read(httpClientProvider.cell());
            });
    },
    state::Lifetime::KeepAlive);

} // namespace kelu::workout
