#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace kelu::test {

// One request as the server saw it.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> query; // decoded parameters
    std::string rawQuery;                          // as sent, without "?"
    std::multimap<std::string, std::string> headers;
    std::string body;

    // First value of a header, compared without regard to letter case; "" when absent.
    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
};

// A real HTTP server on 127.0.0.1 (ephemeral port) that records every request, for tests.
// Handlers run on the server's threads; keep them free of Qt objects.
class RecordingServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    RecordingServer();
    ~RecordingServer();
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;

    // Answers METHOD on PATH (exact, or a regular expression as cpp-httplib takes it).
    void on(const std::string& method, const std::string& pattern, Handler handler);
    // Shorthand: a fixed status, body and content type.
    void reply(const std::string& method, const std::string& pattern, int status, std::string body,
               std::string contentType = "application/json");

    // Starts listening; returns the base URL, for example "http://127.0.0.1:41234".
    std::string start();
    void stop();

    int port() const { return m_port; }
    std::string baseUrl() const;

    std::vector<RecordedRequest> requests() const;
    RecordedRequest lastRequest() const;
    size_t requestCount() const;
    void clearRequests();

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<RecordedRequest> m_requests;
};

} // namespace kelu::test
