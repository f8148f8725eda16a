#pragma once

namespace kelu::assessment_catalogue {

// How many catalogue entries the user has completed, of how many.
struct AssessmentsCounter {
    int completed = 0;
    int total = 0;

    bool operator==(const AssessmentsCounter&) const = default;
};

} // namespace kelu::assessment_catalogue
