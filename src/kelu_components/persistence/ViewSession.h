#pragma once

namespace kelu {

// The user's pages across openings of the module's view. Once the view has closed nothing is
// open for the user, so the next launch message builds the pages anew from its keys, even with
// an unchanged start page; `generation` counts those fresh starts.
struct ViewSession {
    int generation = 0;
    bool closedSinceLaunch = false;

    bool operator==(const ViewSession&) const = default;
};

} // namespace kelu
