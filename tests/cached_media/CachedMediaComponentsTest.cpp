/*
 * Tests the QML components for cached video and images, and the transport bar, as real items in a
 * window. A test shows a piece of QML, runs the event loop until a property, a named item or the
 * grabbed picture has the expected state, then discards the item and checks what its end released.
 * Showing the same QML twice covers both sources: the network first, then the stored file, once
 * the test has waited for the cache entry. Image tests use a recording server that counts requests
 * and can answer late or cut short. Transport bar tests send mouse events to the window and
 * advance the module clock by hand, which makes the double-tap timing exact.
 */
#include "CachedMediaFixture.h"
#include "ItemFinder.h"
#include "ModuleWithoutACache.h"
#include "RecordingServer.h"
#include "TestEventLoop.h"
#include "TestShots.h"
#include "kelu_components/common_widgets/TapGesture.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/platform/VideoController.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/services/VideoPlayerNotifier.h"
#include "kelu_module/ModuleRuntime.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QStyleHints>
#include <QTest>

#include <httplib.h>

#include <atomic>

#include <thread>

namespace kelu::test {
namespace {

using host::ItemFinder;

class CachedMediaComponents : public CachedMediaTest {
protected:
    QQuickItem* find(QQuickItem* root, const QString& objectName) {
        return ItemFinder::findByObjectName(root, objectName);
    }
    bool shown(QQuickItem* root, const QString& objectName) {
        return ItemFinder::isShown(find(root, objectName));
    }
    bool shownText(QQuickItem* root, const QString& text) {
        return ItemFinder::findByText(root, text) != nullptr;
    }
    // Maps the item's own rectangle to scene coordinates, so that a test can look at just that
    // part of a grabbed window.
    QRect sceneRect(QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect();
    }
    void saveShot(const QString& name) { kelu::test::saveTestShot(harness->grab(), name); }
};

TEST_F(CachedMediaComponents, PreviewStreamsFirstAndPlaysTheLocalFileWhenShownAgain) {
    const QString url = mediaUrl("squat.mp4");
    // Kept as text because the same component is created twice; the second showing has to start
    // afresh, with a new lookup.
    const QString qml =
        QStringLiteral("CachedVideoPlayerWidget { width: 390; height: 375; url: \"%1\" }").arg(url);

    QQuickItem* preview = show(qml);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->height(), 375);
    // Has to be checked before the wait below, which ends in the state where the spinner is gone.
    EXPECT_TRUE(shown(preview, "videoProgress")); // spinning until the video opens
    ASSERT_TRUE(
        processEventsUntil([&] { return preview->property("initialized").toBool(); }, 15000));
    VideoController* first = controllerOf(preview);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->source(), QUrl(url));
    EXPECT_EQ(first->volume(), 0.0);
    EXPECT_FALSE(shown(preview, "videoProgress"));
    // A frame reaches the view.
    QQuickItem* output = find(preview, "videoOutput");
    ASSERT_TRUE(output);
    // Looks at the window's pixels, since an initialized controller alone does not prove that a
    // frame was drawn. Each poll takes a new grab.
    EXPECT_TRUE(processEventsUntil([&] { return hasDetail(harness->grab(), sceneRect(output)); }))
        << "no video picture";
    saveShot("cached_media_preview_playing");
    // The entry must be complete before the second showing, which would otherwise stream again.
    ASSERT_TRUE(waitForCacheEntry(url));

    // A QPointer turns null when its object is deleted. The check below can thus accept both a
    // deleted controller and one that is disposed but not yet freed.
    QPointer<VideoController> gone = first;
    discard(preview);
    // The item held the cell's subscription, so discarding the item must end the cell too.
    EXPECT_FALSE(harness->container().exists(videoPlayerNotifierProvider(url)));
    EXPECT_TRUE(!gone || gone->isDisposed());

    preview = show(qml);
    ASSERT_TRUE(
        processEventsUntil([&] { return preview->property("initialized").toBool(); }, 15000));
    VideoController* second = controllerOf(preview);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->source().isLocalFile());
    EXPECT_EQ(second->source().toLocalFile(), cache().lookup(QUrl(url))->localPath);
    discard(preview);
}

