#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kelu::sandbox {

// The answers each user submitted, in memory for the life of the server. A new answer to an
// assessment replaces the user's earlier one. Thread-safe.
class AnswerStore {
public:
    struct Answer {
        std::int64_t id = 0; // the stored value's id
        std::int64_t assessmentId = 0;
        std::optional<std::string> value;      // one-sided answer
        std::optional<std::string> leftValue;  // two-sided answer
        std::optional<std::string> rightValue; // two-sided answer
    };

    explicit AnswerStore(std::int64_t partnerId)
        : m_partnerId(partnerId) {}

    void submit(const std::string& userId, std::int64_t assessmentId, Answer answer);
    // The user's answers, keyed by assessment id.
    std::map<std::int64_t, Answer> answers(const std::string& userId) const;
    // The user's answers as user assessment value records, in the order first answered.
    nlohmann::ordered_json values(const std::string& userId) const;
    void clear();

private:
    struct User {
        std::int64_t keluUserId = 0;
        std::vector<Answer> answers;
    };

    std::int64_t m_partnerId;
    mutable std::mutex m_mutex;
    std::map<std::string, User> m_users;
    std::int64_t m_nextValueId = 1;
    std::int64_t m_nextUserId = 1001;
};

} // namespace kelu::sandbox
