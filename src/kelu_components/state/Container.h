#pragma once

#include "kelu_components/state/Cell.h"
#include "kelu_components/state/Node.h"
#include "kelu_components/state/Subscription.h"
#include "kelu_components/state/ValueBehavior.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace kelu::state {

class Ref;

// Thrown when a cell watches itself through a chain of cells.
class CircularDependencyError : public std::logic_error {
public:
    explicit CircularDependencyError(const std::string& name)
        : std::logic_error("circular dependency on cell " + name) {}
};

// Holds the live state of cells. Everything runs on one thread; notifications propagate
// synchronously, each watcher recomputed once, in dependency order, and listeners run after
// the recomputations of that change are done.
class Container {
public:
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template<class T>
    const T& read(const Cell<T>& cell) {
        return valueOf<T>(ensure(cell.definition, cell.arg));
    }
    template<class N>
    N& notifier(const NotifierHandle<N>& handle) {
        Node* node = ensure(handle.definition, handle.arg);
        return *dynamic_cast<NotifierAccess<N>&>(*node->behavior).notifierObject();
    }

    // Calls `fn` with the new value after every notification of the cell; keeps it alive.
    template<class T>
    Subscription listen(const Cell<T>& cell, std::function<void(const T&)> fn,
                        bool fireImmediately = false) {
        Node* node = ensure(cell.definition, cell.arg);
        auto call = [node, fn] {
            const T* value = nullptr;
            try {
                value = &valueOf<T>(node);
            } catch (...) {
                return; // a failed cell has no value to hand over; see listenAny
            }
            fn(*value);
        };
        if (fireImmediately)
            call();
        return addListener(node, std::move(call));
    }
    // Listener that also hears failures: `fn` gets nothing; it reads what it needs.
    template<class T>
    Subscription listenAny(const Cell<T>& cell, std::function<void()> fn) {
        return addListener(ensure(cell.definition, cell.arg), std::move(fn));
    }

    template<class T>
    void invalidate(const Cell<T>& cell) {
        invalidateNode(cell.definition, cell.arg);
    }
    template<class N>
    void invalidate(const NotifierHandle<N>& handle) {
        invalidateNode(handle.definition, handle.arg);
    }
    template<class T>
    bool exists(const Cell<T>& cell) const {
        return find(cell.definition, cell.arg) != nullptr;
    }

    // Replaces a cell by a fixed value (before its first read); such cells never dispose.
    template<class T>
    void overrideWithValue(const Cell<T>& cell, T value);

    // Number of live cell instances (for tests and leak checks).
    std::size_t liveCellCount() const { return m_nodes.size(); }

    // Current until the container is destroyed: for work that outlives the cell that started
    // it.
    Guard lifetime() const { return m_life.guard(); }

    // --- used by Ref and cell behaviours ---
    Node* ensure(const CellDefinition* definition, const CellArg& arg);
    void addWatch(Node* watcher, Node* source, std::function<bool()> changed);
    void publishFrom(Node* node);
    void invalidateNode(const CellDefinition* definition, const CellArg& arg);
    void invalidateNode(Node* node);
    template<class T>
    static const T& valueOf(Node* node) {
        return static_cast<ValueBehavior<T>*>(node->behavior.get())->value();
    }

    template<class N>
    class NotifierAccess {
    public:
        virtual ~NotifierAccess() = default;
        virtual N* notifierObject() = 0;
    };

private:
    struct Key {
        const CellDefinition* definition;
        CellArg arg;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>{}(k.definition) ^ (k.arg.hash() * 31u);
        }
    };

    Node* find(const CellDefinition* definition, const CellArg& arg) const;
    Node* create(const CellDefinition* definition, const CellArg& arg,
                 std::unique_ptr<CellBehavior> behavior, bool overridden);
    bool recompute(Node* node);
    void detachSources(Node* node, std::vector<Node*>& formerSources);
    void runDispose(Node* node);
    void dispose(Node* node);
    void maybeDispose(Node* node);
    // Queues the listeners of a changed cell and the watchers it concerns.
    void markDependents(Node* node);
    void enqueue(Node* node);
    void flush();
    Subscription addListener(Node* node, std::function<void()> fn);
    void removeListener(Node* node, std::uint64_t id);
    bool isLive(Node* node) const;

    std::unordered_map<Key, std::unique_ptr<Node>, KeyHash> m_nodes;
    std::vector<Node*> m_dirty;
    std::vector<std::pair<Node*, std::uint64_t>> m_pendingListeners;
    std::uint64_t m_nextListenerId = 1;
    int m_flushDepth = 0;
    // Ends with the container, so a subscription that outlives it does nothing.
    GuardSource m_life;
};

// A fixed value standing in for a cell (see Container::overrideWithValue).
template<class T>
class ConstantBehavior final : public ValueBehavior<T> {
public:
    explicit ConstantBehavior(T value)
        : m_initial(std::move(value)) {}
    bool compute(Ref&) override { return this->store(m_initial); }

private:
    T m_initial;
};

template<class T>
void Container::overrideWithValue(const Cell<T>& cell, T value) {
    if (find(cell.definition, cell.arg))
        throw std::logic_error("cell overridden after its first read: " + cell.definition->name());
    create(cell.definition, cell.arg, std::make_unique<ConstantBehavior<T>>(std::move(value)),
           true);
}

} // namespace kelu::state