TEST_F(CachedMediaComponents, TwoPreviewsOfOneUrlShareOneController) {
    const QString url = mediaUrl("cat-cow.mp4");
    // The two names tell the previews apart, and a single arg call fills both places marked %1.
    QQuickItem* pair = show(QStringLiteral(R"(
        Column {
            width: 390
            CachedVideoPlayerWidget { objectName: "top"; width: 390; height: 200; url: "%1" }
            CachedVideoPlayerWidget { objectName: "bottom"; width: 390; height: 200; url: "%1" }
        })")
                                .arg(url));
    ASSERT_TRUE(pair);
    QQuickItem* top = find(pair, "top");
    QQuickItem* bottom = find(pair, "bottom");
    ASSERT_TRUE(processEventsUntil(
        [&] {
            return top->property("initialized").toBool() &&
                   bottom->property("initialized").toBool();
        },
        15000));
    VideoController* shared = controllerOf(top);
    EXPECT_EQ(controllerOf(bottom), shared);
    // Both views draw the one controller's frames.
    EXPECT_TRUE(processEventsUntil([&] {
        // One grab serves both checks, so both previews must show a picture at the same moment.
        const QImage shot = harness->grab();
        return hasDetail(shot, sceneRect(find(top, "videoOutput"))) &&
               hasDetail(shot, sceneRect(find(bottom, "videoOutput")));
    }));

    QPointer<VideoController> watched = shared;
    // Deletes one preview out of the living column, where discarding the pair would end both
    // watchers together.
    delete top;
    // Lets any deferred clean-up run first, so that a wrong disposal of the shared controller
    // would show below.
    processEventsFor(50);
    // Stops the test if the controller was deleted, since the next lines dereference it.
    ASSERT_TRUE(watched);
    EXPECT_FALSE(watched->isDisposed()); // the other preview still shows it
    EXPECT_TRUE(watched->isPlaying());
    discard(pair);
    EXPECT_TRUE(!watched || watched->isDisposed());
}

TEST_F(CachedMediaComponents, APreviewThatCannotLoadShowsNoVideoFound) {
    QQuickItem* preview =
        show(QStringLiteral("CachedVideoPlayerWidget { width: 390; height: 375; url: \"%1\" }")
                 .arg(mediaUrl("nope.mp4")));
    ASSERT_TRUE(preview);
    // The failure arrives asynchronously, so the text is waited for; the spinner must be gone by
    // then.
    EXPECT_TRUE(processEventsUntil(
        [&] { return shownText(preview, "No video found for this exercise"); }, 15000));
    EXPECT_FALSE(shown(preview, "videoProgress"));
    saveShot("cached_media_empty_video");
    discard(preview);
}

TEST_F(CachedMediaComponents, VideoPlayerWithSoundStreamsFirstThenPlaysTheCachedFile) {
    const QString url = mediaUrl("glute-bridge.mp4");
    const QString qml =
        QStringLiteral("CachedVideoPlayer { width: 300; height: 300; url: \"%1\" }").arg(url);
    QQuickItem* player = show(qml);
    ASSERT_TRUE(player);
    QQuickItem* inner = nullptr;
    // The assignment inside the condition is intended: the inner player may not exist yet, and
    // when the wait succeeds the pointer is set.
    ASSERT_TRUE(processEventsUntil([&] { return (inner = find(player, "keluVideoPlayer")); }));
    EXPECT_EQ(inner->property("file").toString(), QString()); // nothing stored yet
    // Checked before the wait for initialization, after which the placeholder is no longer shown.
    EXPECT_TRUE(shown(player, "videoLoading"));
    saveShot("cached_media_video_loading");
    ASSERT_TRUE(processEventsUntil([&] { return inner->property("initialized").toBool(); }, 15000));
    VideoController* first = controllerOf(inner);
    EXPECT_EQ(first->source(), QUrl(url));
    EXPECT_TRUE(first->isLooping());
    EXPECT_TRUE(first->isPlaying());
    // Unlike the preview widget, whose controller has volume 0, this player is heard.
    EXPECT_EQ(first->volume(), 1.0); // its own sound
    EXPECT_FALSE(shown(player, "videoLoading"));
    ASSERT_TRUE(waitForCacheEntry(url));
    QPointer<VideoController> gone = first;
    discard(player);
    EXPECT_TRUE(!gone || gone->isDisposed());

    player = show(qml);
    // The earlier inner player went with the discarded item, so it has to be found again in the
    // new one before any use.
    ASSERT_TRUE(processEventsUntil(
        [&] {
            inner = find(player, "keluVideoPlayer");
            return inner && inner->property("initialized").toBool();
        },
        15000));
    // On a hit the stored path reaches the inner player as its file, and the controller opens that
    // file instead of the network URL.
    EXPECT_EQ(inner->property("file").toString(), cache().lookup(QUrl(url))->localPath);
    EXPECT_TRUE(controllerOf(inner)->source().isLocalFile());
    discard(player);
}

