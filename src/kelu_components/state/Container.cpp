/*
 * Runs a graph of cells that depend on each other, creating a node when it is first asked for and
 * recording an edge for each source it watches. A change travels in two steps: markDependents()
 * queues the affected watchers and listeners, then flush() recomputes watchers, shallowest first,
 * before calling listeners. Recomputing drops a node's edges and lets compute() build them again.
 * Auto-dispose nodes go when their last watcher or listener leaves, and that release passes on to
 * their own sources. The shared m_flushDepth keeps nested flushes from starting.
 */
#include "kelu_components/state/Container.h"

#include "kelu_components/state/Ref.h"

#include <algorithm>

namespace kelu::state {

void CellBehavior::publish() {
    if (m_container && m_node)
        m_container->publishFrom(m_node);
}

Container::Container() = default;

Container::~Container() {
    // Subscriptions can outlive the container; ending this guard first makes their removal
    // callbacks do nothing.
    m_life.supersede();
    // Dispose watchers before what they watch, so onDispose callbacks can still read.
    m_dirty.clear();
    m_pendingListeners.clear();
    while (!m_nodes.empty()) {
        Node* victim = nullptr;
        for (auto& [key, node] : m_nodes) {
            if (node->watchers.empty()) {
                victim = node.get();
                break;
            }
        }
        if (!victim)
            victim = m_nodes.begin()->second.get(); // only with a cycle, which compute forbids
        for (auto& edge : victim->watchers)
            std::erase(edge->watcher->sources, edge);
        victim->watchers.clear();
        victim->listeners.clear();
        std::vector<Node*> formerSources;
        detachSources(victim, formerSources);
        runDispose(victim);
        if (victim->behavior)
            victim->behavior->dispose();
        m_nodes.erase(Key{victim->definition, victim->arg});
    }
}

Node* Container::find(const CellDefinition* definition, const CellArg& arg) const {
    auto it = m_nodes.find(Key{definition, arg});
    return it == m_nodes.end() ? nullptr : it->second.get();
}

bool Container::isLive(Node* node) const {
    auto it = m_nodes.find(Key{node->definition, node->arg});
    return it != m_nodes.end() && it->second.get() == node;
}

Node* Container::create(const CellDefinition* definition, const CellArg& arg,
                        std::unique_ptr<CellBehavior> behavior, bool overridden) {
    auto node = std::make_unique<Node>();
    node->definition = definition;
    node->arg = arg;
    node->behavior = std::move(behavior);
    node->overridden = overridden;
    node->behavior->attach(this, node.get());
    Node* raw = node.get();
    m_nodes.emplace(Key{definition, arg}, std::move(node));
    return raw;
}

Node* Container::ensure(const CellDefinition* definition, const CellArg& arg) {
    Node* node = find(definition, arg);
    if (!node)
        node = create(definition, arg, definition->createBehavior(arg), false);
    // Checked before computed, because a node being recomputed still has computed set from its
    // earlier run. A cell that reaches itself, as in A watching B watching A, ends up here.
    if (node->computing)
        throw CircularDependencyError(definition->name());
    if (!node->computed)
        recompute(node);
    return node;
}

void Container::addWatch(Node* watcher, Node* source, std::function<bool()> changed) {
    auto edge = std::make_shared<WatchEdge>();
    edge->watcher = watcher;
    edge->source = source;
    edge->changed = std::move(changed);
    watcher->sources.push_back(edge);
    source->watchers.push_back(edge);
    // Keeps the watcher deeper than this source: after watching sources of depth 2 and then 0, its
    // depth is max(3, 1) = 3. flush() orders its work by this number.
    watcher->depth = std::max(watcher->depth, source->depth + 1);
}

// Collects the former sources, each once, and leaves their disposal to the caller, since a
// recompute may be about to watch them again.
void Container::detachSources(Node* node, std::vector<Node*>& formerSources) {
    for (auto& edge : node->sources) {
        std::erase(edge->source->watchers, edge);
        if (std::find(formerSources.begin(), formerSources.end(), edge->source) ==
            formerSources.end())
            formerSources.push_back(edge->source);
    }
    node->sources.clear();
}

void Container::runDispose(Node* node) {
    // Moved out first, so a nested call cannot run the same callbacks twice.
    auto callbacks = std::move(node->onDispose);
    node->onDispose.clear();
    for (auto& fn : callbacks)
        fn();
}

bool Container::recompute(Node* node) {
    // Superseded before the clean-up runs, so nothing the clean-up finishes publishes here.
    node->guards.supersede();
    runDispose(node);
    std::vector<Node*> formerSources;
    detachSources(node, formerSources);
    node->depth = 0;
    node->computing = true;
    bool notify = false;
    {
        if (!node->ref)
            node->ref = std::make_shared<Ref>(*this, node);
        // A destructor clears the flag, so a compute() that throws does not leave the node looking
        // circular to the next ensure().
        struct Done {
            Node* node;
            ~Done() { node->computing = false; }
        } done{node};
        notify = node->behavior->compute(*node->ref);
    }
    // The first computation of an instance returns false even when compute() reports true;
    // invalidateNode() therefore marks the dependents itself.
    const bool first = !node->computed;
    node->computed = true;
    // Sources this computation no longer watches may now be unwatched.
    for (Node* source : formerSources)
        if (isLive(source))
            maybeDispose(source);
    return notify && !first;
}

void Container::publishFrom(Node* node) {
    if (!isLive(node))
        return;
    // The raised depth turns any flush() reached while marking into a no-op, so recomputation
    // starts only once the marking is complete.
    ++m_flushDepth;
    markDependents(node);
    --m_flushDepth;
    flush();
}

void Container::markDependents(Node* node) {
    // Queued by id rather than by callback, so a listener removed before its turn is skipped.
    for (auto& listener : node->listeners)
        m_pendingListeners.emplace_back(node, listener.id);
    auto watchers = node->watchers; // a watcher's recompute may change the list
    for (auto& edge : watchers)
        if (!edge->changed || edge->changed())
            enqueue(edge->watcher);
}

void Container::enqueue(Node* node) {
    if (std::find(m_dirty.begin(), m_dirty.end(), node) == m_dirty.end())
        m_dirty.push_back(node);
}

void Container::flush() {
    if (m_flushDepth > 0)
        return;
    ++m_flushDepth;
    while (!m_dirty.empty() || !m_pendingListeners.empty()) {
        if (!m_dirty.empty()) {
            // If B watches A, and C watches both, a change of A (depth 0) can queue B (depth 1)
            // and C (depth 2). Taking B first lets C, queued only once, run afterwards with both
            // new values.
            auto it = std::min_element(m_dirty.begin(), m_dirty.end(),
                                       [](Node* a, Node* b) { return a->depth < b->depth; });
            Node* node = *it;
            m_dirty.erase(it);
            if (!isLive(node))
                continue;
            if (recompute(node))
                markDependents(node);
            continue;
        }
        // One listener is taken per turn, and only when no node is dirty, so cells dirtied by one
        // callback are recomputed before the next callback runs.
        auto [node, id] = m_pendingListeners.front();
        m_pendingListeners.erase(m_pendingListeners.begin());
        if (!isLive(node))
            continue;
        auto listener = std::find_if(node->listeners.begin(), node->listeners.end(),
                                     [id = id](const Listener& l) { return l.id == id; });
        if (listener != node->listeners.end()) {
            auto callback = listener->callback; // the callback may remove its own listener
            callback();
        }
    }
    --m_flushDepth;
}

Subscription Container::addListener(Node* node, std::function<void()> fn) {
    const std::uint64_t id = m_nextListenerId++;
    node->listeners.push_back(Listener{id, std::move(fn)});
    const Guard alive = m_life.guard();
    return Subscription([this, alive, node, id] {
        if (alive && isLive(node))
            removeListener(node, id);
    });
}

void Container::removeListener(Node* node, std::uint64_t id) {
    std::erase_if(node->listeners, [id](const Listener& l) { return l.id == id; });
    maybeDispose(node);
}

void Container::maybeDispose(Node* node) {
    if (node->overridden || node->computing || !node->definition->isAutoDispose())
        return;
    if (!node->watchers.empty() || !node->listeners.empty())
        return;
    dispose(node);
}

void Container::dispose(Node* node) {
    // Guards end before the callbacks run, so a coroutine resumed by the clean-up finds itself
    // superseded when it checks.
    node->guards.supersede();
    std::vector<Node*> formerSources;
    detachSources(node, formerSources);
    runDispose(node);
    node->behavior->dispose();
    // Both queues hold raw pointers, so the node is taken out of them before it is freed.
    std::erase(m_dirty, node);
    std::erase_if(m_pendingListeners, [node](const auto& p) { return p.first == node; });
    m_nodes.erase(Key{node->definition, node->arg}); // node is gone from here on
    for (Node* source : formerSources)
        if (isLive(source))
            maybeDispose(source);
}

void Container::invalidateNode(const CellDefinition* definition, const CellArg& arg) {
    if (Node* node = find(definition, arg))
        invalidateNode(node);
}

void Container::invalidateNode(Node* node) {
    if (node->overridden || !isLive(node))
        return;
    if (node->watchers.empty() && node->listeners.empty() && !node->computing) {
        dispose(node); // nobody looks: the next read builds a fresh one
        return;
    }
    // Watched: a fresh instance (holder cells get a new object) recomputed at once.
    node->guards.supersede();
    runDispose(node);
    auto fresh = node->definition->createBehavior(node->arg);
    fresh->attach(this, node);
    // The old behavior must not be disposed yet, since async cells copy their last value from it.
    fresh->inheritFrom(*node->behavior);
    node->behavior->dispose();
    node->behavior = std::move(fresh);
    node->computed = false;
    ++m_flushDepth;
    recompute(node);
    markDependents(node);
    --m_flushDepth;
    flush();
}

} // namespace kelu::state
