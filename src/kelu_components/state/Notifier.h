#pragma once

#include "kelu_components/state/Ref.h"

#include <optional>

namespace kelu::state {

template<class N>
class NotifierBehavior;

// Base of holder cells (…Manager, …Notifier, …Controller): `build` makes the first state (and
// runs again when a watched cell changes); operations publish by replacing the state, and every
// replacement notifies.
template<class T>
class Notifier {
public:
    using State = T;
    virtual ~Notifier() = default;
    virtual T build() = 0;

    const T& state() const { return *m_state; }

protected:
    void setState(T next) {
        m_state = std::move(next);
        m_publish();
    }
    Ref& ref() { return *m_ref; }
    // The family argument (only for family cells).
    template<class A>
    const A& arg() const {
        return m_arg->as<A>();
    }

private:
    template<class N>
    friend class NotifierBehavior;

    std::optional<T> m_state;
    Ref* m_ref = nullptr;
    const CellArg* m_arg = nullptr;
    std::function<void()> m_publish;
};

} // namespace kelu::state
