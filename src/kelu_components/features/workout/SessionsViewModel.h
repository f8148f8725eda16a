#pragma once

#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/features/workout/domain/WorkoutPregeneratedState.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu::workout {

// The pre-made sessions page's view of its lists: which screen and which of the three layouts
// to show, the templates of each, and the tap that generates one.
class SessionsViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Layout layout READ layout NOTIFY changed)
    // Templates: {id, name, imageUrl, durationText, description}.
    Q_PROPERTY(QVariantList workouts READ workouts NOTIFY changed)
    Q_PROPERTY(QVariantList recommendedWorkouts READ recommendedWorkouts NOTIFY changed)
    // Categories: {name, workouts: [template]}.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
public:
    enum class Layout { Empty, Grid, RecommendedAndCategories };
    Q_ENUM(Layout)

    explicit SessionsViewModel(QObject* parent = nullptr);
    ~SessionsViewModel() override;

    static Layout layoutOf(const WorkoutPregeneratedState& state);

    Layout layout() const;
    QVariantList workouts() const;
    QVariantList recommendedWorkouts() const;
    QVariantList categories() const;

    // Chooses the template and opens the loading page, which generates it.
    Q_INVOKABLE void openTemplate(qint64 templateId);

protected:
    void bind() override;

private:
    std::optional<WorkoutPregeneratedState> m_state;
};

} // namespace kelu::workout
