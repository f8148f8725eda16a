#pragma once

#include "RecordingServer.h"

#include <httplib.h>

#include <QString>

#include <chrono>
#include <thread>

namespace kelu::test {

// Starts `server` and returns its base URL once it is accepting requests: stopping a server
// whose listening thread has not begun yet would leave that thread running forever.
inline QString startReady(RecordingServer& server) {
    const std::string base = server.start();
    httplib::Client probe("127.0.0.1", server.port());
    probe.set_connection_timeout(std::chrono::milliseconds(200));
    for (int attempt = 0; attempt < 500 && !probe.Get("/ready-probe"); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    server.clearRequests();
    return QString::fromStdString(base);
}

} // namespace kelu::test
