// Figures of a running exercise on the real clock:
//  1. wake-ups per second of a running count-down (goal: 1 per second);
//  2. cue onset: from the timer publishing the half-way value to the half-way clip sounding, on
//     the real playlist player;
//  3. process CPU time of a running exercise (video + timer + cues) against the same video
//     looping in a bare Qt Quick window, and their ratio.
// Needs a display (run under xvfb-run). `--seconds N` shortens the CPU runs (default 30).
#include "kelu_components/features/exercise_player/domain/ControllerExerciseVideo.h"
#include "kelu_components/features/exercise_player/domain/ExercisePlayer.h"
#include "kelu_components/platform/AudioPlaylistPlayer.h"
#include "kelu_components/platform/AudioSession.h"
#include "kelu_components/platform/CountdownTimer.h"
#include "kelu_components/platform/RecordingAudioPlayer.h"
#include "kelu_components/platform/SystemClock.h"
#include "kelu_components/platform/VideoController.h"
#include "kelu_components/state/Container.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QVideoSink>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace kelu;

namespace {

const QString kMedia = QStringLiteral(KELU_SOURCE_DIR "/../apps/kelu-sandbox/content/media/");

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

// A video that is ready at once and shows nothing (for the clock-only figures).
class StillVideo final : public IExerciseVideo {
public:
    void initialize(std::function<void(bool)> done) override {
        QTimer::singleShot(0, this, [done] { done(true); });
    }
    void setLooping(bool) override {}
    void play() override {}
    void pause() override {}
    void seekTo(qint64) override {}
    void dispose() override {}
    bool isInitialized() const override { return true; }
};

ExerciseMedia mediaOf(int duration) {
    ExerciseMedia m;
    m.durationSeconds = duration;
    m.videoUrl = QUrl::fromLocalFile(kMedia + "squat.mp4").toString();
    m.nameClipUrl = QUrl::fromLocalFile(kMedia + "squat-name.mp3").toString();
    m.formTipsClipUrl = QUrl::fromLocalFile(kMedia + "squat-tip.mp3").toString();
    return m;
}

void wakeUps() {
    SystemClock clock;
    state::Container container;
    RecordingAudioPlayer audio;
    AudioSession session;
    ExercisePlayer player(ExercisePlayerVariant::prescription(), mediaOf(60),
                          ExercisePlayer::Services{clock, container, audio, session,
                                                   [](const QUrl&, VideoPlayerOptions) {
                                                       return std::make_unique<StillVideo>();
                                                   }},
                          {});
    player.setUp();
    runFor(200); // the video is ready, the timer runs
    const quint64 before = clock.wakeUps();
    const int seconds = 8;
    runFor(seconds * 1000);
    const double perSecond = double(clock.wakeUps() - before) / seconds;
    std::printf("count-down wake-ups: %.2f per second over %d s (goal 1)\n", perSecond, seconds);
}

void cueOnset() {
    std::vector<double> onsets;
    for (int run = 0; run < 3; ++run) {
        SystemClock clock;
        state::Container container;
        AudioPlaylistPlayer audio;
        AudioSession session;
        // D = 4: the half-way value 2 comes 1 s after the start, after the countdown at 3.
        ExercisePlayer player(ExercisePlayerVariant::prescription(), mediaOf(4),
                              ExercisePlayer::Services{clock, container, audio, session,
                                                       [](const QUrl&, VideoPlayerOptions) {
                                                           return std::make_unique<StillVideo>();
                                                       }},
                              {});
        QElapsedTimer since;
        qint64 publishedAt = -1;
        qint64 soundedAt = -1;
        player.setUp();
        runFor(50);
        QObject::connect(player.timerController(), &CountdownTimer::valueChanged, [&](int v) {
            if (v == 2)
                publishedAt = since.nsecsElapsed();
        });
        QObject::connect(&audio, &AudioPlaylistPlayer::clipStarted, [&](int index) {
            if (publishedAt >= 0 && soundedAt < 0 && index == 3)
                soundedAt = since.nsecsElapsed();
        });
        since.start();
        runFor(4000);
        if (publishedAt >= 0 && soundedAt >= 0)
            onsets.push_back((soundedAt - publishedAt) / 1e6);
        player.tearDown();
    }
    if (onsets.empty()) {
        std::printf("cue onset: the half-way clip never started\n");
        return;
    }
    std::sort(onsets.begin(), onsets.end());
    std::printf("cue onset (half-way value -> clip playing): median %.1f ms, min %.1f, max %.1f "
                "over %zu runs\n",
                onsets[onsets.size() / 2], onsets.front(), onsets.back(), onsets.size());
}

const char* kWindowQml = R"(
import QtQuick
import QtMultimedia
Item {
    width: 390; height: 844
    property alias sink: output.videoSink
    property string timerText
    VideoOutput { id: output; anchors.fill: parent; fillMode: VideoOutput.PreserveAspectFit }
    Text { y: 40; anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: 48
           text: parent.timerText }
}
)";

struct Window {
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* root = nullptr;
    Window() {
        QQmlComponent component(&engine);
        component.setData(kWindowQml, QUrl());
        root = qobject_cast<QQuickItem*>(component.create());
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        root->setParentItem(window.contentItem());
        window.resize(390, 844);
        window.show();
    }
    ~Window() { delete root; }
    QVideoSink* sink() const { return root->property("sink").value<QVideoSink*>(); }
};

double bareVideo(int seconds) {
    Window w;
    VideoController video(QUrl::fromLocalFile(kMedia + "squat.mp4"),
                          ExercisePlayer::playerOptions());
    video.attachView(w.sink());
    video.setLooping(true);
    video.initialize(); // not waited for: play starts once the media is loaded
    video.play();
    runFor(1500); // loaded and playing
    const double start = cpuSeconds();
    runFor(seconds * 1000);
    const double used = cpuSeconds() - start;
    video.dispose();
    runFor(200);
    return used;
}

double runningExercise(int seconds) {
    Window w;
    SystemClock clock;
    state::Container container;
    AudioPlaylistPlayer audio;
    AudioSession session;
    // Long enough that the timer runs through the whole measurement, with both timing cues in it.
    const int duration = seconds * 2 + 2;
    ExercisePlayer player(ExercisePlayerVariant::prescription(), mediaOf(duration),
                          ExercisePlayer::Services{clock, container, audio, session,
                                                   ControllerExerciseVideo::factory()},
                          {});
    QObject::connect(&player, &ExercisePlayer::changed,
                     [&] { w.root->setProperty("timerText", player.timerText()); });
    player.setUp();
    auto* video = static_cast<ControllerExerciseVideo*>(player.video());
    video->controller().attachView(w.sink());
    runFor(1500);
    const double start = cpuSeconds();
    runFor(seconds * 1000);
    const double used = cpuSeconds() - start;
    const int clips = int(audio.clips().size());
    player.tearDown();
    runFor(200);
    std::printf("  exercise: timer at %s, %d clips in the playlist\n",
                qPrintable(player.timerText()), clips);
    return used;
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 30;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::max(1, std::atoi(argv[i + 1]));
    QGuiApplication app(argc, argv);

    wakeUps();
    cueOnset();
    const double bare = bareVideo(seconds);
    const double exercise = runningExercise(seconds);
    std::printf("CPU time over %d s: bare looping video %.2f s, running exercise %.2f s, "
                "ratio %.2f\n",
                seconds, bare, exercise, bare > 0 ? exercise / bare : 0.0);
    return 0;
}
