#pragma once

#include "kelu_components/state/CellArg.h"
#include "kelu_components/state/CellBehavior.h"
#include "kelu_components/state/CellDefinition.h"
#include "kelu_components/state/GuardSource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kelu::state {

class Ref;
struct Node;

// A watch from one cell on another; `changed` decides whether a notification of the source
// concerns the watcher (always, or only when a selected field changed).
struct WatchEdge {
    Node* watcher = nullptr;
    Node* source = nullptr;
    std::function<bool()> changed;
};

struct Listener {
    std::uint64_t id = 0;
    std::function<void()> callback;
};

// The live state of one cell instance inside a Container.
struct Node {
    const CellDefinition* definition = nullptr;
    CellArg arg;
    std::unique_ptr<CellBehavior> behavior;
    std::shared_ptr<Ref> ref; // lives with the node, so async computations can hold it
    std::vector<std::shared_ptr<WatchEdge>> sources;  // what this cell watches
    std::vector<std::shared_ptr<WatchEdge>> watchers; // who watches this cell
    std::vector<Listener> listeners;
    std::vector<std::function<void()>> onDispose;
    // Superseded on every recompute and on disposal; an async computation whose guard was taken
    // before must not publish.
    GuardSource guards;
    int depth = 0;
    bool computing = false;
    bool computed = false;
    bool overridden = false;
};

} // namespace kelu::state
