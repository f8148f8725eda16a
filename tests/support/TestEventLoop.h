#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

namespace kelu::test {

// Runs the Qt event loop until `done` holds or `timeoutMs` of real time passed; true when done.
// For network and media work only: module timers run on the manual clock instead.
bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 10000);

// Runs pending events for a short while (lets queued calls and socket reads happen).
void processEventsFor(int ms);

} // namespace kelu::test
