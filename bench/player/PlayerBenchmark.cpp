// Figures of a running exercise on the real clock:
//  1. wake-ups per second of a running count-down (goal: 1 per second);
//  2. cue onset: from the timer publishing the half-way value to the half-way clip sounding, on
//     the real playlist player, into the audio device it names;
//  3. peak resident memory and process CPU time of the module's exercise page playing one
//     exercise (video, timer, cues, served by the sandbox) against the same video looping in a
//     bare Qt Quick window of the same size, its picture at the place and size the page gives
//     it: each in its own process, from a second after the first video frame, in interleaved
//     pairs; the figure is the median of the pairs' ratios.
// Needs a display (run under xvfb-run). `--seconds N` sets each measured run (default 15),
// `--pairs N` the number of pairs (default 5).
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
#include <QVideoFrame>
#include <QVideoSink>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kelu_sandbox/SandboxServer.h"

using namespace kelu;
using kelu::bench::peakResidentMiB;

namespace {

// Ends in a slash because the callers append bare file names to it. KELU_SOURCE_DIR has to be a
// string literal, since it is joined to the path at compile time.
const QString kMedia = QStringLiteral(KELU_SOURCE_DIR "/../apps/kelu-sandbox/content/media/");

// Waits inside a nested event loop rather than sleeping, so timers, signals and playback on this
// thread go on during the wait.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// User plus system time of the whole process, summed over its threads, so decoding and rendering
// off the GUI thread count too. The total runs from process start, so callers subtract two
// readings.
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
        // Reports through the event loop, so `done` runs only after initialize has returned. With
        // `this` as context, the call is dropped if the video is destroyed first.
        QTimer::singleShot(0, this, [done] { done(true); });
    }
    void setLooping(bool) override {}
    void play() override {}
    void pause() override {}
    void seekTo(qint64) override {}
    void dispose() override {}
    bool isInitialized() const override { return true; }
};

// The clips are the same whatever the duration; only the length of the count-down differs between
// the callers.
ExerciseMedia mediaOf(int duration) {
    ExerciseMedia m;
    m.durationSeconds = duration;
    m.videoUrl = QUrl::fromLocalFile(kMedia + "squat.mp4").toString();
    m.nameClipUrl = QUrl::fromLocalFile(kMedia + "squat-name.mp3").toString();
    m.formTipsClipUrl = QUrl::fromLocalFile(kMedia + "squat-tip.mp3").toString();
    return m;
}

// Counts the clock's wake-ups over a fixed stretch of a running count-down. The player is declared
// last, so it is destroyed before the services it was given.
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
    // Read after the settling time and subtracted below, so wake-ups during set-up don't count.
    const quint64 before = clock.wakeUps();
    // Well inside the 60 s exercise, so the count-down can't reach its end while it is measured. 8
    // wake-ups in this time print as 1.00.
    const int seconds = 8;
    runFor(seconds * 1000);
    const double perSecond = double(clock.wakeUps() - before) / seconds;
    std::printf("count-down wake-ups: %.2f per second over %d s (goal 1)\n", perSecond, seconds);
}

// Times three runs, each with its own clock, player and audio, so no state carries over. A run
// counts only if both moments were seen; the others are left out of the figures.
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
        // Short against the second that passes before the half-way value, so the handlers
        // connected next are in place in time.
        runFor(50);
        QObject::connect(player.timerController(), &CountdownTimer::valueChanged, [&](int v) {
            if (v == 2)
                publishedAt = since.nsecsElapsed();
        });
        // Clips that start before the half-way value are passed over, and only the first matching
        // start after it is kept, so a later one can't move the time.
        QObject::connect(&audio, &AudioPlaylistPlayer::clipStarted, [&](int index) {
            if (publishedAt >= 0 && soundedAt < 0 && index == 3)
                soundedAt = since.nsecsElapsed();
        });
        // Both moments are read from this one timer, so its starting point cancels out in the
        // difference.
        since.start();
        runFor(4000);
        // Nanoseconds to milliseconds: a gap of 2,500,000 ns is stored as 2.5.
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

// What a measured run counts besides its CPU time: the frames the window drew and the video frames
// its picture received, so that both columns are seen to draw alike.
struct Counts {
    std::atomic<int> framesDrawn{0};
    std::atomic<int> videoFrames{0};
};

void count(QQuickWindow& window, QVideoSink* sink, Counts& counts) {
    // frameSwapped comes from the render thread.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&counts] { ++counts.framesDrawn; },
        Qt::DirectConnection);
    QObject::connect(
        sink, &QVideoSink::videoFrameChanged, sink, [&counts] { ++counts.videoFrames; },
        Qt::DirectConnection);
}

// Runs the event loop until the picture has received its first video frame (at most `ms`).
bool waitForFirstFrame(QVideoSink* sink, int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QObject::connect(sink, &QVideoSink::videoFrameChanged, &loop, &QEventLoop::quit);
    loop.exec();
    return sink->videoFrame().isValid();
}

