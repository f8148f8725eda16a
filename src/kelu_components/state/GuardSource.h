#pragma once

#include "kelu_components/state/Guard.h"

#include <cstdint>
#include <memory>

namespace kelu::state {

// Where guards come from. A cell's computation takes its guard from the cell (Ref::guard());
// an object whose own work outlives a call (a request, a video being opened, a timer) owns one
// of these and takes a guard from it before the first suspension:
//
//     const state::Guard guard = m_requests.renew(); // supersedes the request before
//     Reply reply = co_await guard.await(send());    // throws Superseded if stale
//
// Every guard taken from a source stops being current when the source renews or is destroyed,
// so work that finishes late, or after its object has gone, publishes nothing.
class GuardSource {
public:
    GuardSource() = default;
    GuardSource(const GuardSource&) = delete;
    GuardSource& operator=(const GuardSource&) = delete;

    // Current until the next renew() or supersede(), or the source's end.
    Guard guard() const { return Guard(m_generation, *m_generation); }
    // Ends every guard taken so far.
    void supersede() { ++*m_generation; }
    // Ends every guard taken so far and gives a fresh one: for a request that replaces the last.
    Guard renew() {
        supersede();
        return guard();
    }

private:
    std::shared_ptr<std::uint64_t> m_generation = std::make_shared<std::uint64_t>(0);
};

} // namespace kelu::state
