/*
 * Runs a real HTTP server on a loopback port for tests and keeps a copy of the requests it
 * handles. Routes are set with on or reply, then start gives the base URL for the client, and the
 * recorded requests can be read while the server runs. The server's threads append to the list and
 * the test reads it, so both sides take m_mutex. Stopping joins the listening thread.
 */
#include "RecordingServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace kelu::test {

namespace {
// Sizes are compared first so that std::equal cannot run past the end of b. The casts matter
// because tolower is undefined for negative char values.
bool equalsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

// Gives the first match, or an empty string if there is none. An empty header looks the same, so
// use hasHeader to tell them apart.
std::string RecordedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (equalsIgnoreCase(key, name))
            return value;
    return {};
}

bool RecordedRequest::hasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& kv) { return equalsIgnoreCase(kv.first, name); });
}

RecordingServer::RecordingServer()
    : m_server(std::make_unique<httplib::Server>()) {
    // Recorded after routing: only then has the server read the body.
    m_server->set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        RecordedRequest r;
        r.method = req.method;
        r.path = req.path;
        for (const auto& [k, v] : req.params)
            r.query.emplace(k, v);
        // Keeps the query as it was sent: for "/a?x=%20", rawQuery is "x=%20" while the parsed
        // parameter holds a space.
        auto q = req.target.find('?');
        if (q != std::string::npos)
            r.rawQuery = req.target.substr(q + 1);
        for (const auto& [k, v] : req.headers)
            r.headers.emplace(k, v);
        r.body = req.body;
        // Taken only now, so copying a large body does not hold up readers.
        std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(r));
    });
}

RecordingServer::~RecordingServer() {
    // A std::thread destroyed while joinable ends the program, and the recording handler uses this
    // object.
    stop();
}

void RecordingServer::on(const std::string& method, const std::string& pattern, Handler handler) {
    if (method == "GET")
        m_server->Get(pattern, std::move(handler));
    else if (method == "POST")
        m_server->Post(pattern, std::move(handler));
    else if (method == "PUT")
        m_server->Put(pattern, std::move(handler));
    else if (method == "DELETE")
        m_server->Delete(pattern, std::move(handler));
}

void RecordingServer::reply(const std::string& method, const std::string& pattern, int status,
                            std::string body, std::string contentType) {
    // The handler owns the body and content type, so they outlive this call and serve repeated
    // requests.
    on(method, pattern,
       [status, body = std::move(body),
        contentType = std::move(contentType)](const httplib::Request&, httplib::Response& res) {
           res.status = status;
           res.set_content(body, contentType);
       });
}

std::string RecordingServer::start() {
    // Binding before the thread starts means the port is known when the URL is built.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() is ignored until the server runs, so a quick start/stop would hang.
    while (!m_server->is_running())
        std::this_thread::yield();
    return baseUrl();
}

void RecordingServer::stop() {
    // Makes a second stop, or one before start, do nothing.
    if (m_thread.joinable()) {
        m_server->stop();
        m_thread.join();
    }
}

std::string RecordingServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

std::vector<RecordedRequest> RecordingServer::requests() const {
    std::lock_guard lock(m_mutex);
    // Returns a copy made under the lock, so the caller can walk it while requests still arrive.
    return m_requests;
}

RecordedRequest RecordingServer::lastRequest() const {
    std::lock_guard lock(m_mutex);
    return m_requests.empty() ? RecordedRequest{} : m_requests.back();
}

size_t RecordingServer::requestCount() const {
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

void RecordingServer::clearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

} // namespace kelu::test
