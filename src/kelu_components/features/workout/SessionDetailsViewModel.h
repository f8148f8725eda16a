#pragma once

#include "SessionDetailsRow.h"
#include "kelu_components/common_widgets/RecordListModel.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/features/workout/data/Workout.h"
#include "kelu_components/state/Subscription.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu::workout {

// The overview's view of the loaded workout: its texts, the four information cards, the blocks
// with their exercises, and "Get Started". Holding it keeps the workout (and the background
// fetch of its videos) alive beneath the running session.
class SessionDetailsViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QString areaOfBody READ areaOfBody NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString durationText READ durationText NOTIFY changed)
    Q_PROPERTY(QString exercisesText READ exercisesText NOTIFY changed)
    Q_PROPERTY(QString modality READ modality NOTIFY changed)
    Q_PROPERTY(QString equipmentText READ equipmentText NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    // The blocks' headings and exercises, one row each (SessionDetailsRow).
    Q_PROPERTY(kelu::RecordListModelBase* rows READ rows CONSTANT)
public:
    explicit SessionDetailsViewModel(QObject* parent = nullptr);
    ~SessionDetailsViewModel() override;

    bool ready() const { return m_workout.has_value(); }
    QString areaOfBody() const;
    QString name() const;
    QString durationText() const;
    QString exercisesText() const;
    QString modality() const;
    QString equipmentText() const;
    QString description() const;
    RecordListModel<SessionDetailsRow>* rows() { return &m_rows; }

    // Counts a started workout (every press) and opens the session.
    Q_INVOKABLE void getStarted();

protected:
    void bind() override;

private:
    // The exercise count follows the loader but notifies on its own; the prefetch only needs
    // to be held.
    state::Subscription m_count;
    state::Subscription m_prefetch;
    std::optional<Workout> m_workout;
    std::int64_t m_exerciseCount = 0;
    RecordListModel<SessionDetailsRow> m_rows;
};

} // namespace kelu::workout
