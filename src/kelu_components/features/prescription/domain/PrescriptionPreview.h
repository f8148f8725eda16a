#pragma once

#include "kelu_components/features/prescription/provider/NextPrescription.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace kelu {

class Clock;
class CountdownTimer;

namespace prescriptions {

// The "get ready" preview of the next prescription: a 5-second count-down that starts at once
// and moves on by itself; the next arrow moves on at once, the back arrow only closes.
class PrescriptionPreview : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kPresetMs = 5000;

    struct Actions {
        // Closes the preview, then opens the prescription at `index` in place of the current one.
        std::function<void(std::int64_t index, std::int64_t prescribedExerciseId)> goToNext;
        // Closes the preview only.
        std::function<void()> close;
    };

    PrescriptionPreview(Clock& clock, std::int64_t index, PrescribedExercise next, Actions actions,
                        QObject* parent = nullptr);
    ~PrescriptionPreview() override;

    // When shown: starts the count-down.
    void start();
    void tapNext();
    void tapBack();

    int value() const;
    QString timerText() const;
    std::int64_t index() const { return m_index; }
    const PrescribedExercise& prescribedExercise() const { return m_next; }
    // Moved on or closed: nothing more happens.
    bool isFinished() const { return m_finished; }

signals:
    void changed();

private:
    void goToNextPrescription();

    std::int64_t m_index;
    PrescribedExercise m_next;
    Actions m_actions;
    std::unique_ptr<CountdownTimer> m_timer;
    bool m_finished = false;
};

} // namespace prescriptions
} // namespace kelu
