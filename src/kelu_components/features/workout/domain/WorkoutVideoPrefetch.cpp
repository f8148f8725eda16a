/*
 * Collects the media URLs of a workout without repeats and fetches them into the media cache
 * through a few coroutines that draw from one queue. The queue, the count and the flags sit in a
 * Shared block owned jointly by the object and its coroutines, so a coroutine waiting on a fetch
 * can outlive the object. The provider at the end ties this to the loaded workout and cancels on
 * disposal.
 */
#include "kelu_components/features/workout/domain/WorkoutVideoPrefetch.h"

#include "kelu_components/features/workout/domain/BuildrSessionLoadingController.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/services/ModuleContext.h"

#include <QSet>
#include <QUrl>

#include <deque>

namespace kelu::workout {

// Nothing here is locked, so start(), cancel() and the resumed coroutines must run on one thread.
// The cache is a plain pointer and must outlive the fetches still under way, even after the
// prefetch object is gone.
struct WorkoutVideoPrefetch::Shared {
    MediaCache* cache = nullptr;
    QStringList urls;
    std::deque<QString> queue;
    int finished = 0;
    bool cancelled = false;
    bool started = false;
};

// The pointer is taken by value so that the coroutine frame holds its own reference to Shared
// across each co_await.
QCoro::Task<> WorkoutVideoPrefetch::fetchQueued(std::shared_ptr<Shared> shared) {
    while (!shared->cancelled && !shared->queue.empty()) {
        const QUrl url(shared->queue.front());
        // Popped before the co_await, since another worker may run during the wait and would take
        // the same URL again.
        shared->queue.pop_front();
        try {
            co_await shared->cache->fetch(url);
        } catch (...) {
            // What cannot be fetched now plays from the network later, as before.
        }
        // Failed fetches count too, so one bad URL does not keep isDone() false. URLs left in the
        // queue by a cancel are not counted.
        ++shared->finished;
    }
}

WorkoutVideoPrefetch::WorkoutVideoPrefetch(MediaCache& cache, QStringList urls)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->cache = &cache;
    m_shared->urls = std::move(urls);
    // Filled from the member, as the parameter has been moved from. The queue is used up while
    // urls stays whole for urls() and isDone().
    m_shared->queue.assign(m_shared->urls.begin(), m_shared->urls.end());
}

WorkoutVideoPrefetch::~WorkoutVideoPrefetch() {
    cancel();
}

namespace {

// URLs in the order they come, each non-empty one once: a set beside the list, since a long
// programme names hundreds of distinct clips and a search of the list for each was quadratic.
class DistinctUrls {
public:
    void add(const std::string& text) {
        if (text.empty())
            return;
        const QString url = QString::fromStdString(text);
        if (!m_seen.contains(url)) {
            m_seen.insert(url);
            m_urls << url;
        }
    }
    // Empties the list but not the set, so this is the last call on the object.
    QStringList take() { return std::move(m_urls); }

private:
    QSet<QString> m_seen;
    QStringList m_urls;
};

} // namespace

QStringList WorkoutVideoPrefetch::videoUrlsOf(const Workout& workout) {
    DistinctUrls urls;
    for (const WorkoutBlock& block : workout.workoutTemplateBody().workoutBlocks())
        for (const WorkoutExercise& exercise : block.workoutExercises())
            urls.add(exercise.exerciseData().exerciseVideoUrl());
    return urls.take();
}

QStringList WorkoutVideoPrefetch::mediaUrlsOf(const Workout& workout) {
    // A repeated clip keeps its first place: exercises with clips A, B, C and then A, D, C give A,
    // B, C, D.
    DistinctUrls urls;
    for (const WorkoutBlock& block : workout.workoutTemplateBody().workoutBlocks()) {
        for (const WorkoutExercise& exercise : block.workoutExercises()) {
            const ExerciseData& data = exercise.exerciseData();
            urls.add(data.exerciseVideoUrl());
            urls.add(data.exerciseAudioNameUrl());
            urls.add(data.exerciseAudioCueUrl());
        }
    }
    return urls.take();
}

void WorkoutVideoPrefetch::start() {
    // The flag is not reset, so a cancelled prefetch cannot be started again.
    if (m_shared->started)
        return;
    m_shared->started = true;
    // Five URLs give two workers, one gives one, and none gives no worker at all.
    const int workers = std::min<int>(kMaxConcurrent, static_cast<int>(m_shared->queue.size()));
    for (int i = 0; i < workers; ++i)
        fetchQueued(m_shared);
}

void WorkoutVideoPrefetch::cancel() {
    m_shared->cancelled = true;
}

const QStringList& WorkoutVideoPrefetch::urls() const {
    return m_shared->urls;
}

int WorkoutVideoPrefetch::finishedCount() const {
    return m_shared->finished;
}

bool WorkoutVideoPrefetch::isDone() const {
    // True from the beginning when there are no URLs, as 0 equals 0.
    return m_shared->finished == static_cast<int>(m_shared->urls.size());
}

const state::Provider<std::shared_ptr<WorkoutVideoPrefetch>> workoutVideoPrefetchProvider(
    "workoutVideoPrefetchProvider",
    [](state::Ref& ref) -> std::shared_ptr<WorkoutVideoPrefetch> {
        const auto& workout = ref.watch(buildrSessionLoadingControllerProvider.cell());
        if (!workout.hasData())
            return nullptr;
        const QStringList urls = WorkoutVideoPrefetch::mediaUrlsOf(workout.requireValue());
        MediaCache* cache = nullptr;
        try {
            cache = &ref.read(moduleContextProvider.cell())->mediaCache();
        } catch (...) {
            return nullptr; // without a cache the session streams, as it would anyway
        }
        auto prefetch = std::make_shared<WorkoutVideoPrefetch>(*cache, urls);
        prefetch->start();
        // A weak pointer, so that the callback does not itself keep the prefetch alive; if it is
        // already gone, its destructor has cancelled.
        ref.onDispose([weak = std::weak_ptr(prefetch)] {
            if (auto alive = weak.lock())
                alive->cancel();
        });
        return prefetch;
    },
    state::Lifetime::AutoDispose);

} // namespace kelu::workout
