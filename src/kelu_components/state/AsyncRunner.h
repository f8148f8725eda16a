#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>

namespace kelu::state {

// Awaits `task` without anyone holding the returned Task (it frees itself when done) and hands
// the outcome to one of the callbacks.
template<class T>
QCoro::Task<> runDetached(QCoro::Task<T> task, std::function<void(T)> onValue,
                          std::function<void(std::exception_ptr)> onError) {
    std::exception_ptr failure;
    try {
        T value = co_await std::move(task);
        onValue(std::move(value));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    onError(failure);
}

} // namespace kelu::state
