/*
 * Answers workout requests in tests from public fields, without any network. A test fills the
 * answers and the names that should fail, runs the code under test, then compares the recorded
 * calls. Each request is logged before the failure check, so a failing call still appears in the
 * log. No method awaits anything, so a request has run to its end by the time the caller gets its
 * task.
 */
#pragma once

#include "kelu_api/Exception.h"
#include "kelu_components/features/workout/data/IWorkoutRepository.h"
#include "kelu_components/platform/ManualClock.h"

#include <string>
#include <vector>

namespace kelu::test {

// The workout calls answered from fields, each logged (with its arguments and the clock time)
// when it starts; a listed call fails with the service's message.
class FakeWorkoutRepository final : public workout::IWorkoutRepository {
public:
    // The clock is kept by reference and must outlive this object.
    explicit FakeWorkoutRepository(const ManualClock& clock)
        : m_clock(clock) {}

    QCoro::Task<std::vector<workout::Equipment>> fetchEquipment() override {
        log("fetchEquipment");
        failIfListed("fetchEquipment");
        std::vector<workout::Equipment> answer = equipment;
        co_return answer;
    }
    QCoro::Task<workout::TemplateAttributes> fetchTemplateAttributes() override {
        log("fetchTemplateAttributes");
        failIfListed("fetchTemplateAttributes");
        workout::TemplateAttributes answer = attributes;
        co_return answer;
    }
    QCoro::Task<std::vector<workout::WorkoutTemplate>>
    getPregeneratedWorkouts(QString userId, std::optional<QString> tags) override {
        log("getPregeneratedWorkouts " + userId.toStdString() +
            (tags ? " tags=" + tags->toStdString() : std::string()));
        // One method serves two requests, and the tags decide which. Listing
        // "getPregeneratedWorkouts" fails only the request without tags; the tagged one is listed
        // as "recommended".
        failIfListed(tags ? "recommended" : "getPregeneratedWorkouts");
        std::vector<workout::WorkoutTemplate> answer = tags ? recommended : templates;
        co_return answer;
    }
    QCoro::Task<workout::Workout> getWorkout(QString userId, std::int64_t templateId) override {
        log("getWorkout " + userId.toStdString() + " " + std::to_string(templateId));
        failIfListed("getWorkout");
        workout::Workout answer = workout;
        co_return answer;
    }
    QCoro::Task<workout::Workout> getWorkoutFromAttributes(QueryParameters query) override {
        // Parameters are written in the order they are iterated, so a comparison with the log also
        // checks their order.
        std::string line = "getWorkoutFromAttributes";
        for (const auto& [key, value] : query)
            line += " " + key.toStdString() + "=" + value.toStdString();
        log(line);
        failIfListed("getWorkoutFromAttributes");
        workout::Workout answer = workout;
        co_return answer;
    }

    std::vector<workout::Equipment> equipment;
    workout::TemplateAttributes attributes;
    std::vector<workout::WorkoutTemplate> recommended;
    std::vector<workout::WorkoutTemplate> templates;
    workout::Workout workout;
    std::vector<std::string> failing;
    std::vector<std::string> calls;

private:
    void log(const std::string& call) {
        calls.push_back(call + " at " + std::to_string(m_clock.nowMs()));
    }
    // Names must match exactly. The exception is thrown inside the coroutine, so it reaches the
    // caller when the task is awaited.
    void failIfListed(const std::string& name) const {
        for (const std::string& each : failing)
            if (each == name)
                throw Exception(QStringLiteral("Exception: failed ") +
                                QString::fromStdString(name));
    }

    const ManualClock& m_clock;
};

} // namespace kelu::test
