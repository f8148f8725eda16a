#pragma once

namespace kelu::state {

class Container;
class Ref;
struct Node;

// What a live cell does with its value; one per cell instance, made by its definition.
class CellBehavior {
public:
    virtual ~CellBehavior() = default;
    // (Re)computes the value. Returns true when watchers must be told (holder cells: always;
    // derived cells: only when the value changed).
    virtual bool compute(Ref& ref) = 0;
    // Called once when the cell instance is destroyed or replaced, before its value goes.
    virtual void dispose() {}
    // Called on a fresh instance that replaces `old` (invalidation of a watched cell); async
    // cells keep the last value to show while they load again.
    virtual void inheritFrom(CellBehavior& old) { (void)old; }

    void attach(Container* container, Node* node) {
        m_container = container;
        m_node = node;
    }

protected:
    // Tells the cell's watchers and listeners that its value was replaced.
    void publish();

    Container* m_container = nullptr;
    Node* m_node = nullptr;
};

} // namespace kelu::state
