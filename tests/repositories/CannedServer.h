#pragma once

#include "RecordingServer.h"

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace kelu::test::repo {

// A recording loopback server whose answers can be changed between calls: each method and path
// answers what was last set for it (404 with an empty body when nothing was).
class CannedServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        // Runs on the server's thread before answering (to hold an answer back).
        std::function<void()> before{};
    };

private:
    // Declared before the server, so they outlive its threads.
    std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, Answer> m_answers;

public:
    CannedServer() {
        for (const char* method : {"GET", "POST"})
            server.on(method, ".*",
                      [this, method](const httplib::Request& req, httplib::Response& res) {
                          const Answer answer = find(method, req.path);
                          if (answer.before)
                              answer.before();
                          res.status = answer.status;
                          res.set_content(answer.body, answer.contentType);
                      });
        base = server.start();
    }

    void set(const std::string& method, const std::string& path, Answer answer) {
        std::lock_guard lock(m_mutex);
        m_answers[{method, path}] = std::move(answer);
    }
    void ok(const std::string& method, const std::string& path, std::string body) {
        set(method, path, {200, std::move(body)});
    }

    RecordingServer server;
    std::string base;

private:
    Answer find(const std::string& method, const std::string& path) {
        std::lock_guard lock(m_mutex);
        const auto it = m_answers.find({method, path});
        return it == m_answers.end() ? Answer{404, {}} : it->second;
    }
};

} // namespace kelu::test::repo
