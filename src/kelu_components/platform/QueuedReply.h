#pragma once

#include "kelu_components/platform/BinaryMessenger.h"

#include <QObject>

namespace kelu {

// Wraps a reply callback so that it runs at most once and always as a queued call on
// `context`'s event loop, never inside the caller. If every copy of the wrapper is dropped
// unanswered, the target still gets std::nullopt, so a waiting caller is never left hanging.
// Nothing runs once `context` is gone; a null context delivers directly.
class QueuedReply {
public:
    static BinaryMessenger::Reply wrap(BinaryMessenger::Reply target, QObject* context);
};

} // namespace kelu
