/*
 * Plays a generated two-second clip through a VideoController and checks loading, playback, change
 * signals, failures and disposal. The clip is made once and shared by the suite through static
 * members, while each test builds its own controller. Loading is a coroutine that the helpers turn
 * into a flag, and playback moves on only while events are processed, so the tests wait for
 * conditions with a time limit. Change signals are collected by spies and read between steps, so
 * the order of the looks is part of each check.
 */
#include "kelu_components/platform/VideoController.h"

#include "MediaFixtures.h"
#include "MissingMediaTools.h"
#include "RecordingServer.h"
#include "TestEventLoop.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoSink>
#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <memory>
#include <set>
#include <string>

using kelu::VideoController;
using kelu::VideoControllerError;
using kelu::VideoPlayerOptions;
using kelu::test::processEventsFor;
using kelu::test::processEventsUntil;

namespace {

// Stands in for the module's app-lifecycle source.
class Lifecycle : public QObject {
    Q_OBJECT
signals:
    void paused();
    void resumed();
};

// Two flags, so that a failed initialisation can be told from one that is still waiting.
struct InitOutcome {
    bool done = false;
    bool ok = false;
};

// `out` is written after the wait, so it has to live until done is set.
QCoro::Task<> runInit(VideoController* controller, InitOutcome* out) {
    try {
        co_await controller->initialize();
        out->ok = true;
    } catch (const VideoControllerError&) {
        out->ok = false;
    }
    out->done = true;
}

// Pumps events for up to 15 seconds. Running out of time fails the test and gives false, the same
// result as a failed load.
bool initialize(VideoController& controller) {
    InitOutcome out;
    auto task = runInit(&controller, &out);
    EXPECT_TRUE(processEventsUntil([&] { return out.done; }, 15000));
    return out.ok;
}

// The change signals of one controller: which fired since the last look.
class PropertySignals {
public:
    // Signals emitted before this object is built are not seen, so build it before the first
    // change of interest.
    explicit PropertySignals(VideoController& video) {
        add("initialized", &video, &VideoController::initializedChanged);
        add("playing", &video, &VideoController::playingChanged);
        add("looping", &video, &VideoController::loopingChanged);
        add("hasError", &video, &VideoController::hasErrorChanged);
        add("duration", &video, &VideoController::durationChanged);
        add("aspectRatio", &video, &VideoController::aspectRatioChanged);
        add("videoSize", &video, &VideoController::videoSizeChanged);
        add("volume", &video, &VideoController::volumeChanged);
    }
    // The names that fired, each once however often; the counts start again.
    std::set<std::string> fired() {
        std::set<std::string> names;
        for (auto& [name, spy] : m_spies) {
            // Added to the total before clear() empties the spy, so that total() still counts
            // signals an earlier look has reported.
            m_totals[name] += int(spy->count());
            if (!spy->isEmpty())
                names.insert(name);
            spy->clear();
        }
        return names;
    }
    int total(const std::string& name) {
        // Folds in what came since the last look. As a side effect, the next fired() no longer
        // reports those signals.
        fired();
        return m_totals[name];
    }

private:
    template<class Signal>
    void add(const std::string& name, VideoController* video, Signal signal) {
        m_spies[name] = std::make_unique<QSignalSpy>(video, signal);
    }
    std::map<std::string, std::unique_ptr<QSignalSpy>> m_spies;
    std::map<std::string, int> m_totals;
};

class VideoControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // ffmpeg runs once for the suite. The tests share this clip, so none of them may change
        // it.
        dir = new QTemporaryDir;
        ready = kelu::test::makeTestVideo(dir->filePath("clip.mp4"));
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir removes the folder and the clip in it.
        delete dir;
        dir = nullptr;
    }
    void SetUp() override { KELU_REQUIRE_MEDIA_TOOLS(ready, "the test video"); }
    static QUrl clipUrl() { return QUrl::fromLocalFile(dir->filePath("clip.mp4")); }

    static inline QTemporaryDir* dir = nullptr;
    static inline bool ready = false;
    Lifecycle lifecycle;
};

} // namespace

