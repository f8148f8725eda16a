#pragma once

namespace kelu::state {

// How long a cell lives: keep-alive cells live as long as their container; auto-dispose cells
// go with their last watcher or listener.
enum class Lifetime { KeepAlive, AutoDispose };

} // namespace kelu::state