// Both columns measure the same stretch: from a second after the first video frame, for
// `seconds`.
struct Measured {
    double cpu = 0;
    int framesDrawn = 0;
    int videoFrames = 0;
};

Measured measure(QQuickWindow& window, QVideoSink* sink, int seconds) {
    if (!waitForFirstFrame(sink, 15000)) {
        std::fprintf(stderr, "the video showed no frame\n");
        std::exit(1);
    }
    runFor(1000);
    // One measurement a process; static, so that a frame swapped during the disconnect below
    // still counts into a live object.
    static Counts counts;
    count(window, sink, counts);
    const double start = cpuSeconds();
    runFor(seconds * 1000);
    Measured m;
    m.cpu = cpuSeconds() - start;
    m.framesDrawn = counts.framesDrawn;
    m.videoFrames = counts.videoFrames;
    QObject::disconnect(&window, &QQuickWindow::frameSwapped, &window, nullptr);
    QObject::disconnect(sink, &QVideoSink::videoFrameChanged, sink, nullptr);
    return m;
}

// The bare column: the same video from the same kind of source (the page plays it from the
// service while its media cache is empty, else from the cached file), its picture at the place and
// size the exercise page gives it, in a window of the same size, over nothing.
const char* kWindowQml = R"(
import QtQuick
import QtMultimedia
Item {
    property alias sink: output.videoSink
    property alias output: output
    VideoOutput { id: output; fillMode: VideoOutput.PreserveAspectFit }
}
)";

constexpr int kWindowWidth = 390;
constexpr int kWindowHeight = 844;

Measured bareVideo(int seconds, const QRect& place, bool fromNetwork) {
    sandbox::SandboxServer server(sandbox::SandboxServer::Options{"bench-key"});
    const QString base = QString::fromStdString(server.start());
    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent component(&engine);
    component.setData(kWindowQml, QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    root->setParentItem(window.contentItem());
    auto* output = root->property("output").value<QQuickItem*>();
    output->setPosition(place.topLeft());
    output->setSize(place.size());
    window.resize(kWindowWidth, kWindowHeight);
    window.show();
    auto* sink = root->property("sink").value<QVideoSink*>();
    VideoController video(fromNetwork ? QUrl(base + QStringLiteral("/media/squat.mp4"))
                                      : QUrl::fromLocalFile(kMedia + "squat.mp4"),
                          ExercisePlayer::playerOptions());
    video.attachView(sink);
    video.setLooping(true);
    video.initialize(); // not waited for: play starts once the media is loaded
    video.play();
    const Measured m = measure(window, sink, seconds);
    video.dispose();
    runFor(200);
    return m;
}

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

// Polls (on the event loop) until the window holds the page's video picture.
QQuickItem* waitForVideoOutput(QQuickWindow& window, int ms) {
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < ms) {
        if (QQuickItem* view = findItem(window.contentItem(), QStringLiteral("exerciseVideo")))
            if (QQuickItem* output = findItem(view, QStringLiteral("videoOutput")))
                return output;
        runFor(20);
    }
    return nullptr;
}

// The module's exercise page, as a host shows it: launched against the sandbox, the exercise
// fetched, its video cached and playing with the timer and the spoken cues. `place` is where the
// page shows its video.
Measured runningExercise(int seconds, QRect& place, bool& fromNetwork) {
    sandbox::SandboxServer server(sandbox::SandboxServer::Options{"bench-key"});
    const QString base = QString::fromStdString(server.start());
    QTemporaryDir cache;
    KeluModule module({QStringLiteral("com.kelu.bench"), cache.path()});
    QQuickWindow window;
    window.resize(kWindowWidth, kWindowHeight);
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
    QQuickItem* output = waitForVideoOutput(window, 15000);
    if (!output) {
        std::fprintf(stderr, "the exercise page showed no video\n");
        std::exit(1);
    }
    const Measured m = measure(window, output->property("videoSink").value<QVideoSink*>(), seconds);
    place = output->mapRectToScene(QRectF(0, 0, output->width(), output->height())).toRect();
    auto* video = output->parentItem()->property("controller").value<VideoController*>();
    fromNetwork = video && !video->source().isLocalFile();
    module.close();
    runFor(200);
    return m;
}

struct Run {
    double cpu = 0;
    double peakMiB = 0;
    double framesPerSecond = 0;
    double videoFramesPerSecond = 0;
    QRect place;
    bool fromNetwork = false;
};

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect rectOf(const QByteArray& text) {
    const QList<QByteArray> n = text.split(',');
    return n.size() == 4 ? QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()) : QRect();
}

