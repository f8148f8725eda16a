#pragma once

#include <QCoro/QCoroTask>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace kelu::state {

class GuardSource;

// Thrown by a guarded await whose computation was superseded meanwhile: it unwinds the rest of
// the computation, and the cell publishes nothing of it.
class Superseded : public std::runtime_error {
public:
    Superseded()
        : std::runtime_error("superseded computation") {}
};

// Whether one piece of async work is still current: a cell's computation stops being current
// when the cell recomputes, is invalidated or is disposed; an object's request when the object
// starts a newer one or goes (GuardSource). It holds no reference to either, so a coroutine
// keeps it (by value) across co_await and asks it before touching anything its owner holds:
//
//     const state::Guard guard = ref.guard();
//     const Score score = co_await guard.await(repository->score(userId)); // throws if stale
//     m_last = score; // still current here, so the notifier is alive
class Guard {
public:
    // Never current.
    Guard() = default;

    bool current() const {
        const auto now = m_generation.lock();
        return now && *now == m_taken;
    }
    explicit operator bool() const { return current(); }
    // Throws Superseded unless current.
    void check() const {
        if (!current())
            throw Superseded();
    }

    // Awaits `task`, then goes on only while current: `co_await guard.await(fetch())` gives the
    // result or throws Superseded.
    template<class T>
    QCoro::Task<T> await(QCoro::Task<T> task) const {
        return guarded(*this, std::move(task));
    }

private:
    friend class GuardSource;
    Guard(std::weak_ptr<const std::uint64_t> generation, std::uint64_t taken)
        : m_generation(std::move(generation))
        , m_taken(taken) {}

    // A copy of the guard and the task live in this frame, whatever happens to the caller's.
    template<class T>
    static QCoro::Task<T> guarded(Guard guard, QCoro::Task<T> task) {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            guard.check();
        } else {
            T value = co_await std::move(task);
            guard.check();
            co_return value;
        }
    }

    std::weak_ptr<const std::uint64_t> m_generation;
    std::uint64_t m_taken = 0;
};

} // namespace kelu::state
