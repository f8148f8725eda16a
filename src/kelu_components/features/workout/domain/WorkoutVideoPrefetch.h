#pragma once

#include "kelu_components/features/workout/data/Workout.h"
#include "kelu_components/state/Provider.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>

namespace kelu {
class MediaCache;
}

namespace kelu::workout {

// Fills the media cache with the videos and spoken clips (name, form tips) of a workout in the
// background, so the session plays every exercise and its cues from local files even when the
// network drops later. One fetch per URL, at most two at a time; a URL already stored is not
// fetched again. Cancelling (or destroying the object) starts no further fetch; the ones under
// way finish into the cache.
class WorkoutVideoPrefetch {
public:
    static constexpr int kMaxConcurrent = 2;

    WorkoutVideoPrefetch(MediaCache& cache, QStringList urls);
    ~WorkoutVideoPrefetch();
    WorkoutVideoPrefetch(const WorkoutVideoPrefetch&) = delete;
    WorkoutVideoPrefetch& operator=(const WorkoutVideoPrefetch&) = delete;

    // Every distinct, non-empty exercise video URL of the workout, in the order of the blocks.
    static QStringList videoUrlsOf(const Workout& workout);
    // What the session plays, exercise by exercise in the order of the blocks: the video, then
    // the name clip and the form-tips clip; each distinct, non-empty URL once.
    static QStringList mediaUrlsOf(const Workout& workout);

    void start();
    void cancel();

    const QStringList& urls() const;
    // URLs whose fetch has ended (stored or failed).
    int finishedCount() const;
    bool isDone() const;

private:
    struct Shared;
    // Takes URLs off the queue until it is empty or cancelled; runs detached and frees itself.
    static QCoro::Task<> fetchQueued(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> m_shared;
};

// The prefetch of the loaded workout's media; started when the workout arrives, cancelled when
// nothing watches it any more. Null until then, or when the media cache cannot be used.
extern const state::Provider<std::shared_ptr<WorkoutVideoPrefetch>> workoutVideoPrefetchProvider;

} // namespace kelu::workout