TEST_F(CachedMediaComponents, VideoPlayerThatCannotOpenKeepsItsPlaceholder) {
    QQuickItem* player =
        show(QStringLiteral("KeluVideoPlayer { width: 300; height: 300; url: \"%1\" }")
                 .arg(mediaUrl("nope.mp4")));
    ASSERT_TRUE(player);
    // Waits for the controller's error, because the screen gives no sign: the placeholder is shown
    // before the failure and stays after it.
    ASSERT_TRUE(processEventsUntil([&] { return controllerOf(player)->hasError(); }, 15000));
    EXPECT_TRUE(shown(player, "videoLoading"));
    discard(player);
}

TEST_F(CachedMediaComponents, ControllersFollowTheAppLifecycle) {
    QQuickItem* preview =
        show(QStringLiteral("CachedVideoPlayerWidget { width: 390; height: 375; url: \"%1\" }")
                 .arg(mediaUrl("squat.mp4")));
    ASSERT_TRUE(
        processEventsUntil([&] { return preview->property("initialized").toBool(); }, 15000));
    VideoController* controller = controllerOf(preview);
    // Initialized is not enough: the position must have moved, or standing still after the pause
    // would prove nothing.
    ASSERT_TRUE(processEventsUntil([&] { return controller->position() > 0; }));

    harness->runtime().platform().simulatePaused();
    // Gives the pause time to take effect before the position is sampled.
    processEventsFor(100);
    const qint64 at = controller->position();
    // A video still running would move by about 500 ms here, well past the tolerance of 60.
    processEventsFor(500);
    EXPECT_NEAR(controller->position(), at, 60); // stands still in the background
    EXPECT_TRUE(controller->isPlaying());        // and means to go on

    harness->runtime().platform().simulateResumed();
    // Asks for more than 200 ms of progress, so the drift tolerated above cannot pass for resumed
    // playback.
    EXPECT_TRUE(processEventsUntil([&] { return controller->position() > at + 200; }));
    discard(preview);
}

// --- CachedImage, on a recording server so requests can be counted and held back ---

class CachedImages : public CachedMediaComponents {
protected:
    // The base class comes first, as it prepares the fixture these tests share with the video
    // ones. The routes are registered before the server starts, so no request can meet a missing
    // one.
    void SetUp() override {
        CachedMediaComponents::SetUp();
        // A real picture is served, because these tests need bytes that decode and can be drawn.
        QFile png(QString::fromStdString(
            (sandbox::SandboxServer::defaultContentDir() / "media" / "squat.png").string()));
        ASSERT_TRUE(png.open(QIODevice::ReadOnly));
        // The handlers capture this string by value, since they answer requests long after SetUp
        // has returned.
        const std::string bytes = png.readAll().toStdString();
        // Answered a moment later, so the loading state can be seen.
        images.on("GET", "/slow.png", [bytes](const httplib::Request&, httplib::Response& res) {
            // The loading test looks 100 ms after showing its image, which leaves about 300 ms
            // before the answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            res.set_content(bytes, "image/png");
        });
        images.reply("GET", "/missing.png", 404, "not here", "text/plain");
        // The first answer is cut off at 4,096 bytes, with a length that says so: a transfer
        // that looks complete. Later answers are whole.
        images.on(
            "GET", "/cut.png", [this, bytes](const httplib::Request&, httplib::Response& res) {
                // The whole picture has 5,431 bytes, the size a test below expects after the
                // second fetch. The first request gets 4,096 of them and raises the counter to 1;
                // the next raises it to 2 and gets everything.
                res.set_content(++cutServed == 1 ? bytes.substr(0, 4096) : bytes, "image/png");
            });
        images.on("GET", "/whole.png", [bytes](const httplib::Request&, httplib::Response& res) {
            res.set_content(bytes, "image/png");
        });
        // The address is known only once the server has started, so tests build their URLs from
        // this member.
        base = QString::fromStdString(images.start());
    }
    RecordingServer images;
    QString base;
    // Raised in a request handler while the test itself runs on, hence atomic. Each test has its
    // own fixture object, so the count starts at zero again.
    std::atomic<int> cutServed{0};
};

