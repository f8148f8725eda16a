#pragma once

#include "kelu_components/state/AsyncRunner.h"
#include "kelu_components/state/AsyncValue.h"
#include "kelu_components/state/Ref.h"

namespace kelu::state {

// The shared part of async cells: holds an AsyncValue<T>, starts a computation and publishes
// its outcome unless it was superseded (recomputed, invalidated or disposed) meanwhile.
template<class T>
class AsyncBehavior : public ValueBehavior<AsyncValue<T>> {
public:
    void inheritFrom(CellBehavior& old) override {
        if (auto* previous = dynamic_cast<AsyncBehavior<T>*>(&old))
            this->m_value = previous->m_value;
    }

protected:
    // Puts the cell into loading (keeping the last value) and runs `task`. Returns whether
    // the value changed.
    bool start(Ref& ref, std::function<QCoro::Task<T>()> makeTask) {
        std::optional<T> previous;
        if (this->m_value)
            previous = this->m_value->valueOrNull();
        const bool changed = this->store(AsyncValue<T>::loading(std::move(previous)));
        const Guard current = ref.guard();
        QCoro::Task<T> task;
        try {
            task = makeTask();
        } catch (...) {
            this->store(
                AsyncValue<T>::error(std::current_exception(), this->m_value->valueOrNull()));
            return true;
        }
        m_computing = true;
        runDetached<T>(
            std::move(task),
            [this, current](T value) {
                if (current)
                    settle(AsyncValue<T>::data(std::move(value)));
            },
            [this, current](std::exception_ptr error) {
                if (current)
                    settle(AsyncValue<T>::error(error, this->m_value->valueOrNull()));
            });
        const bool settledAtOnce = m_settledDuringStart;
        m_computing = false;
        m_settledDuringStart = false;
        return changed || settledAtOnce;
    }

    void replace(AsyncValue<T> next) {
        this->store(std::move(next));
        this->publish();
    }

private:
    void settle(AsyncValue<T> next) {
        const bool changed = this->store(std::move(next));
        if (m_computing) {
            m_settledDuringStart = true; // the running compute reports it
            return;
        }
        if (changed)
            this->publish();
    }

    bool m_computing = false;
    bool m_settledDuringStart = false;
};

} // namespace kelu::state
