#pragma once

#include <QCoro/QCoroTask>

namespace kelu {

// Lets `task` run to its end with nobody waiting for it; a failure is dropped (a media file
// that did not arrive is simply missed by the next lookup).
template<class T>
QCoro::Task<> inBackground(QCoro::Task<T> task) {
    try {
        co_await std::move(task);
    } catch (...) {
    }
}

} // namespace kelu
