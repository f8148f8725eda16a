/*
 * Move-only handle that runs a release function once, on reset, on destruction or when another
 * subscription is assigned over it.
 */
#pragma once

#include <functional>
#include <memory>

namespace kelu::state {

// Keeps a listener (and so an auto-dispose cell) alive; releasing it removes the listener.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> release)
        : m_release(std::move(release)) {}
    ~Subscription() { reset(); }
    Subscription(Subscription&& other) noexcept
        : m_release(std::move(other.m_release)) {
        other.m_release = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            // In `sub = container.listen(cell, fn)` the new listener is added before this removes
            // the old one, so the count goes 1, 2, 1 and an auto-dispose cell survives the swap.
            reset();
            m_release = std::move(other.m_release);
            other.m_release = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void reset() {
        if (auto release = std::move(m_release)) {
            // Emptied before the call, so a reset from within release does nothing.
            m_release = nullptr;
            release();
        }
    }
    bool isActive() const { return static_cast<bool>(m_release); }

private:
    std::function<void()> m_release;
};

} // namespace kelu::state
