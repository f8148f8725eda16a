// Figures of a running exercise on the real clock:
//  1. wake-ups per second of a running count-down (goal: 1 per second);
//  2. cue onset: from the timer publishing the half-way value to the half-way clip sounding, on
//     the real playlist player, into the audio device it names;
//  3. peak resident memory and process CPU time of the module's exercise page playing one
//     exercise (video, timer, cues, served by the sandbox) against the same video looping in a
//     bare Qt Quick window: each in its own process, run in interleaved pairs, medians.
// Needs a display (run under xvfb-run). `--seconds N` sets each measured run (default 15),
// `--pairs N` the number of pairs (default 3).
#include "PeakResident.h"
#include "kelu/KeluModule.h"
#include "kelu_components/features/exercise_player/domain/ControllerExerciseVideo.h"
#include "kelu_components/features/exercise_player/domain/ExercisePlayer.h"
#include "kelu_components/platform/AudioPlaylistPlayer.h"
#include "kelu_components/platform/AudioSession.h"
#include "kelu_components/platform/CountdownTimer.h"
#include "kelu_components/platform/RecordingAudioPlayer.h"
#include "kelu_components/platform/SystemClock.h"
#include "kelu_components/platform/VideoController.h"
#include "kelu_components/state/Container.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoSink>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kelu_sandbox/SandboxServer.h"

using namespace kelu;
using kelu::bench::peakResidentMiB;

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

// The module's exercise page, as a host shows it: launched against the sandbox, the exercise
// fetched, its video cached and playing with the timer and the spoken cues.
double runningExercise(int seconds) {
    sandbox::SandboxServer server(sandbox::SandboxServer::Options{"bench-key"});
    const QString base = QString::fromStdString(server.start());
    QTemporaryDir cache;
    KeluModule module({QStringLiteral("com.kelu.bench"), cache.path()});
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    module.open(&window);
    bool launched = false;
    module.sendLaunchMessage(QStringLiteral(R"({"apiKey":"bench-key","userId":"bench",)"
                                            R"("apiBaseUrl":"%1","startingPage":"directory"})")
                                 .arg(base),
                             [&](const KeluReply& reply) { launched = reply.ok; });
    runFor(300);
    QObject* shell =
        module.rootItem() ? module.rootItem()->property("shell").value<QObject*>() : nullptr;
    QObject* navigator = shell ? shell->property("navigator").value<QObject*>() : nullptr;
    if (!launched || !navigator) {
        std::fprintf(stderr, "the module did not start\n");
        std::exit(1);
    }
    QMetaObject::invokeMethod(
        navigator, "pushPage",
        Q_ARG(QUrl, QUrl(QStringLiteral(
                        "qrc:/qt/qml/Kelu/Features/ExercisePlayer/ExercisePlayerPreviewPage.qml"))),
        Q_ARG(QVariantMap, QVariantMap()));
    runFor(3000); // fetched, cached, initialised and playing
    const double start = cpuSeconds();
    runFor(seconds * 1000);
    const double used = cpuSeconds() - start;
    module.close();
    runFor(200);
    return used;
}

struct Run {
    double cpu = 0;
    double peakMiB = 0;
};

Run runChild(const QString& self, const QString& mode, int seconds) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {QStringLiteral("--child"), mode, QStringLiteral("--seconds"),
                       QString::number(seconds)});
    child.waitForFinished(seconds * 1000 + 60000);
    Run run;
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.size() == 4 && words[0] == "cpu" && words[2] == "peak") {
        run.cpu = words[1].toDouble();
        run.peakMiB = words[3].toDouble();
    } else {
        std::fprintf(stderr, "the %s run gave no figures\n", qPrintable(mode));
    }
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 15;
    int pairs = 3;
    QString child;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--pairs") == 0)
            pairs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--child") == 0)
            child = QString::fromLocal8Bit(argv[i + 1]);
    }
    QGuiApplication app(argc, argv);

    if (!child.isEmpty()) {
        const double cpu = child == u"bare" ? bareVideo(seconds) : runningExercise(seconds);
        std::printf("cpu %.3f peak %.1f\n", cpu, peakResidentMiB());
        return 0;
    }

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    std::printf("audio device: %s\n", device.isNull() ? "none (the cues play silently)"
                                                      : qPrintable(device.description()));
    wakeUps();
    cueOnset();
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> bareCpu, exerciseCpu, bareMiB, exerciseMiB;
    for (int i = 0; i < pairs; ++i) {
        // Interleaved, and each pair in the other order, so both see the same machine load.
        const bool bareFirst = i % 2 == 0;
        const Run first = runChild(self, bareFirst ? "bare" : "exercise", seconds);
        const Run second = runChild(self, bareFirst ? "exercise" : "bare", seconds);
        const Run& bare = bareFirst ? first : second;
        const Run& exercise = bareFirst ? second : first;
        bareCpu.push_back(bare.cpu);
        exerciseCpu.push_back(exercise.cpu);
        bareMiB.push_back(bare.peakMiB);
        exerciseMiB.push_back(exercise.peakMiB);
    }
    const double bc = median(bareCpu), ec = median(exerciseCpu);
    const double bm = median(bareMiB), em = median(exerciseMiB);
    std::printf("player: peak memory ratio %.2f (exercise page %.1f MiB, bare looping video %.1f "
                "MiB), CPU ratio %.2f (%.2f s against %.2f s over %d s), median of %d "
                "interleaved pairs; goal 1.2 for memory\n",
                bm > 0 ? em / bm : 0.0, em, bm, bc > 0 ? ec / bc : 0.0, ec, bc, seconds, pairs);
    return 0;
}
