#include "kelu_components/features/workout/data/ExerciseData.h"

#include "kelu_api/models/JsonObjectReader.h"
#include "kelu_api/models/RecordSupport.h"

namespace kelu::workout {

ExerciseData ExerciseData::fromJson(const nlohmann::json& json) {
    const JsonObjectReader r(json);
    return ExerciseData({
        .id = r.intOr("id", 0),
        .name = r.stringOr("name"),
        .isBilateral = r.boolOr("is_bilateral", false),
        .tags = r.stringListOrEmpty("tags"),
        .recommendedDuration = r.intOr("recommended_duration", 0),
        .exerciseVideoUrl = r.stringOr("exercise_video_url"),
        .exerciseImageUrl = r.stringOr("exercise_image_url"),
        .exerciseEquipment = r.recordListOrEmpty<Equipment>("exercise_equipment"),
        .exerciseCues = r.recordListOrEmpty<ExerciseCue>("exercise_cues"),
        .exerciseAudioCueUrl = r.stringOr("exercise_audio_cue_url"),
        .exerciseAudioNameUrl = r.stringOr("exercise_audio_name_url"),
    });
}

nlohmann::ordered_json ExerciseData::toJson() const {
    return {
        {"id", m_fields.id},
        {"name", m_fields.name},
        {"is_bilateral", m_fields.isBilateral},
        {"tags", m_fields.tags},
        {"recommended_duration", m_fields.recommendedDuration},
        {"exercise_video_url", m_fields.exerciseVideoUrl},
        {"exercise_image_url", m_fields.exerciseImageUrl},
        {"exercise_equipment", records::toJsonArray(m_fields.exerciseEquipment)},
        {"exercise_cues", records::toJsonArray(m_fields.exerciseCues)},
        {"exercise_audio_cue_url", m_fields.exerciseAudioCueUrl},
        {"exercise_audio_name_url", m_fields.exerciseAudioNameUrl},
    };
}

ExerciseData ExerciseData::copyWith(Changes changes) const {
    Fields fields = m_fields;
    records::replace(fields.id, changes.id);
    records::replace(fields.name, changes.name);
    records::replace(fields.isBilateral, changes.isBilateral);
    records::replace(fields.tags, changes.tags);
    records::replace(fields.recommendedDuration, changes.recommendedDuration);
    records::replace(fields.exerciseVideoUrl, changes.exerciseVideoUrl);
    records::replace(fields.exerciseImageUrl, changes.exerciseImageUrl);
    records::replace(fields.exerciseEquipment, changes.exerciseEquipment);
    records::replace(fields.exerciseCues, changes.exerciseCues);
    records::replace(fields.exerciseAudioCueUrl, changes.exerciseAudioCueUrl);
    records::replace(fields.exerciseAudioNameUrl, changes.exerciseAudioNameUrl);
    return ExerciseData(std::move(fields));
}

std::vector<std::string> ExerciseData::getExerciseCues() const {
    std::vector<std::string> labels;
    labels.reserve(m_fields.exerciseCues.size());
    for (const ExerciseCue& cue : m_fields.exerciseCues)
        labels.push_back(cue.label());
    return labels;
}

} // namespace kelu::workout

std::size_t std::hash<kelu::workout::ExerciseData>::operator()(
    const kelu::workout::ExerciseData& v) const noexcept {
    return kelu::records::hashFields(v.id(), v.name(), v.isBilateral(), v.tags(),
                                     v.recommendedDuration(), v.exerciseVideoUrl(),
                                     v.exerciseImageUrl(), v.exerciseEquipment(), v.exerciseCues(),
                                     v.exerciseAudioCueUrl(), v.exerciseAudioNameUrl());
}