TEST_F(CachedImages, AnEmptyUrlShowsNoImageFoundWithoutARequest) {
    QQuickItem* image =
        show(QStringLiteral("CachedImage { width: 200; height: 150; imageUrl: \"\" }"));
    ASSERT_TRUE(image);
    EXPECT_TRUE(processEventsUntil([&] { return shownText(image, "No image found"); }));
    EXPECT_FALSE(shown(image, "cachedImageProgress"));
    // Looks for the object itself, which is stricter than asking whether it is shown: a hidden
    // error mark would fail here.
    EXPECT_FALSE(find(image, "cachedImageError")) << "made though not shown";
    EXPECT_TRUE(image->property("fills").toBool());
    EXPECT_EQ(images.requestCount(), 0u);
    // Together with the request count this shows that the empty URL did not even start a download.
    EXPECT_EQ(cache().inFlightCount(), 0);
    discard(image);
}

TEST_F(CachedImages, LoadsThroughTheCacheThenShowsThePicture) {
    const QString url = base + "/slow.png";
    QQuickItem* image = show(QStringLiteral("CachedImage { width: 120; height: 120; fit: "
                                            "Image.PreserveAspectCrop; imageUrl: \"%1\" }")
                                 .arg(url));
    ASSERT_TRUE(image);
    // Long enough for the spinner to appear, and well inside the 400 ms the server takes to
    // answer.
    processEventsFor(100);
    EXPECT_TRUE(shown(image, "cachedImageProgress"));
    EXPECT_FALSE(shown(image, "cachedImagePicture"));
    EXPECT_FALSE(image->property("fills").toBool()) << "the spinner does not reach the edges";
    ASSERT_TRUE(processEventsUntil([&] { return shown(image, "cachedImagePicture"); }));
    EXPECT_TRUE(image->property("fills").toBool());
    EXPECT_FALSE(shown(image, "cachedImageProgress"));
    // The placeholder and the error mark are made only when shown: a list makes one picture
    // per row on screen.
    EXPECT_FALSE(find(image, "emptyImage")) << "made though not shown";
    EXPECT_FALSE(find(image, "cachedImageError")) << "made though not shown";
    // The picture is drawn from the stored file, not from the URL that was passed in.
    EXPECT_TRUE(find(image, "cachedImagePicture")->property("source").toUrl().isLocalFile());
    EXPECT_TRUE(cache().lookup(QUrl(url)));
    EXPECT_TRUE(processEventsUntil([&] { return hasDetail(harness->grab(), sceneRect(image)); }));
    saveShot("cached_media_image");
    discard(image);

    // Shown again: from the device, no second request.
    image =
        show(QStringLiteral("CachedImage { width: 120; height: 120; imageUrl: \"%1\" }").arg(url));
    ASSERT_TRUE(processEventsUntil([&] { return shown(image, "cachedImagePicture"); }));
    // The count covers the whole test, so the one request is that of the first showing.
    EXPECT_EQ(images.requestCount(), 1u);
    discard(image);
}

TEST_F(CachedImages, AnImageThatCannotBeLoadedShowsTheErrorMark) {
    QQuickItem* image =
        show(QStringLiteral("CachedImage { width: 120; height: 120; imageUrl: \"%1\" }")
                 .arg(base + "/missing.png"));
    ASSERT_TRUE(image);
    EXPECT_TRUE(processEventsUntil([&] { return shown(image, "cachedImageError"); }));
    EXPECT_FALSE(shown(image, "cachedImageProgress"));
    EXPECT_FALSE(shown(image, "cachedImagePicture"));
    EXPECT_FALSE(find(image, "emptyImage")) << "made though not shown";
    EXPECT_FALSE(image->property("fills").toBool()) << "the error mark does not reach the edges";
    // The 404 answer had a body as well, and it must not be stored as if it were the picture.
    EXPECT_FALSE(cache().lookup(QUrl(base + "/missing.png")));
    discard(image);
}

