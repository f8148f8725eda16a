/*
 * Plays a short generated clip through a VideoController and checks loading, looping, seeking,
 * pausing, disposal and drawing. The fixture encodes the clip once for the whole suite, while each
 * test builds its own controller and hands it the fixture's lifecycle object. Loading is a
 * coroutine and playback advances through Qt events, so the tests pump the event loop until a
 * condition holds before they check the state that depends on it.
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
#include <QTemporaryDir>
#include <QVideoSink>
#include <gtest/gtest.h>
#include <httplib.h>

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

// Two flags, so that a load still pending (done is false) can be told from one that failed (done
// is true, ok is false).
struct InitOutcome {
    bool done = false;
    bool ok = false;
};

// Turns the exception from a failed load into a flag. The coroutine keeps just the two pointers
// across its suspension, so the controller and the outcome must stay alive until done is set.
QCoro::Task<> runInit(VideoController* controller, InitOutcome* out) {
    try {
        co_await controller->initialize();
        out->ok = true;
    } catch (const VideoControllerError&) {
        out->ok = false;
    }
    out->done = true;
}

// Blocks by pumping events until the coroutine ends. If the wait gives up, the test is marked
// failed and the result is false.
bool initialize(VideoController& controller) {
    InitOutcome out;
    auto task = runInit(&controller, &out);
    EXPECT_TRUE(processEventsUntil([&] { return out.done; }, 15000));
    return out.ok;
}

class VideoControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        // Stays false when ffmpeg is missing or fails; SetUp checks it before each test.
        ready = kelu::test::makeTestVideo(dir->filePath("clip.mp4"));
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override { KELU_REQUIRE_MEDIA_TOOLS(ready, "the test video"); }
    static QUrl clipUrl() { return QUrl::fromLocalFile(dir->filePath("clip.mp4")); }

    static inline QTemporaryDir* dir = nullptr;
    static inline bool ready = false;
    // As a fixture member it outlives the controllers, which are local to the test bodies.
    Lifecycle lifecycle;
};

} // namespace

TEST_F(VideoControllerTest, InitialisesWithDurationAndSizeAndLoops) {
    VideoController video(clipUrl(), {}, &lifecycle);
    EXPECT_FALSE(video.isInitialized());
    int changes = 0;
    QObject::connect(&video, &VideoController::changed, [&] { ++changes; });
    video.setLooping(true);
    ASSERT_TRUE(initialize(video));
    EXPECT_TRUE(video.isInitialized());
    EXPECT_NEAR(video.duration(), 2000, 150);
    EXPECT_GT(changes, 0);

    video.play();
    EXPECT_TRUE(video.isPlaying());
    // Getting past 1500 of about 2000 ms first makes the later position below 1000 proof of a
    // wrap, not of the initial start.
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
    EXPECT_FALSE(server.lastRequest().hasHeader("Authorization"));
    video.dispose();
}

TEST_F(VideoControllerTest, SeeksOnceLoadedAndWhilePaused) {
    VideoController video(clipUrl(), {}, &lifecycle);
    video.seekTo(1200); // before loading: issued once loaded
    ASSERT_TRUE(initialize(video));
    // Nothing calls play in this test, so the position can reach 1200 through the seek alone.
    EXPECT_TRUE(processEventsUntil([&] { return std::abs(video.position() - 1200) < 150; }))
        << video.position();
    video.seekTo(500);
    EXPECT_TRUE(processEventsUntil([&] { return std::abs(video.position() - 500) < 150; }))
        << video.position();
    EXPECT_FALSE(video.isPlaying());
}

TEST_F(VideoControllerTest, MediaThatCannotBeOpenedFailsInitialisation) {
    kelu::test::RecordingServer server;
    server.reply("GET", "/gone.mp4", 404, "no", "text/plain");
    const QString base = QString::fromStdString(server.start());
    QFile junk(dir->filePath("junk.mp4"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a video");
    junk.close();
    // Four ways to fail: a missing local file, an empty URL, a 404 reply and a file that exists
    // but holds no video.
    for (const QUrl& url : {QUrl::fromLocalFile(dir->filePath("missing.mp4")), QUrl(),
                            QUrl(base + "/gone.mp4"), QUrl::fromLocalFile(junk.fileName())}) {
        SCOPED_TRACE(url.toString().toStdString());
        VideoController video(url, {}, &lifecycle);
        EXPECT_FALSE(initialize(video));
        EXPECT_TRUE(video.hasError());
        EXPECT_FALSE(video.isInitialized());
        EXPECT_FALSE(initialize(video)); // the outcome stays
    }
}

TEST_F(VideoControllerTest, PausesInTheBackgroundAndGoesOnWhenBack) {
    VideoController video(clipUrl(), VideoPlayerOptions{}, &lifecycle);
    video.setLooping(true);
    ASSERT_TRUE(initialize(video));
    video.play();
    ASSERT_TRUE(processEventsUntil([&] { return video.position() > 300; }));
    emit lifecycle.paused();
    // Lets the pause take effect before the reference position is sampled.
    processEventsFor(200);
    const qint64 frozen = video.position();
    processEventsFor(600);
    EXPECT_LT(std::abs(video.position() - frozen), 100);
    emit lifecycle.resumed();
    // The distance is absolute because the looping clip may wrap: from a frozen 1900, playback
    // soon restarts near 0, which is below the reference but still more than 300 away.
    EXPECT_TRUE(processEventsUntil([&] { return std::abs(video.position() - frozen) > 300; }));
}

TEST_F(VideoControllerTest, DisposeEndsAPendingInitialisationAndLaterCalls) {
    auto video = std::make_unique<VideoController>(clipUrl(), VideoPlayerOptions{}, &lifecycle);
    InitOutcome out;
    auto task = runInit(video.get(), &out);
    video->dispose();
    // No events are pumped between dispose and this check, so dispose itself has to finish the
    // waiting coroutine, and with an error.
    ASSERT_TRUE(out.done);
    EXPECT_FALSE(out.ok);
    video->play();
    video->seekTo(100);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_FALSE(initialize(*video));
    video.reset();
    // Gives events still queued for the destroyed controller a chance to run inside this test.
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
    // setParentItem sets the visual parent and not the owner, so this pointer owns the item;
    // declared after the view, it is destroyed first.
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setParentItem(view.contentItem());
    root->setProperty("controller", QVariant::fromValue<QObject*>(&video));
    root->setWidth(160);
    view.resize(160, 120);
    view.show();
    video.play();
    auto* output = root->findChild<QObject*>("videoOutput");
    ASSERT_NE(output, nullptr);
    auto* sink = output->property("videoSink").value<QVideoSink*>();
    ASSERT_NE(sink, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return sink->videoFrame().isValid(); }));
    // Just the width was set; the height follows from the picture: 160 / (160 / 120) = 120.
    EXPECT_NEAR(root->implicitHeight(), 120, 1);
    // The test picture is colourful: the window shows more than one colour.
    ASSERT_TRUE(processEventsUntil([&] {
        // Every eighth pixel in both directions is enough: a 160x120 image gives 20 x 15 = 300
        // samples. A blank window would yield a single colour.
        const QImage shot = view.grabWindow();
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 8)
            for (int x = 0; x < shot.width(); x += 8)
                colours.insert(shot.pixel(x, y));
        return colours.size() > 4;
    }));
    video.dispose();
    view.close();
    processEventsFor(50);
}

#include "VideoControllerTest.moc"
