/*
 * Joins an AsyncNotifier subclass to a container cell. The behavior creates the notifier during
 * the first compute, connects its ref, argument and state access to the cell, then runs build()
 * through AsyncBehavior, which publishes the outcome.
 */
#pragma once

#include "kelu_components/state/AsyncBehavior.h"
#include "kelu_components/state/AsyncNotifier.h"
#include "kelu_components/state/CellOptions.h"
#include "kelu_components/state/HolderProvider.h"

namespace kelu::state {

template<class N>
class AsyncNotifierBehavior final : public AsyncBehavior<typename N::Value>,
                                    public Container::NotifierAccess<N> {
public:
    using T = typename N::Value;
    explicit AsyncNotifierBehavior(CellArg arg)
        : m_arg(std::move(arg)) {}

    bool compute(Ref& ref) override {
        // Created once per behavior, so a change in a watched source reruns build() on the same
        // object, while invalidation brings a new notifier along with its fresh behavior.
        if (!m_notifier) {
            m_notifier = std::make_unique<N>();
            m_notifier->m_ref = &ref;
            m_notifier->m_arg = &m_arg;
            m_notifier->m_replace = [this](AsyncValue<T> next) { this->replace(std::move(next)); };
            // The dereference relies on start() storing a loading value before it calls build().
            m_notifier->m_get = [this]() -> const AsyncValue<T>& { return *this->m_value; };
        }
        this->start(ref, [this] { return m_notifier->build(); });
        return true; // a rebuild replaces the state
    }
    void dispose() override { m_notifier.reset(); }
    N* notifierObject() override { return m_notifier.get(); }

private:
    CellArg m_arg;
    std::unique_ptr<N> m_notifier;
};

// An async holder cell: state AsyncValue<N::Value>, operations N's.
template<class N>
using AsyncNotifierProvider =
    HolderProvider<N, AsyncValue<typename N::Value>, AsyncNotifierBehavior, Lifetime::AutoDispose>;

template<class N, class A>
using AsyncNotifierProviderFamily =
    HolderProviderFamily<N, A, AsyncValue<typename N::Value>, AsyncNotifierBehavior>;

} // namespace kelu::state
