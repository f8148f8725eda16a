#pragma once

#include "WorkoutSessionScreenModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu {
class CountdownTimer;
}

namespace kelu::workout {

// The count-down before an entry ("get ready" before the first, "take a rest" before the
// others), then its exercise. Back on the first entry returns to the phase; on later entries to
// the previous exercise. No audio.
class WorkoutSessionComingUpModel : public kelu::workout::WorkoutSessionScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int seconds MEMBER m_seconds NOTIFY inputChanged)
    Q_PROPERTY(int currentNumberExercise MEMBER m_currentNumberExercise NOTIFY inputChanged)
    // "GET READY" or "TAKE A REST".
    Q_PROPERTY(QString countdownLabel READ countdownLabel NOTIFY inputChanged)
    Q_PROPERTY(QString timerText READ timerText NOTIFY valueChanged)
    Q_PROPERTY(int value READ value NOTIFY valueChanged)

public:
    explicit WorkoutSessionComingUpModel(QObject* parent = nullptr);
    ~WorkoutSessionComingUpModel() override;

    QString countdownLabel() const;
    QString timerText() const;
    int value() const;

    // The next arrow (and the count-down's end).
    Q_INVOKABLE void tapNext();
    Q_INVOKABLE void tapBack();

    CountdownTimer* timer() const { return m_timer.get(); }

signals:
    void inputChanged();
    void valueChanged();

protected:
    void start() override;

private:
    int m_seconds = 5;
    int m_currentNumberExercise = 1;
    std::unique_ptr<CountdownTimer> m_timer;
};

} // namespace kelu::workout
