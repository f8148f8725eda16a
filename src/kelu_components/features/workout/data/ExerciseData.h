/*
 * Describes an exercise and its media as a record built from one field list. The equipment and cue
 * lists nest records of their own, and a small helper reduces the cues to their labels for
 * display.
 */
#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_components/features/workout/data/Equipment.h"
#include "kelu_components/features/workout/data/ExerciseCue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::workout {

// Defaulted hides the difference between a missing member and an empty one: without
// "recommended_duration" the value is 0, just as if 0 had been sent. The leniency stops at this
// level, since the members of each nested Equipment and ExerciseCue are Required.
#define KELU_EXERCISE_DATA_FIELDS(F)                                                               \
    F(std::int64_t, id, "id", Defaulted)                                                           \
    F(std::string, name, "name", Defaulted)                                                        \
    F(bool, isBilateral, "is_bilateral", Defaulted)                                                \
    F(std::vector<std::string>, tags, "tags", Defaulted)                                           \
    F(std::int64_t, recommendedDuration, "recommended_duration", Defaulted)                        \
    F(std::string, exerciseVideoUrl, "exercise_video_url", Defaulted)                              \
    F(std::string, exerciseImageUrl, "exercise_image_url", Defaulted)                              \
    F(std::vector<Equipment>, exerciseEquipment, "exercise_equipment", Defaulted)                  \
    F(std::vector<ExerciseCue>, exerciseCues, "exercise_cues", Defaulted)                          \
    F(std::string, exerciseAudioCueUrl, "exercise_audio_cue_url", Defaulted)                       \
    F(std::string, exerciseAudioNameUrl, "exercise_audio_name_url", Defaulted)

// A workout exercise with its media. Every member may be missing ({} reads as zeros, empty texts
// and empty lists).
class ExerciseData {
public:
    // Supplies m_fields, which getExerciseCues() reads directly.
    KELU_JSON_RECORD(ExerciseData, KELU_EXERCISE_DATA_FIELDS)

    // The wording of each cue, in order: what the exercise screen lists.
    std::vector<std::string> getExerciseCues() const;
};

} // namespace kelu::workout

// Stands outside the namespace, so the type is named in full.
KELU_RECORD_HASH(kelu::workout::ExerciseData)