TEST_F(VideoControllerTest, InitialisesWithDurationAndSizeAndLoops) {
    VideoController video(clipUrl(), {}, &lifecycle);
    EXPECT_FALSE(video.isInitialized());
    QSignalSpy initialized(&video, &VideoController::initializedChanged);
    // Set before loading, and expected to hold once the media is there.
    video.setLooping(true);
    ASSERT_TRUE(initialize(video));
    EXPECT_TRUE(video.isInitialized());
    EXPECT_NEAR(video.duration(), 2000, 150);
    EXPECT_EQ(initialized.count(), 1);

    video.play();
    EXPECT_TRUE(video.isPlaying());
    // The position has to pass 1500 of about 2000 ms first, so that a value below 1000 afterwards
    // can only come from starting over.
    ASSERT_TRUE(processEventsUntil([&] { return video.position() > 1500; }));
    // Past the end it starts over instead of stopping.
    ASSERT_TRUE(
        processEventsUntil([&] { return video.position() > 0 && video.position() < 1000; }));
    EXPECT_TRUE(video.isPlaying());
    ASSERT_TRUE(processEventsUntil([&] { return video.videoSize().isValid(); }));
    EXPECT_EQ(video.videoSize(), QSize(160, 120));
    EXPECT_NEAR(video.aspectRatio(), 160.0 / 120.0, 1e-6);
    video.dispose();
}

// Each property's signal fires only when that property changed, so a binding on one is not
// re-evaluated for another; the frames of a playing video, all of one size, emit none.
TEST_F(VideoControllerTest, EachPropertySignalsOnlyItsOwnChange) {
    using Names = std::set<std::string>;
    VideoController video(clipUrl(), {}, &lifecycle);
    PropertySignals signal(video);
    video.setLooping(true);
    EXPECT_EQ(signal.fired(), Names{"looping"});
    // From here the repeated calls set values already held, and pause() finds nothing playing, so
    // they may not add a name to the next looks.
    video.setLooping(true);
    video.setVolume(0.5);
    EXPECT_EQ(signal.fired(), Names{"volume"});
    video.setVolume(0.5);
    video.pause();
    EXPECT_EQ(signal.fired(), Names{});

    ASSERT_TRUE(initialize(video));
    // The size may come with the media's metadata, or with the first frame below.
    Names loaded = signal.fired();
    loaded.erase("videoSize");
    loaded.erase("aspectRatio");
    EXPECT_EQ(loaded, (Names{"duration", "initialized"}));

    video.play();
    // Read before any event is processed, so the signal has to be emitted within play() itself.
    EXPECT_EQ(signal.fired(), Names{"playing"});
    ASSERT_TRUE(processEventsUntil([&] { return video.position() > 1500; }));
    Names playing = signal.fired();
    playing.erase("videoSize");
    playing.erase("aspectRatio");
    playing.erase("duration"); // the backend may refine it once it has read the whole clip
    EXPECT_EQ(playing, Names{});
    // At 10 frames per second about 15 have gone by at 1500 ms. The total spans both looks, so it
    // does not matter whether the size came with loading or with the first frame.
    EXPECT_EQ(signal.total("videoSize"), 1) << "one size, however many frames";
    EXPECT_EQ(signal.total("aspectRatio"), 1);

    video.pause();
    EXPECT_EQ(signal.fired(), Names{"playing"});
    video.pause();
    EXPECT_EQ(signal.fired(), Names{});
    video.dispose();
}

