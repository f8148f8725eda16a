#pragma once

#include "WorkoutSessionCountdownModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu::workout {

// The count-down before an entry ("get ready" before the first, "take a rest" before the
// others), then its exercise. Back on the first entry returns to the phase; on later entries to
// the previous exercise. No audio.
class WorkoutSessionComingUpModel : public kelu::workout::WorkoutSessionCountdownModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentNumberExercise MEMBER m_currentNumberExercise NOTIFY inputChanged)
    // "GET READY" or "TAKE A REST".
    Q_PROPERTY(QString countdownLabel READ countdownLabel NOTIFY inputChanged)

public:
    explicit WorkoutSessionComingUpModel(QObject* parent = nullptr);
    ~WorkoutSessionComingUpModel() override;

    QString countdownLabel() const;

    // The next arrow (and the count-down's end).
    Q_INVOKABLE void tapNext();
    Q_INVOKABLE void tapBack();

signals:
    void inputChanged();

protected:
    void platformBack() override { tapBack(); }
    void start() override;
    void countdownEnded() override;

private:
    int m_currentNumberExercise = 1;
};

} // namespace kelu::workout
