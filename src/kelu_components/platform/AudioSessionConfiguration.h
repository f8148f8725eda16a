#pragma once

namespace kelu {

// How the platform audio session is set up; on a phone these map to the OS session settings.
struct AudioSessionConfiguration {
    enum class IosCategory { Ambient, SoloAmbient, Playback, Record, PlayAndRecord, MultiRoute };
    enum class IosMode {
        Default,
        GameChat,
        Measurement,
        MoviePlayback,
        SpokenAudio,
        VideoChat,
        VideoRecording,
        VoiceChat,
        VoicePrompt
    };
    enum class AndroidContentType { Unknown, Speech, Music, Movie, Sonification };

    IosCategory iosCategory = IosCategory::SoloAmbient;
    IosMode iosMode = IosMode::Default;
    int iosCategoryOptions = 0; // bit set; 0 = none
    AndroidContentType androidContentType = AndroidContentType::Unknown;
    int androidUsage = 1; // 1 = media
    int androidFlags = 0;
    int androidAudioFocusGainType = 1; // 1 = gain
    bool androidWillPauseWhenDucked = false;

    // The set-up of every screen that plays spoken cues: playback of spoken audio that pauses,
    // rather than ducks, when the system asks.
    static AudioSessionConfiguration speech() {
        AudioSessionConfiguration c;
        c.iosCategory = IosCategory::Playback;
        c.iosMode = IosMode::SpokenAudio;
        c.iosCategoryOptions = 0;
        c.androidContentType = AndroidContentType::Speech;
        c.androidUsage = 1;
        c.androidFlags = 0;
        c.androidAudioFocusGainType = 1;
        c.androidWillPauseWhenDucked = true;
        return c;
    }

    bool operator==(const AudioSessionConfiguration&) const = default;
};

} // namespace kelu
