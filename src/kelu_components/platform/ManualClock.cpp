#include "kelu_components/platform/ManualClock.h"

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
    while (!m_queue.empty()) {
        auto it = m_queue.begin();
        if (it->first.first > target)
            break;
        Entry entry = std::move(it->second);
        m_now = std::max(m_now, it->first.first);
        m_queue.erase(it);
        if (*entry.cancelled)
            continue;
        *entry.cancelled = true;
        ++m_wakeUps;
        entry.fn();
    }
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
