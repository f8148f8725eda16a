#pragma once

#include "kelu_components/state/AsyncValue.h"
#include "kelu_components/state/Ref.h"

#include <QCoro/QCoroTask>

namespace kelu::state {

template<class N>
class AsyncNotifierBehavior;

// Base of async holder cells: `build` fetches the first state; operations replace the state
// (an AsyncValue) and every replacement notifies.
template<class T>
class AsyncNotifier {
public:
    using Value = T;
    using State = AsyncValue<T>;
    virtual ~AsyncNotifier() = default;
    virtual QCoro::Task<T> build() = 0;

    const AsyncValue<T>& state() const { return m_get(); }

protected:
    void setState(AsyncValue<T> next) { m_replace(std::move(next)); }
    Ref& ref() { return *m_ref; }
    template<class A>
    const A& arg() const {
        return m_arg->as<A>();
    }
    // Whether this build (taken at its start) is still current; ask it after every co_await.
    Guard guard() const { return m_ref->guard(); }

private:
    template<class N>
    friend class AsyncNotifierBehavior;

    std::function<const AsyncValue<T>&()> m_get;
    Ref* m_ref = nullptr;
    const CellArg* m_arg = nullptr;
    std::function<void(AsyncValue<T>)> m_replace;
};

} // namespace kelu::state
