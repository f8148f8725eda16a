#include "kelu_api/models/prescriptions/PrescribedExercise.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::prescriptions {

PrescribedExercise PrescribedExercise::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return PrescribedExercise({
        .id = r.requiredInt("id"),
        .name = r.requiredString("name"),
        .isBilateral = r.requiredBool("is_bilateral"),
        .recommendedDuration = r.intOr("recommended_duration", 0),
        .exerciseVideo = r.stringOr("exercise_video"),
        .exerciseImage = r.stringOr("exercise_image"),
        .exerciseAudioCue = r.stringOr("exercise_audio_cue"),
        .exerciseAudioName = r.stringOr("exercise_audio_name"),
        .exerciseCues = r.requiredRecordList<ExerciseCue>("exercise_cues"),
    });
}

nlohmann::ordered_json PrescribedExercise::toJson() const {
    return {
        {"id", m_fields.id},
        {"name", m_fields.name},
        {"is_bilateral", m_fields.isBilateral},
        {"recommended_duration", m_fields.recommendedDuration},
        {"exercise_video", m_fields.exerciseVideo},
        {"exercise_image", m_fields.exerciseImage},
        {"exercise_audio_cue", m_fields.exerciseAudioCue},
        {"exercise_audio_name", m_fields.exerciseAudioName},
        {"exercise_cues", records::toJsonArray(m_fields.exerciseCues)},
    };
}

PrescribedExercise PrescribedExercise::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.name, changes.name);
    records::replace(fields.isBilateral, changes.isBilateral);
    records::replace(fields.recommendedDuration, changes.recommendedDuration);
    records::replace(fields.exerciseVideo, changes.exerciseVideo);
    records::replace(fields.exerciseImage, changes.exerciseImage);
    records::replace(fields.exerciseAudioCue, changes.exerciseAudioCue);
    records::replace(fields.exerciseAudioName, changes.exerciseAudioName);
    records::replace(fields.exerciseCues, changes.exerciseCues);
    return PrescribedExercise(std::move(fields));
}

} // namespace kelu::prescriptions

std::size_t std::hash<kelu::prescriptions::PrescribedExercise>::operator()(
    const kelu::prescriptions::PrescribedExercise& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.name(), v.isBilateral(), v.recommendedDuration(),
                                     v.exerciseVideo(), v.exerciseImage(), v.exerciseAudioCue(),
                                     v.exerciseAudioName(), v.exerciseCues());
}
