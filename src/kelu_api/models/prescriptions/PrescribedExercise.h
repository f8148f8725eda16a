/*
 * Declares a prescribed exercise as a record that holds its coaching lines by value, which is why
 * the cue's header is included.
 */
#pragma once

#include "kelu_api/models/Record.h"
#include "kelu_api/models/prescriptions/ExerciseCue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelu::prescriptions {

// Comments inside this list must be block comments: the backslash would carry a line comment on
// into the following rows and drop them from the macro. The media fields are plain strings, so
// code that shows them has to cope with empty text rather than test an optional.
#define KELU_PRESCRIBED_EXERCISE_FIELDS(F)                                                         \
    F(std::int64_t, id, "id", Required)                                                            \
    F(std::string, name, "name", Required)                                                         \
    F(bool, isBilateral, "is_bilateral", Required)                                                 \
    F(std::int64_t, recommendedDuration, "recommended_duration", Defaulted) /* seconds */          \
    F(std::string, exerciseVideo, "exercise_video", Defaulted)                                     \
    F(std::string, exerciseImage, "exercise_image", Defaulted)                                     \
    F(std::string, exerciseAudioCue, "exercise_audio_cue", Defaulted)                              \
    F(std::string, exerciseAudioName, "exercise_audio_name", Defaulted)                            \
    F(std::vector<ExerciseCue>, exerciseCues, "exercise_cues", Required)

// An exercise the service prescribes, with its media and coaching lines.
class PrescribedExercise {
public:
    KELU_JSON_RECORD(PrescribedExercise, KELU_PRESCRIBED_EXERCISE_FIELDS)
};

} // namespace kelu::prescriptions

KELU_RECORD_HASH(kelu::prescriptions::PrescribedExercise)