Run runChild(const QString& self, const QString& mode, int seconds, const QRect& place,
             bool fromNetwork) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {QStringLiteral("--child"), mode, QStringLiteral("--seconds"),
                       QString::number(seconds), QStringLiteral("--place"), rectText(place),
                       QStringLiteral("--from"),
                       fromNetwork ? QStringLiteral("network") : QStringLiteral("file")});
    child.waitForFinished(seconds * 1000 + 60000);
    Run run;
    // cpu C peak M frames F video V place x,y,w,h from network|file
    const QList<QByteArray> w = child.readAllStandardOutput().trimmed().split(' ');
    if (w.size() == 12 && w[0] == "cpu" && w[2] == "peak" && w[4] == "frames" && w[6] == "video" &&
        w[8] == "place" && w[10] == "from") {
        run.cpu = w[1].toDouble();
        run.peakMiB = w[3].toDouble();
        run.framesPerSecond = w[5].toDouble() / seconds;
        run.videoFramesPerSecond = w[7].toDouble() / seconds;
        run.place = rectOf(w[9]);
        run.fromNetwork = w[11] == "network";
    } else {
        std::fprintf(stderr, "the %s run gave no figures\n", qPrintable(mode));
        std::exit(1);
    }
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty())
        return 0;
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 15;
    int pairs = 5;
    QString child;
    QRect place;
    bool fromNetwork = false;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--pairs") == 0)
            pairs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--child") == 0)
            child = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--place") == 0)
            place = rectOf(argv[i + 1]);
        else if (std::strcmp(argv[i], "--from") == 0)
            fromNetwork = std::strcmp(argv[i + 1], "network") == 0;
    }
    QGuiApplication app(argc, argv);

    if (!child.isEmpty()) {
        const Measured m = child == u"bare" ? bareVideo(seconds, place, fromNetwork)
                                            : runningExercise(seconds, place, fromNetwork);
        std::printf("cpu %.3f peak %.1f frames %d video %d place %s from %s\n", m.cpu,
                    peakResidentMiB(), m.framesDrawn, m.videoFrames, qPrintable(rectText(place)),
                    fromNetwork ? "network" : "file");
        return 0;
    }

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    std::printf("audio device: %s\n", device.isNull() ? "none (the cues play silently)"
                                                      : qPrintable(device.description()));
    wakeUps();
    cueOnset();
    const QString self = QCoreApplication::applicationFilePath();
    // A short exercise run first, not counted: it tells where the page shows its video, so that
    // the bare column shows it at that place and size, and it warms the file caches for both.
    const Run probe = runChild(self, QStringLiteral("exercise"), 1, QRect(), false);
    const QRect videoPlace = probe.place;
    std::printf("in both columns: the video from %s, its picture at %s (x,y,w,h), window %dx%d\n",
                probe.fromNetwork ? "the service" : "a local file",
                qPrintable(rectText(videoPlace)), kWindowWidth, kWindowHeight);
    std::vector<double> cpuRatios, memoryRatios, bareCpu, exerciseCpu, bareMiB, exerciseMiB;
    for (int i = 0; i < pairs; ++i) {
        // Interleaved, and each pair in the other order, so both see the same machine load; each
        // pair is a ratio of its own, so a change of load between pairs cancels out.
        const bool bareFirst = i % 2 == 0;
        const QString firstMode = bareFirst ? QStringLiteral("bare") : QStringLiteral("exercise");
        const QString secondMode = bareFirst ? QStringLiteral("exercise") : QStringLiteral("bare");
        const Run first = runChild(self, firstMode, seconds, videoPlace, probe.fromNetwork);
        const Run second = runChild(self, secondMode, seconds, videoPlace, probe.fromNetwork);
        const Run& bare = bareFirst ? first : second;
        const Run& exercise = bareFirst ? second : first;
        if (exercise.place != videoPlace || exercise.fromNetwork != probe.fromNetwork) {
            std::fprintf(stderr, "the page showed its video otherwise (%s)\n",
                         qPrintable(rectText(exercise.place)));
            return 1;
        }
        std::printf("pair %d: CPU %.2f s against %.2f s (%.2f), frames/s %.1f against %.1f, video "
                    "frames/s %.1f against %.1f, peak %.1f against %.1f MiB\n",
                    i + 1, exercise.cpu, bare.cpu, exercise.cpu / bare.cpu,
                    exercise.framesPerSecond, bare.framesPerSecond, exercise.videoFramesPerSecond,
                    bare.videoFramesPerSecond, exercise.peakMiB, bare.peakMiB);
        cpuRatios.push_back(exercise.cpu / bare.cpu);
        memoryRatios.push_back(exercise.peakMiB / bare.peakMiB);
        bareCpu.push_back(bare.cpu);
        exerciseCpu.push_back(exercise.cpu);
        bareMiB.push_back(bare.peakMiB);
        exerciseMiB.push_back(exercise.peakMiB);
    }
    std::printf("player: peak memory ratio %.2f (exercise page %.1f MiB, bare looping video %.1f "
                "MiB), CPU ratio %.2f (pairs %.2f to %.2f; medians %.2f s against %.2f s over %d "
                "s), median of %d interleaved pairs; goals 1.15 for CPU, 1.2 for memory\n",
                median(memoryRatios), median(exerciseMiB), median(bareMiB), median(cpuRatios),
                *std::min_element(cpuRatios.begin(), cpuRatios.end()),
                *std::max_element(cpuRatios.begin(), cpuRatios.end()), median(exerciseCpu),
                median(bareCpu), seconds, pairs);
    return 0;
}
