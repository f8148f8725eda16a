#pragma once

#include "TestEventLoop.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <type_traits>

namespace kelu::test {

// What a finished task gave: a value or the exception it raised.
template<class T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;

    // The text of the raised exception when it is an E; fails the test otherwise.
    template<class E>
    QString failure() const {
        if (!error) {
            ADD_FAILURE() << "the call succeeded";
            return {};
        }
        try {
            std::rethrow_exception(error);
        } catch (const E& e) {
            return QString::fromUtf8(e.what());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "another failure: " << e.what();
        }
        return {};
    }
};

struct Done {};

namespace detail {
template<class T>
QCoro::Task<> capture(QCoro::Task<T> task, Outcome<T>& outcome, bool& finished) {
    try {
        if constexpr (std::is_same_v<T, Done>) {
            co_await task;
            outcome.value.emplace();
        } else {
            outcome.value.emplace(co_await task);
        }
    } catch (...) {
        outcome.error = std::current_exception();
    }
    finished = true;
}

inline QCoro::Task<Done> asDone(QCoro::Task<> task) {
    co_await task;
    co_return Done{};
}
} // namespace detail

// Runs the event loop until `task` finishes (network work only) and returns its outcome.
template<class T>
Outcome<T> run(QCoro::Task<T> task) {
    Outcome<T> outcome;
    bool finished = false;
    auto capturing = detail::capture(std::move(task), outcome, finished);
    EXPECT_TRUE(processEventsUntil([&] { return finished; })) << "the call did not finish";
    return outcome;
}

inline Outcome<Done> run(QCoro::Task<> task) {
    return run(detail::asDone(std::move(task)));
}

} // namespace kelu::test
