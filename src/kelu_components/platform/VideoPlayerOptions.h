#pragma once

namespace kelu {

// Options every video controller of the module is created with.
struct VideoPlayerOptions {
    // Plays alongside other apps' audio instead of interrupting it (a phone session setting).
    bool mixWithOthers = true;
    // When false, playback pauses while the app is in the background.
    bool allowBackgroundPlayback = false;

    bool operator==(const VideoPlayerOptions&) const = default;
};

} // namespace kelu
