#pragma once

#include "kelu_components/state/Container.h"
#include "kelu_components/state/Guard.h"

namespace kelu::state {

// A cell's access to the container while it computes (and, for holder cells, afterwards):
// `watch` subscribes, `read` does not. The references they return live only as long as the
// source's current value: a coroutine keeps a copy (watchValue) across co_await, and takes
// guard() first, since after a suspension this Ref may be gone.
class Ref {
public:
    Ref(Container& container, Node* node)
        : m_container(&container)
        , m_node(node) {}

    template<class T>
    const T& watch(const Cell<T>& cell) {
        Node* source = m_container->ensure(cell.definition, cell.arg);
        m_container->addWatch(m_node, source, {});
        return Container::valueOf<T>(source);
    }
    template<class T, class R>
    R watch(const Selected<T, R>& selected) {
        Node* source = m_container->ensure(selected.cell.definition, selected.cell.arg);
        auto selector = selected.selector;
        auto last = std::make_shared<std::optional<R>>();
        try {
            *last = selector(Container::valueOf<T>(source));
        } catch (...) {
        }
        m_container->addWatch(m_node, source, [source, selector, last] {
            std::optional<R> next;
            try {
                next = selector(Container::valueOf<T>(source));
            } catch (...) {
                return true; // failures always reach the watcher
            }
            if (*last == next)
                return false;
            *last = std::move(next);
            return true;
        });
        if (!*last)
            Container::valueOf<T>(source); // rethrows the source's failure
        return **last;
    }
    // watch(), as a copy that stays valid across co_await.
    template<class T>
    T watchValue(const Cell<T>& cell) {
        return watch(cell);
    }
    template<class T>
    const T& read(const Cell<T>& cell) {
        return m_container->read(cell);
    }
    template<class N>
    N& read(const NotifierHandle<N>& handle) {
        return m_container->notifier(handle);
    }
    template<class T>
    void invalidate(const Cell<T>& cell) {
        m_container->invalidate(cell);
    }
    // Runs when this cell is recomputed or destroyed.
    void onDispose(std::function<void()> fn) { m_node->onDispose.push_back(std::move(fn)); }

    Container& container() { return *m_container; }
    // Whether the computation running now is still current, for use after a co_await.
    Guard guard() const { return m_node->guards.guard(); }

private:
    Container* m_container;
    Node* m_node;
};

} // namespace kelu::state
