/*
 * Holds scheduled calls in a map keyed by due time and then by a sequence number, so calls due
 * together run in the order they were scheduled. Time moves in advanceTo, which steps from one due
 * call to the next.
 */
#include "kelu_components/platform/ManualClock.h"

#include <stdexcept>

namespace kelu {

TimerHandle ManualClock::schedule(qint64 delayMs, std::function<void()> fn) {
    auto cancelled = std::make_shared<bool>(false);
    m_queue.emplace(std::make_pair(m_now + std::max<qint64>(0, delayMs), m_sequence++),
                    Entry{std::move(fn), cancelled});
    return TimerHandle(cancelled);
}

void ManualClock::advance(qint64 ms) {
    advanceTo(m_now + std::max<qint64>(0, ms));
}

void ManualClock::advanceTo(qint64 target) {
    // A call that schedules itself again at no delay would keep time from ever moving.
    int atThisInstant = 0;
    while (!m_queue.empty()) {
        auto it = m_queue.begin();
        if (it->first.first > target)
            break;
        // Taken out and erased before it runs, because the call may schedule others and so change
        // the queue.
        Entry entry = std::move(it->second);
        atThisInstant = it->first.first > m_now ? 0 : atThisInstant + 1;
        if (atThisInstant > kMaxCallsAtOneInstant)
            throw std::logic_error("a scheduled call keeps rescheduling itself without delay");
        m_now = std::max(m_now, it->first.first);
        m_queue.erase(it);
        // A cancelled call stays queued until its due time, which is why pendingCount and
        // nextDueMs skip such entries.
        if (*entry.cancelled)
            continue;
        *entry.cancelled = true;
        ++m_wakeUps;
        entry.fn();
    }
    // A call may itself have advanced the clock beyond target.
    m_now = std::max(m_now, target);
}

int ManualClock::pendingCount() const {
    int n = 0;
    for (const auto& [key, entry] : m_queue)
        if (!*entry.cancelled)
            ++n;
    return n;
}

qint64 ManualClock::nextDueMs() const {
    for (const auto& [key, entry] : m_queue)
        if (!*entry.cancelled)
            return key.first;
    return -1;
}

} // namespace kelu
