#pragma once

#include "kelu_components/state/CellOptions.h"
#include "kelu_components/state/HolderProvider.h"
#include "kelu_components/state/Notifier.h"

#include <optional>

namespace kelu::state {

// Behaviour of a holder cell: owns the notifier object N for the cell's lifetime.
template<class N>
class NotifierBehavior final : public ValueBehavior<typename N::State>,
                               public Container::NotifierAccess<N> {
public:
    using T = typename N::State;
    explicit NotifierBehavior(CellArg arg)
        : m_arg(std::move(arg)) {}

    bool compute(Ref& ref) override {
        // The object survives recomputes, so its other members keep their values when a watched
        // cell changes. Invalidating the cell makes a new behaviour and with it a new N.
        if (!m_notifier) {
            m_ref.emplace(ref);
            m_notifier = std::make_unique<N>();
            m_notifier->m_ref = &*m_ref;
            m_notifier->m_arg = &m_arg;
            m_notifier->m_publish = [this] { this->publish(); };
        }
        try {
            m_notifier->m_state = m_notifier->build();
            this->m_error = nullptr;
        } catch (...) {
            // A failed rebuild leaves the former state in m_state, but value() checks the error
            // first, so readers get the exception and not the old state.
            this->m_error = std::current_exception();
        }
        // States are not compared, so each rebuild counts as a change; recompute drops the report
        // of the first one.
        return true;
    }
    // The container runs the onDispose callbacks before this, so callbacks registered by N can
    // still use its members. value() must not be called afterwards.
    void dispose() override { m_notifier.reset(); }

    const T& value() const override {
        if (this->m_error)
            std::rethrow_exception(this->m_error);
        return *m_notifier->m_state;
    }
    // Container::notifier reaches this by a dynamic_cast from the behaviour. A cell overridden
    // with a fixed value has no such base, so the cast throws std::bad_cast.
    N* notifierObject() override {
        if (this->m_error)
            std::rethrow_exception(this->m_error);
        return m_notifier.get();
    }

private:
    CellArg m_arg;
    std::optional<Ref> m_ref;
    // Declared last and so destroyed first, while the argument and Ref it points to still exist.
    std::unique_ptr<N> m_notifier;
};

// A holder cell whose state is N::State and whose operations are N's.
template<class N>
using NotifierProvider =
    HolderProvider<N, typename N::State, NotifierBehavior, Lifetime::KeepAlive>;

// A family of holder cells keyed by A; the notifier reads it with arg<A>().
template<class N, class A>
using NotifierProviderFamily = HolderProviderFamily<N, A, typename N::State, NotifierBehavior>;

} // namespace kelu::state
