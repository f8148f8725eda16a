/*
 * Keeps each user's latest answer per assessment in one map, guarded by a mutex that each method
 * holds for its whole run. Submitting assigns ids from running counters, and the two readers hand
 * out copies, so callers hold no reference into the store. Clearing drops the users but not the
 * counters, so later ids continue from where they were.
 */
#include "kelu_sandbox/AnswerStore.h"

#include <algorithm>

namespace kelu::sandbox {

void AnswerStore::submit(const std::string& userId, std::int64_t assessmentId, Answer answer) {
    std::lock_guard lock(m_mutex);
    auto [it, created] = m_users.try_emplace(userId);
    if (created) {
        it->second.keluUserId = m_nextUserId++;
    }
    // Any id or assessment id already in the passed answer is overwritten.
    answer.id = m_nextValueId++;
    answer.assessmentId = assessmentId;
    auto& list = it->second.answers;
    auto same = std::find_if(list.begin(), list.end(),
                             [&](const Answer& a) { return a.assessmentId == assessmentId; });
    // Replacing in place keeps the position but takes the new id: answers to 5, 6 and 5 again
    // leave 5 (id 3), then 6 (id 2).
    if (same != list.end()) {
        *same = std::move(answer);
    } else {
        list.push_back(std::move(answer));
    }
}

std::map<std::int64_t, AnswerStore::Answer> AnswerStore::answers(const std::string& userId) const {
    std::lock_guard lock(m_mutex);
    std::map<std::int64_t, Answer> result;
    if (auto it = m_users.find(userId); it != m_users.end()) {
        for (const auto& answer : it->second.answers) {
            result[answer.assessmentId] = answer;
        }
    }
    return result;
}

nlohmann::ordered_json AnswerStore::values(const std::string& userId) const {
    std::lock_guard lock(m_mutex);
    auto result = nlohmann::ordered_json::array();
    auto it = m_users.find(userId);
    if (it == m_users.end()) {
        return result;
    }
    // Absent sides become JSON null, so the records have the same keys for one-sided and two-sided
    // answers.
    auto optionalText = [](const std::optional<std::string>& text) {
        return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
    };
    for (const auto& answer : it->second.answers) {
        result.push_back({{"id", answer.id},
                          {"user_id", userId},
                          {"kelu_user_id", it->second.keluUserId},
                          {"partner_id", m_partnerId},
                          {"assessment_id", answer.assessmentId},
                          {"value", optionalText(answer.value)},
                          {"left_value", optionalText(answer.leftValue)},
                          {"right_value", optionalText(answer.rightValue)}});
    }
    return result;
}

void AnswerStore::clear() {
    std::lock_guard lock(m_mutex);
    m_users.clear();
}

} // namespace kelu::sandbox
