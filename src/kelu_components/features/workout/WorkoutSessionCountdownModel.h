#pragma once

#include "WorkoutSessionCountdownView.h"
#include "WorkoutSessionScreenModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu {
class CountdownTimer;
}

namespace kelu::workout {

// A session screen that counts down before it moves on (the phase and coming-up screens): the
// count-down is shown from its state's seconds down to 0 and ends a second after 0 is shown, as
// the next arrow would. It runs on the module clock and cannot be paused.
class WorkoutSessionCountdownModel : public kelu::workout::WorkoutSessionScreenModel {
    Q_OBJECT
    QML_ANONYMOUS
    KELU_VIEW_PROPERTIES(WorkoutSessionCountdownView, KELU_WORKOUT_SESSION_COUNTDOWN_VIEW_FIELDS)

public:
    explicit WorkoutSessionCountdownModel(QObject* parent = nullptr);
    explicit WorkoutSessionCountdownModel(ViewModelDependencies dependencies,
                                          QObject* parent = nullptr);
    ~WorkoutSessionCountdownModel() override;

    CountdownTimer* timer() const { return m_timer.get(); }

    // The next arrow; the count-down's end does the same.
    Q_INVOKABLE virtual void tapNext() = 0;
    // The back arrow; the platform's back does the same.
    Q_INVOKABLE virtual void tapBack() = 0;

protected:
    // Counts from `seconds` once the screen is open; shows `seconds` + 1 until then.
    void countFrom(std::int64_t seconds);
    void opened() override;
    void platformBack() override { tapBack(); }

private:
    int m_seconds = 5;
    std::unique_ptr<CountdownTimer> m_timer;
};

} // namespace kelu::workout
