/*
 * Keeps a copy of one prescribed exercise and hands its parts out as Qt values. A new id rebinds
 * the watch, whose callback stores the arriving exercise or clears the old one. The getters read
 * only that copy and answer with an empty value or 0 while there is none.
 */
#include "PrescribedExerciseModel.h"

#include "kelu_components/features/prescription/provider/GetPrescribedExerciseProvider.h"

#include <algorithm>
#include <limits>

namespace kelu::prescriptions {

void PrescribedExerciseModel::setPrescribedExerciseId(int id) {
    // Setting the same id again leaves the current watch alone.
    if (m_id == id)
        return;
    m_id = id;
    rebind();
}

void PrescribedExerciseModel::bind() {
    watch(getPrescribedExerciseProvider(m_id), [this](const PrescribedExercise* data) {
        return assign(m_exercise, data ? std::optional(*data) : std::nullopt);
    });
}

QString PrescribedExerciseModel::name() const {
    return m_exercise ? QString::fromStdString(m_exercise->name()) : QString();
}

int PrescribedExerciseModel::durationSeconds() const {
    if (!m_exercise)
        return 0;
    // The upper bound is 2147483 seconds, the most that still fits an int when multiplied by 1000;
    // -5 becomes 0 and 3000000 becomes 2147483.
    return static_cast<int>(std::clamp<std::int64_t>(m_exercise->recommendedDuration(), 0,
                                                     std::numeric_limits<int>::max() / 1000));
}

QString PrescribedExerciseModel::videoUrl() const {
    return m_exercise ? QString::fromStdString(m_exercise->exerciseVideo()) : QString();
}

QString PrescribedExerciseModel::nameClipUrl() const {
    return m_exercise ? QString::fromStdString(m_exercise->exerciseAudioName()) : QString();
}

QString PrescribedExerciseModel::formTipsClipUrl() const {
    return m_exercise ? QString::fromStdString(m_exercise->exerciseAudioCue()) : QString();
}

QStringList PrescribedExerciseModel::cueTexts() const {
    QStringList texts;
    if (m_exercise)
        for (const ExerciseCue& cue : m_exercise->exerciseCues())
            texts << QString::fromStdString(cue.label());
    return texts;
}

} // namespace kelu::prescriptions
