#pragma once

#include "kelu_components/platform/BinaryMessenger.h"

#include <memory>

namespace kelu {

// Two connected messenger ends in one process, one for the host app and one for the module.
// A message sent on one end reaches the handler the other end registered for its channel as a
// queued call on the event loop, and the reply comes back the same way; a channel without a
// handler answers std::nullopt. Messages still queued when an end (or the pair) is destroyed
// are dropped safely: nothing runs on a destroyed end.
class InProcessMessenger {
public:
    InProcessMessenger();
    ~InProcessMessenger();

    InProcessMessenger(const InProcessMessenger&) = delete;
    InProcessMessenger& operator=(const InProcessMessenger&) = delete;

    BinaryMessenger& hostEnd();
    BinaryMessenger& moduleEnd();

private:
    class End;
    std::unique_ptr<End> m_host;
    std::unique_ptr<End> m_module;
};

} // namespace kelu
