/*
 * Loads one prescribed exercise by its id, then looks up that exercise's video in the media cache
 * and joins both into an ExercisePreview. The two waits run one after the other because the lookup
 * needs the video address from the fetched exercise.
 */
#include "kelu_components/features/exercise_player/domain/ExercisePreviewProvider.h"

#include "kelu_components/platform/MediaCacheEntry.h"
#include "kelu_components/services/CachedFileProvider.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/services/PrescriptionsRepositoryProvider.h"
#include "prescriptions_repository/PrescriptionsRepository.h"

#include <QPointer>

namespace kelu {

namespace {

using Repository = prescriptions_repository::PrescriptionsRepository;

// The arguments are held by value so that they stay valid in the coroutine after the provider's
// callback has returned. The shared pointer keeps the repository alive; the QPointer does not keep
// the context alive.
QCoro::Task<ExercisePreview> loadPreview(state::Guard guard,
                                         std::shared_ptr<const Repository> repository,
                                         QPointer<ModuleContext> context, std::int64_t id) {
    auto fetch = guard.await(repository->getPrescribedExercise(id));
    const prescriptions::PrescribedExercise exercise = co_await fetch;
    // Current, so the module instance is still there.
    auto lookup = guard.await(
        kelu::cachedFile(context->mediaCache(), QString::fromStdString(exercise.exerciseVideo())));
    // An empty result still yields a preview.
    const std::optional<MediaCacheEntry> entry = co_await lookup;
    co_return ExercisePreview({.name = QString::fromStdString(exercise.name()),
                               .media = ExerciseMedia::fromPrescribed(exercise, entry)});
}

} // namespace

const state::FutureProviderFamily<ExercisePreview, std::int64_t> exercisePreviewProvider(
    "exercisePreviewProvider",
    [](state::Ref& ref, const std::int64_t& id) -> QCoro::Task<ExercisePreview> {
        return loadPreview(ref.guard(), ref.watchValue(prescriptionsRepositoryProvider.cell()),
                           ref.read(moduleContextProvider.cell()), id);
    });

} // namespace kelu