// A stored picture that does not decode is dropped and fetched again, and this showing shows
// the fresh copy; the stored file is then the whole picture.
TEST_F(CachedImages, AStoredPictureThatDoesNotDecodeIsFetchedAgain) {
    struct Row {
        const char* name;
        const char* path;
        // True: a whole file is stored and then overwritten. False: the server's short first
        // answer is stored as it came.
        bool damageOnDisk; // else the first transfer was cut off
    };
    // In both rows the stored file has the length its index entry gives, so a size check cannot
    // find the damage; only decoding can.
    for (const Row& row : {Row{"random bytes of the same size", "/whole.png", true},
                           Row{"a cut-off transfer of matching length", "/cut.png", false}}) {
        SCOPED_TRACE(row.name);
        const QString url = base + row.path;
        images.clearRequests();
        // Stored by an earlier showing (in an earlier run: nothing of it is in memory).
        bool fetched = false;
        // The coroutine reaches its captures through this lambda object, so the lambda must be a
        // named local that outlives the fetch and not a temporary.
        auto fetching = [&]() -> QCoro::Task<> {
            co_await cache().fetch(QUrl(url));
            fetched = true;
        };
        auto task = fetching();
        ASSERT_TRUE(processEventsUntil([&] { return fetched; }));
        if (row.damageOnDisk) {
            QFile stored(cache().lookup(QUrl(url))->localPath);
            // ReadWrite leaves the length unchanged, so the damaged file still matches its entry.
            ASSERT_TRUE(stored.open(QIODevice::ReadWrite));
            const qint64 size = stored.size();
            QByteArray noise(size, '\0');
            // A fixed pattern makes each run the same: i = 0 gives 7, i = 1 gives 138, i = 2 gives
            // 269 % 251 = 18. The first byte already differs from that of a PNG signature, which
            // is 137.
            for (qint64 i = 0; i < size; ++i)
                noise[i] = char((i * 131 + 7) % 251);
            stored.write(noise);
            stored.close();
        } else {
            // Makes sure the short transfer really was accepted as complete; otherwise this row
            // would test nothing.
            ASSERT_EQ(cache().lookup(QUrl(url))->size, 4096);
        }
        // Counted after the fetch that stored the file, so exactly one more request is allowed:
        // the repeat. For the cut-off row that is the server's second answer, the whole one.
        const size_t before = images.requestCount();
        QQuickItem* image = show(
            QStringLiteral("CachedImage { width: 120; height: 120; imageUrl: \"%1\" }").arg(url));
        ASSERT_TRUE(image);
        EXPECT_TRUE(processEventsUntil([&] { return shown(image, "cachedImagePicture"); }))
            << "the picture that does not decode is shown as an error for ever";
        EXPECT_FALSE(shown(image, "cachedImageError"));
        EXPECT_EQ(images.requestCount(), before + 1);
        const auto entry = cache().lookup(QUrl(url));
        ASSERT_TRUE(entry);
        // For the cut-off row the entry must have grown from 4,096 bytes. For the overwritten row
        // the size was right all along, so there it is the picture shown above that proves the
        // repair.
        EXPECT_EQ(entry->size, 5431);
        discard(image);
    }
}

// --- placeholders and the transport bar ---

TEST_F(CachedMediaComponents, Placeholders) {
    QQuickItem* page = show(QStringLiteral(R"(
        Column {
            width: 390
            spacing: 8
            VideoLoading { width: 390; height: 200 }
            EmptyImage { width: 390; height: 150 }
            EmptyVideo { width: 390; height: 150 }
        })"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(processEventsUntil([&] {
        return shown(page, "videoLoading") && shownText(page, "No image found") &&
               shownText(page, "No video found for this exercise");
    }));
    // The same three conditions again, one by one, so that a failed wait also tells which
    // placeholder is missing.
    EXPECT_TRUE(shown(page, "videoLoading"));
    EXPECT_TRUE(shownText(page, "No image found"));
    EXPECT_TRUE(shownText(page, "No video found for this exercise"));
    saveShot("cached_media_placeholders");
    discard(page);
}