TEST_F(VideoControllerTest, PlaysFromTheNetwork) {
    QFile file(dir->filePath("clip.mp4"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string bytes = file.readAll().toStdString();
    kelu::test::RecordingServer server;
    server.reply("GET", "/clip.mp4", 200, bytes, "video/mp4");
    const QUrl url(QString::fromStdString(server.start()) + "/clip.mp4");

    VideoController video(url, {}, &lifecycle);
    ASSERT_TRUE(initialize(video));
    EXPECT_NEAR(video.duration(), 2000, 150);
    // The media loaded from this server, so at least one request exists to be examined.
    EXPECT_FALSE(server.lastRequest().hasHeader("Authorization"));
    video.dispose();
}

TEST_F(VideoControllerTest, SeeksOnceLoadedAndWhilePaused) {
    VideoController video(clipUrl(), {}, &lifecycle);
    video.seekTo(1200); // before loading: issued once loaded
    ASSERT_TRUE(initialize(video));
    // The seek may land after loading has finished, so the position is awaited; anything from 1051
    // to 1349 ms counts as reached.
    EXPECT_TRUE(processEventsUntil([&] { return std::abs(video.position() - 1200) < 150; }))
        << video.position();
    video.seekTo(500);
    EXPECT_TRUE(processEventsUntil([&] { return std::abs(video.position() - 500) < 150; }))
        << video.position();
    // play() was never called, and neither seek may start playback by itself.
    EXPECT_FALSE(video.isPlaying());
}

TEST_F(VideoControllerTest, MediaThatCannotBeOpenedFailsInitialisation) {
    using Names = std::set<std::string>;
    kelu::test::RecordingServer server;
    server.reply("GET", "/gone.mp4", 404, "no", "text/plain");
    const QString base = QString::fromStdString(server.start());
    QFile junk(dir->filePath("junk.mp4"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a video");
    junk.close();
    // Four ways to fail: no such file, no URL at all, an HTTP 404, and a readable file that holds
    // no video.
    for (const QUrl& url : {QUrl::fromLocalFile(dir->filePath("missing.mp4")), QUrl(),
                            QUrl(base + "/gone.mp4"), QUrl::fromLocalFile(junk.fileName())}) {
        SCOPED_TRACE(url.toString().toStdString());
        VideoController video(url, {}, &lifecycle);
        PropertySignals signal(video);
        EXPECT_FALSE(initialize(video));
        EXPECT_TRUE(video.hasError());
        EXPECT_FALSE(video.isInitialized());
        // This second call has to end as well; if it waited for another load, the helper would run
        // into its time limit.
        EXPECT_FALSE(initialize(video)); // the outcome stays
        Names failed = signal.fired();
        // A duration signal is tolerated on a failed load, but no signal other than hasError is.
        failed.erase("duration");
        EXPECT_EQ(failed, Names{"hasError"});
    }
}

TEST_F(VideoControllerTest, PausesInTheBackgroundAndGoesOnWhenBack) {
    VideoController video(clipUrl(), VideoPlayerOptions{}, &lifecycle);
    video.setLooping(true);
    ASSERT_TRUE(initialize(video));
    video.play();
    ASSERT_TRUE(processEventsUntil([&] { return video.position() > 300; }));
    emit lifecycle.paused();
    processEventsFor(200);
    // Taken 200 ms after the signal, so that the pause has had time to act. A video still running
    // would be some 600 ms further at the next check, far more than the 100 allowed.
    const qint64 frozen = video.position();
    processEventsFor(600);
    EXPECT_LT(std::abs(video.position() - frozen), 100);
    emit lifecycle.resumed();
    // The absolute difference also allows for the loop: with frozen at 500, both 801 and, after
    // starting over, 199 would pass.
    EXPECT_TRUE(processEventsUntil([&] { return std::abs(video.position() - frozen) > 300; }));
}

TEST_F(VideoControllerTest, DisposeEndsAPendingInitialisationAndLaterCalls) {
    auto video = std::make_unique<VideoController>(clipUrl(), VideoPlayerOptions{}, &lifecycle);
    InitOutcome out;
    auto task = runInit(video.get(), &out);
    video->dispose();
    // No events are processed in between, so dispose() itself has to end the waiting coroutine,
    // and with a failure.
    ASSERT_TRUE(out.done);
    EXPECT_FALSE(out.ok);
    // After disposal these calls may not start anything, and a new initialisation has to fail
    // instead of waiting.
    video->play();
    video->seekTo(100);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_FALSE(initialize(*video));
    video.reset();
    // Gives events still queued a chance to run after the controller is gone.
    processEventsFor(50);
}

TEST_F(VideoControllerTest, VideoViewShowsThePicture) {
    VideoController video(clipUrl(), {}, &lifecycle);
    ASSERT_TRUE(initialize(video));
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(view.engine());
    component.setData("import Kelu.Components\nVideoView {}",
                      QUrl(QStringLiteral("qrc:/video_controller_test/View.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    // This sets only the visual parent. The unique_ptr remains the owner and, being declared after
    // the view, destroys the item first.
    root->setParentItem(view.contentItem());
    root->setProperty("controller", QVariant::fromValue<QObject*>(&video));
    root->setWidth(160);
    view.resize(160, 120);
    view.show();
    video.play();
    // Looked up by objectName, so renaming the output in the QML breaks this test.
    auto* output = root->findChild<QObject*>("videoOutput");
    ASSERT_NE(output, nullptr);
    auto* sink = output->property("videoSink").value<QVideoSink*>();
    ASSERT_NE(sink, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return sink->videoFrame().isValid(); }));
    // Only the width was set: 160 divided by the aspect ratio of 160/120 gives 120.
    EXPECT_NEAR(root->implicitHeight(), 120, 1);
    // The test picture is colourful: the window shows more than one colour.
    ASSERT_TRUE(processEventsUntil([&] {
        // Grabbed anew on each try, since an early picture may still be blank. Every eighth pixel
        // of 160x120 gives 20 x 15 = 300 samples, and at least 5 different colours are needed.
        const QImage shot = view.grabWindow();
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 8)
            for (int x = 0; x < shot.width(); x += 8)
                colours.insert(shot.pixel(x, y));
        return colours.size() > 4;
    }));
    video.dispose();
    view.close();
    // Lets the remaining events run while the view, the item and the controller still exist.
    processEventsFor(50);
}

#include "VideoControllerTest.moc"
