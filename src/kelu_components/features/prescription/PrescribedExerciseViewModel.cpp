#include "PrescribedExerciseViewModel.h"

#include "kelu_components/features/prescription/provider/GetPrescribedExerciseProvider.h"

#include <algorithm>
#include <limits>

namespace kelu::prescriptions {

void PrescribedExerciseViewModel::setPrescribedExerciseId(double value) {
    const auto id = static_cast<qint64>(value);
    if (m_id == id)
        return;
    m_id = id;
    rebind();
}

void PrescribedExerciseViewModel::bind() {
    watch(getPrescribedExerciseProvider(m_id), [this](const PrescribedExercise* data) {
        return assign(m_exercise, data ? std::optional(*data) : std::nullopt);
    });
}

QString PrescribedExerciseViewModel::name() const {
    return m_exercise ? QString::fromStdString(m_exercise->name()) : QString();
}

int PrescribedExerciseViewModel::durationSeconds() const {
    if (!m_exercise)
        return 0;
    return static_cast<int>(std::clamp<std::int64_t>(m_exercise->recommendedDuration(), 0,
                                                     std::numeric_limits<int>::max() / 1000));
}

QString PrescribedExerciseViewModel::videoUrl() const {
    return m_exercise ? QString::fromStdString(m_exercise->exerciseVideo()) : QString();
}

QString PrescribedExerciseViewModel::nameClipUrl() const {
    return m_exercise ? QString::fromStdString(m_exercise->exerciseAudioName()) : QString();
}

QString PrescribedExerciseViewModel::formTipsClipUrl() const {
    return m_exercise ? QString::fromStdString(m_exercise->exerciseAudioCue()) : QString();
}

QStringList PrescribedExerciseViewModel::cueTexts() const {
    QStringList texts;
    if (m_exercise)
        for (const ExerciseCue& cue : m_exercise->exerciseCues())
            texts << QString::fromStdString(cue.label());
    return texts;
}

} // namespace kelu::prescriptions
