#pragma once

namespace kelu {

// Which spoken clips the exercise player plays.
struct AudioSettings {
    bool audioName = true;  // the exercise's name at the start
    bool timingCues = true; // the half-way and final-countdown clips
    bool formTips = true;   // the form tips after the name

    bool operator==(const AudioSettings&) const = default;
};

} // namespace kelu
