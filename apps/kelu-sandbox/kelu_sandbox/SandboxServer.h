#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "kelu_sandbox/Fault.h"

namespace kelu::sandbox {

// A local stand-in for the module's REST service: every endpoint the module calls, served from a
// content folder (sample JSON + media), with each user's answers kept in memory and per-path
// fault injection. Listens on its own threads; every member is safe to call from any thread.
//
// Requests under /api/ and /__sandbox/ need "Authorization: Apikey <key>" (any letter case of the
// header name); media under /media/ is served without it, with HTTP Range support.
// Admin endpoints, for a separate process:
//   POST   /__sandbox/faults  {"path", "kind": "status"|"malformed"|"delay"|"cut", "status",
//                              "body", "delay_ms", "times"}   sets a fault
//   DELETE /__sandbox/faults                                   clears every fault
//   POST   /__sandbox/reset                                    forgets every user's answers
class SandboxServer {
public:
    using Fault = sandbox::Fault;

    // <prefix>/share/kelu/sandbox beside the running program's folder: the installed content, or
    // in the build folder a link to the source tree's content.
    static std::filesystem::path defaultContentDir();
    // The user for whom the template list is always empty.
    static constexpr const char* kUserWithoutSessions = "no-sessions";

    struct Options {
        std::string apiKey; // must not be empty
        std::filesystem::path contentDir = defaultContentDir();
        int port = 0; // 0: an ephemeral port
        std::string host = "127.0.0.1";
    };

    // Reads the content; throws std::invalid_argument for an empty key and std::runtime_error for
    // unreadable content.
    explicit SandboxServer(Options options);
    ~SandboxServer();
    SandboxServer(const SandboxServer&) = delete;
    SandboxServer& operator=(const SandboxServer&) = delete;

    // Binds and starts serving; returns the base URL ("http://127.0.0.1:41234"). Throws
    // std::runtime_error when the address cannot be bound or the server was started before.
    std::string start();
    // Stops serving; waits for requests in progress (a delayed one is cut short). Idempotent.
    void stop();
    // "" before start().
    std::string baseUrl() const;

    // `path` is the request path without the query, e.g. "/api/v1/assessments" or
    // "/media/squat.mp4"; a path ending in "*" sets the fault for every path that starts with
    // what comes before it ("/media/*": all media), unless a path has a fault of its own (the
    // longest such prefix wins otherwise). A later fault for the same path replaces the earlier
    // one.
    void setFault(const std::string& path, Fault fault);
    void clearFaults();
    // Whether a fault is set for `path` and has not run out.
    bool hasFault(const std::string& path) const;
    // Forgets every user's submitted answers.
    void resetState();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace kelu::sandbox
