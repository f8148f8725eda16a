#pragma once

#include "WorkoutSessionScreenModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu {
class CountdownTimer;
}

namespace kelu::workout {

// A session screen that counts down before it moves on (the phase and coming-up screens): the
// count-down is shown from `seconds` down to 0 and ends a second after 0 is shown, as the next
// arrow would. It runs on the module clock and cannot be paused.
class WorkoutSessionCountdownModel : public kelu::workout::WorkoutSessionScreenModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int seconds READ seconds WRITE setSeconds NOTIFY secondsChanged)
    Q_PROPERTY(QString timerText READ timerText NOTIFY valueChanged)
    Q_PROPERTY(int value READ value NOTIFY valueChanged)

public:
    explicit WorkoutSessionCountdownModel(QObject* parent = nullptr);
    ~WorkoutSessionCountdownModel() override;

    int seconds() const { return m_seconds; }
    void setSeconds(int seconds);
    // The seconds shown now; `seconds` + 1 before the count-down starts.
    int value() const;
    QString timerText() const;

    CountdownTimer* timer() const { return m_timer.get(); }

signals:
    void secondsChanged();
    void valueChanged();

protected:
    // Starts the count-down; its end calls countdownEnded().
    void startCountdown();
    virtual void countdownEnded() {}

private:
    int m_seconds = 5;
    std::unique_ptr<CountdownTimer> m_timer;
};

} // namespace kelu::workout
