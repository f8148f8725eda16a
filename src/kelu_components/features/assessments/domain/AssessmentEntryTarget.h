#pragma once

#include "assessments_repository/AssessmentInfo.h"

#include <cstdint>

namespace kelu::assessment_catalogue {

// What a tap on a catalogue entry opens: the single assessment when the entry names one (even
// when it also names a series), otherwise the series, otherwise nothing.
struct AssessmentEntryTarget {
    enum class Kind { Nothing, Assessment, Series };

    Kind kind = Kind::Nothing;
    std::int64_t id = 0;

    static AssessmentEntryTarget of(const assessments_repository::AssessmentInfo& info);

    bool operator==(const AssessmentEntryTarget&) const = default;
};

} // namespace kelu::assessment_catalogue
