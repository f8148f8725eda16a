/*
 * Builds an ExercisePlayer on test doubles and keeps hold of them, so that a test can drive time
 * and the video by hand and read back what the player asked for. make constructs the player, start
 * also sets it up and finishes the video, and the take functions return the calls recorded since
 * the last take. The string helpers spell clips and calls the way the recordings do, for direct
 * comparison.
 */
#pragma once

#include "FakeExerciseVideo.h"
#include "kelu_components/features/exercise_player/domain/AudioSettingsController.h"
#include "kelu_components/features/exercise_player/domain/ExercisePlayer.h"
#include "kelu_components/features/exercise_player/domain/PrescriptionAudioSettingsController.h"
#include "kelu_components/platform/AudioSession.h"
#include "kelu_components/platform/DesktopPlatformServices.h"
#include "kelu_components/platform/ManualClock.h"
#include "kelu_components/platform/RecordingAudioPlayer.h"
#include "kelu_components/state/Container.h"

#include <QPointer>

#include <memory>

namespace kelu::test {

inline const QString kNameClip = QStringLiteral("https://media.test/squat-name.mp3");
inline const QString kTipsClip = QStringLiteral("https://media.test/squat-tip.mp3");
inline const QString kVideo = QStringLiteral("https://media.test/squat.mp4");

// A clip's text form, as playlist returns it: the kind, a colon, then the location.
inline QString urlClip(const QString& u) {
    return QStringLiteral("url:") + u;
}
inline const QString kName = urlClip(kNameClip);
inline const QString kTips = urlClip(kTipsClip);
inline const QString kHalf = QStringLiteral("asset:assets/audio/audio-half-way.mp3");
inline const QString kCount = QStringLiteral("asset:assets/audio/audio-countdown.mp3");
inline QString appended(const QString& clip) {
    return QStringLiteral("append(%1)").arg(clip);
}
inline QString seek(int i) {
    return QStringLiteral("seekToClip(%1)").arg(i);
}

// One exercise player with a manual clock, a recording audio player, a fake video and the real
// settings cells.
struct PlayerRig {
    // The player is declared last and so destroyed first, while the services it was given still
    // exist. Its callbacks capture this, so a rig must not be copied or moved once make has run.
    ManualClock clock;
    state::Container container;
    RecordingAudioPlayer audio;
    AudioSession session;
    DesktopPlatformServices platform;
    // The player owns the video; this pointer turns null when the video is destroyed.
    QPointer<FakeExerciseVideo> video;
    QUrl videoSource;
    std::optional<VideoPlayerOptions> videoOptions;
    // Where the player takes its spoken clips from; empty: their URLs.
    std::function<QString(const QString&)> clipSource;
    int ends = 0;
    int previous = 0;
    std::unique_ptr<ExercisePlayer> player;

    // Static, so that tests of the element can use the same media without a rig.
    static ExerciseMedia media(int duration) {
        ExerciseMedia m;
        m.durationSeconds = duration;
        m.videoUrl = kVideo;
        m.nameClipUrl = kNameClip;
        m.formTipsClipUrl = kTipsClip;
        m.cueTexts = {QStringLiteral("Feet shoulder-width apart"),
                      QStringLiteral("Sit back into your hips")};
        return m;
    }

    // When given is set, its own duration counts and the duration argument has no effect. A second
    // call replaces the player but does not reset ends or previous.
    ExercisePlayer& make(ExercisePlayerHost host, int duration, bool withPrevious = false,
                         std::optional<ExerciseMedia> given = std::nullopt) {
        ExercisePlayer::Actions actions;
        actions.onEnd = [this] { ++ends; };
        if (withPrevious)
            actions.onPrevious = [this] { ++previous; };
        ExerciseVideoFactory factory = [this](const QUrl& source, VideoPlayerOptions options) {
            videoSource = source;
            videoOptions = options;
            auto v = std::make_unique<FakeExerciseVideo>();
            // Taken before the move below, which leaves v empty.
            video = v.get();
            return std::unique_ptr<IExerciseVideo>(std::move(v));
        };
        player = std::make_unique<ExercisePlayer>(
            ExercisePlayerVariant::of(host), given.value_or(media(duration)),
            ExercisePlayer::Services{clock, container, audio, session, factory, &platform,
                                     clipSource},
            actions);
        return *player;
    }

    // Set up and, unless told otherwise, the video ready at once.
    ExercisePlayer& start(ExercisePlayerHost host, int duration, bool videoReady = true) {
        make(host, duration);
        // Has to come before finish, which needs the video from the factory and the callback that
        // initialize stored.
        player->setUp();
        if (videoReady)
            video->finish(true);
        return *player;
    }

    QStringList takeCalls() {
        QStringList c = audio.calls();
        audio.clearCalls();
        return c;
    }
    QStringList takeVideoCalls() {
        // Empty if no video was made yet or it is already gone.
        QStringList c = video ? video->calls : QStringList{};
        if (video)
            video->calls.clear();
        return c;
    }
    QStringList playlist() const {
        QStringList out;
        for (const auto& clip : audio.clips())
            out << clip.toString();
        return out;
    }

    // Gives the notifier from the container the player also uses, picked by host because each host
    // has its own settings.
    AudioSettingsToggles& settings(ExercisePlayerHost host) {
        if (host == ExercisePlayerHost::Workout)
            return container.notifier(audioSettingsControllerProvider.notifier());
        return container.notifier(prescriptionAudioSettingsControllerProvider.notifier());
    }
};

} // namespace kelu::test