class Controls : public CachedMediaComponents {
protected:
    void SetUp() override {
        CachedMediaComponents::SetUp();
        // The extra properties count the bar's signals, one counter for each, so that a test can
        // read from C++ which actions ran and how often.
        bar = show(QStringLiteral(R"(
            VideoPlayerControls {
                property int previous: 0
                property int doubled: 0
                property int played: 0
                property int forward: 0
                y: 600
                width: 390
                onTapPrevious: previous++
                onDoubleTapPrevious: doubled++
                onTapPlay: played++
                onTapForward: forward++
            })"));
        ASSERT_TRUE(bar);
        // Clicks are aimed at positions on the scene, so the layout must have come to rest first.
        ASSERT_TRUE(processEventsUntil([&] { return ItemFinder::isSettled(bar); }));
    }
    // Mouse events reach the window synchronously; a waiting tap needs the module clock.
    void click(const char* button, bool twice = false) {
        QQuickItem* item = find(bar, button);
        // In a helper, ASSERT leaves only the helper; the test itself goes on and fails later on
        // its counts.
        ASSERT_TRUE(item);
        // The mouse events go to the window and not to the item, so the button's centre is given
        // in scene coordinates.
        const QPoint centre =
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        if (twice)
            QTest::mouseDClick(&harness->window(), Qt::LeftButton, Qt::NoModifier, centre);
        else
            QTest::mouseClick(&harness->window(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    // The double-tap interval passes on the module clock.
    void waitOutDoubleTap() { harness->advance(TapGesture::intervalMs()); }
    // A complete single tap: afterwards the interval has passed, so even a button that waits for a
    // second tap has acted.
    void tap(const char* button) {
        click(button);
        waitOutDoubleTap();
    }
    // QObject gives an invalid value for an unknown property, and that reads as 0. A misspelt
    // counter name would therefore pass any check that expects zero.
    int count(const char* name) { return bar->property(name).toInt(); }
    QString playPicture() { return find(bar, "playButton")->property("source").toString(); }

    QQuickItem* bar = nullptr;
};

TEST_F(Controls, ButtonsRunTheirActionsAndTheSizesAreTwoToOne) {
    // The play button has twice the width of its neighbours, 96 against 48.
    EXPECT_EQ(find(bar, "previousButton")->width(), 48);
    EXPECT_EQ(find(bar, "playButton")->width(), 96);
    EXPECT_EQ(find(bar, "nextButton")->width(), 48);
    tap("previousButton");
    tap("playButton");
    tap("nextButton");
    EXPECT_EQ(count("previous"), 1);
    EXPECT_EQ(count("played"), 1);
    EXPECT_EQ(count("forward"), 1);
}

TEST_F(Controls, PausePictureExactlyWhilePlaying) {
    // Goes there and back, so a picture or name that changes once and then sticks is caught as
    // well.
    for (const bool playing : {false, true, false}) {
        bar->setProperty("isPlaying", playing);
        EXPECT_EQ(playPicture(), playing ? QStringLiteral("assets/pause_icon.svg")
                                         : QStringLiteral("assets/play_icon.svg"));
        EXPECT_EQ(find(bar, "playButton")->property("accessibleName").toString(),
                  playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    }
}

// How two clicks on one button come.
enum class Clicks {
    Double,    // a double click
    QuickPair, // two clicks inside the double-tap interval of the module clock
    SlowPair,  // two clicks with the interval passed in between
};

// One row of the table: the button, the way it is clicked, and how often each of the four actions
// must then have run.
struct TwoClicksCase {
    const char* name;
    const char* button;
    Clicks clicks;
    int previous, doubled, played, forward;
};

// GoogleTest finds this by the argument's type and prints the row's name in messages instead of
// its raw bytes, so it has to stay in the namespace of the struct.
void PrintTo(const TwoClicksCase& c, std::ostream* os) {
    *os << c.name;
}

class ControlsTwoClicks : public Controls, public ::testing::WithParamInterface<TwoClicksCase> {};

// A double tap on previous is one double tap (never two restarts, whether or not there is a
// previous item); the buttons without a double tap count both taps.
TEST_P(ControlsTwoClicks, RunTheActionsOfTheGesture) {
    const TwoClicksCase& c = GetParam();
    switch (c.clicks) {
    case Clicks::Double:
        click(c.button, true);
        break;
    case Clicks::QuickPair:
        click(c.button);
        click(c.button);
        break;
    case Clicks::SlowPair:
        // The tap lets the interval pass before the second click, which therefore starts a new
        // gesture.
        tap(c.button);
        click(c.button);
        break;
    }
    // Needed by the slow pair, whose last click on previous is still waiting for a possible second
    // one. Without this the count would be 1, not 2. For the others it gives a stray single tap
    // the chance to show.
    waitOutDoubleTap();
    EXPECT_EQ(count("previous"), c.previous);
    EXPECT_EQ(count("doubled"), c.doubled);
    EXPECT_EQ(count("played"), c.played);
    EXPECT_EQ(count("forward"), c.forward);
}

// The four numbers are the expected counts of previous, doubled, played and forward. A double
// click on previous gives 0, 1, 0, 0, while the same on play gives 0, 0, 2, 0. The row's name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ControlsTwoClicks,
    ::testing::Values(
        TwoClicksCase{"PreviousDouble", "previousButton", Clicks::Double, 0, 1, 0, 0},
        TwoClicksCase{"PreviousQuickPair", "previousButton", Clicks::QuickPair, 0, 1, 0, 0},
        TwoClicksCase{"PreviousSlowPair", "previousButton", Clicks::SlowPair, 2, 0, 0, 0},
        TwoClicksCase{"PlayDouble", "playButton", Clicks::Double, 0, 0, 2, 0},
        TwoClicksCase{"NextDouble", "nextButton", Clicks::Double, 0, 0, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controls, ATapOnPreviousWaitsOutTheIntervalOnly) {
    click("previousButton");
    // Stops one millisecond short of the interval; the second advance completes it exactly, so the
    // test pins the boundary itself.
    harness->advance(TapGesture::intervalMs() - 1);
    EXPECT_EQ(count("previous"), 0);
    harness->advance(1);
    EXPECT_EQ(count("previous"), 1);
    // A button without a double tap taps at once.
    click("playButton");
    // The clock has not moved since the click, so the action must have run with the click itself.
    EXPECT_EQ(count("played"), 1);
    EXPECT_EQ(count("doubled"), 0);
}

// "No image found" wrapped in a thumbnail would cover its picture: there, the picture alone.
TEST_F(CachedMediaComponents, AnEmptyImageTooSmallForItsTextShowsThePictureAlone) {
    // The boxes are square: at 64 and 82 the text must be left out, at 200 it must be drawn. The
    // picture is expected at all three sizes.
    for (const auto& [width, showsText] :
         std::vector<std::pair<int, bool>>{{64, false}, {82, false}, {200, true}}) {
        SCOPED_TRACE(width);
        QQuickItem* image = show(QStringLiteral("EmptyImage { width: %1; height: %1 }").arg(width));
        ASSERT_TRUE(image);
        // The box itself carries the text as a property: the drawn text is what counts.
        EXPECT_EQ(shown(image, "emptyImageText"), showsText);
        EXPECT_TRUE(shown(image, "emptyImagePicture"));
        discard(image);
    }
}

// A module instance whose cache folder cannot be used: the lookup misses rather than fails, so
// the player opens (from the network) instead of the unexpected-error text.
TEST(CachedVideoPlayerWithAnUnusableFolder, OpensThePlayer) {
    ModuleWithoutACache module;
    ASSERT_TRUE(module.blocked);
    ModuleContext& context = *module.context;
    {
        // There is no harness here, so the test makes its own view and engine. The block ends
        // before the module does, so both are gone while the context still exists.
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The engine is attached to the context before the component is created, as the player
        // inside needs the module's services.
        context.attachTo(view.engine());
        QQmlComponent component(view.engine());
        component.setData(
            "import QtQuick\nimport Kelu.Components\nItem { width: 300; height: 300\n"
            "CachedVideoPlayer { anchors.fill: parent; url: \"http://127.0.0.1:9/a.mp4\" } }",
            QUrl("qrc:/cached_media_test/Broken.qml"));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        // Puts the item into the view's scene so that it can be drawn. This sets only the visual
        // parent, so the item still belongs to the test.
        root->setParentItem(view.contentItem());
        view.resize(300, 300);
        view.show();
        // Only the inner player's existence is awaited, not an opened video, so the address in the
        // QML need not answer.
        EXPECT_TRUE(processEventsUntil([&] {
            return root->findChild<QObject*>(QStringLiteral("keluVideoPlayer")) != nullptr;
        }));
        EXPECT_FALSE(
            ItemFinder::findByText(view.contentItem(), "Oops, something unexpected happened"));
        // The test owns what create returned. It deletes the item here, before the view and its
        // engine go at the end of the block.
        delete root;
    }
}

} // namespace
} // namespace kelu::test
