/*
 * Tests the state cells behind cached media straight on a container, with no view: video previews,
 * cached file lookups and cached image URLs. A test subscribes to a provider's cell, runs the
 * event loop until the value settles, and ends the cell by dropping the subscription. Most tests
 * follow one path: the first cell misses and uses the network while a background download fills
 * the cache, and a later cell finds the stored file. The second look therefore needs both the
 * finished download and a new cell. The last two tests build their own module context, because
 * they need a cache folder that cannot be used or is full.
 */
#include "CachedMediaFixture.h"
#include "ModuleWithoutACache.h"
#include "RecordingServer.h"
#include "TestEventLoop.h"
#include "kelu_api/Exception.h"
#include "kelu_components/platform/MediaCache.h"
#include "kelu_components/platform/VideoController.h"
#include "kelu_components/services/CachedFileProvider.h"
#include "kelu_components/services/CachedImageProvider.h"
#include "kelu_components/services/CachedVideoPlayerService.h"
#include "kelu_components/services/ModuleContext.h"
#include "kelu_components/services/VideoPlayerNotifier.h"
#include "kelu_components/services/VideoPlayerRepositoryProvider.h"
#include "kelu_module/ModuleRuntime.h"

#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <httplib.h>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace kelu::test {
namespace {

using Preview = state::AsyncValue<std::shared_ptr<VideoController>>;
using Lookup = state::AsyncValue<std::optional<MediaCacheEntry>>;

class CachedMediaCells : public CachedMediaTest {
protected:
    state::Container& container() { return harness->container(); }

    // Watches the preview of `url` until it settles; the subscription keeps it alive.
    const Preview& watchPreview(const QString& url, state::Subscription& keep) {
        // The callback is empty because only the subscription's lifetime matters here; the state
        // itself is polled below.
        keep = container().listenAny(videoPlayerNotifierProvider(url), [] {});
        // This reference follows the cell from loading to settled without another read. It belongs
        // to the cell, so callers may use it only while their subscription lives.
        const Preview& value = container().read(videoPlayerNotifierProvider(url));
        // ASSERT macros need a function that returns void, so a timeout is only recorded here and
        // the caller may still get a loading value.
        EXPECT_TRUE(processEventsUntil([&] { return !value.isLoading(); }, 15000));
        return value;
    }
};

// Reads the state of the Qt player found among the controller's children, which shows what
// playback really does, apart from the controller's own isPlaying. Without such a child it reports
// stopped, so a wait for playing or paused runs out instead of dereferencing null.
QMediaPlayer::PlaybackState playbackOf(VideoController& controller) {
    auto* player = controller.findChild<QMediaPlayer*>();
    return player ? player->playbackState() : QMediaPlayer::StoppedState;
}

TEST_F(CachedMediaCells, FirstPreviewStreamsAndFillsTheCacheTheNextPlaysTheLocalFile) {
    const QString url = mediaUrl("squat.mp4");
    // Declared outside the block so that the controller object outlives its cell and can still be
    // asked whether it was disposed.
    std::shared_ptr<VideoController> first;
    {
        state::Subscription keep;
        const Preview& value = watchPreview(url, keep);
        ASSERT_TRUE(value.hasData());
        first = *value.valueOrNull();
        EXPECT_EQ(first->source(), QUrl(url)); // from the network at once
        EXPECT_TRUE(first->isInitialized());
        EXPECT_TRUE(first->isLooping());
        EXPECT_TRUE(first->isPlaying());
        EXPECT_EQ(first->volume(), 0.0);
        EXPECT_EQ(first->options(),
                  (VideoPlayerOptions{.mixWithOthers = true, .allowBackgroundPlayback = false}));
        // The second half depends on this entry: without a stored file the next preview would
        // stream again.
        ASSERT_TRUE(waitForCacheEntry(url)); // filled in the background meanwhile
    }
    // The last watcher went: the cell and its controller are gone.
    EXPECT_FALSE(container().exists(videoPlayerNotifierProvider(url)));
    // The test still holds a reference here, so disposal comes from the end of the cell and not
    // from the last shared pointer going.
    EXPECT_TRUE(first->isDisposed());

    state::Subscription keep;
    const Preview& again = watchPreview(url, keep);
    ASSERT_TRUE(again.hasData());
    const auto& second = *again.valueOrNull();
    // As the first controller is still held, its address cannot be reused, and different pointers
    // do mean a new controller.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->source().isLocalFile());
    EXPECT_EQ(second->source().toLocalFile(), cache().lookup(QUrl(url))->localPath);
    EXPECT_TRUE(second->isInitialized());
}

TEST_F(CachedMediaCells, AStoredFileThePlayerCannotDecodeIsDroppedAndDownloadedAgain) {
    const QString url = mediaUrl("cat-cow.mp4");
    {
        state::Subscription keep;
        ASSERT_TRUE(watchPreview(url, keep).hasData());
        ASSERT_TRUE(waitForCacheEntry(url));
    }
    // Same size, not media: the index still takes it for intact.
    const QString stored = cache().lookup(QUrl(url))->localPath;
    // ReadWrite keeps the contents and the length. WriteOnly alone would truncate the file to
    // zero, and the size would then no longer be read as the original one.
    QFile file(stored);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    file.write(QByteArray(size, 'x'));
    file.close();
    {
        state::Subscription keep;
        const Preview& broken = watchPreview(url, keep);
        // Both outcomes are accepted: the preview may settle as an error, or hand out a controller
        // on the local file that fails a little later. In either case the entry must go.
        if (broken.hasData()) {
            // The copy keeps the controller alive while the event loop runs, whatever the cell
            // does meanwhile.
            const auto controller = *broken.valueOrNull();
            EXPECT_TRUE(controller->source().isLocalFile());
            EXPECT_TRUE(processEventsUntil([&] { return controller->hasError(); }, 15000));
        }
        EXPECT_TRUE(processEventsUntil([&] { return !cache().lookup(QUrl(url)); }, 15000))
            << "the undecodable entry is still stored";
    }
    state::Subscription keep;
    const Preview& again = watchPreview(url, keep);
    ASSERT_TRUE(again.hasData());
    // A network source shows that this lookup missed, so the damaged file was not used a second
    // time.
    EXPECT_EQ((*again.valueOrNull())->source(), QUrl(url)) << "streams while it downloads again";
    ASSERT_TRUE(waitForCacheEntry(url));
    QFile refreshed(cache().lookup(QUrl(url))->localPath);
    ASSERT_TRUE(refreshed.open(QIODevice::ReadOnly));
    // Had the filler survived, the first 16 bytes would all be x.
    EXPECT_NE(refreshed.read(16), QByteArray(16, 'x'));
}

TEST_F(CachedMediaCells, PreviewsOfOneUrlShareOneController) {
    const QString url = mediaUrl("glute-bridge.mp4");
    // Two separate subscriptions, so that the watchers can leave one at a time.
    state::Subscription a;
    state::Subscription b;
    const auto controller = *watchPreview(url, a).valueOrNull();
    ASSERT_TRUE(controller);
    EXPECT_EQ(*watchPreview(url, b).valueOrNull(), controller);
    // Another URL has its own.
    state::Subscription other;
    EXPECT_NE(*watchPreview(mediaUrl("cat-cow.mp4"), other).valueOrNull(), controller);

    // One of two watchers leaves: the controller must neither be disposed nor stop playing. Only
    // the second reset ends it.
    a.reset();
    EXPECT_FALSE(controller->isDisposed());
    EXPECT_TRUE(controller->isPlaying());
    b.reset();
    EXPECT_TRUE(controller->isDisposed());
}

TEST_F(CachedMediaCells, APreviewThatCannotOpenIsAnError) {
    state::Subscription keep;
    const Preview& value = watchPreview(mediaUrl("no-such-video.mp4"), keep);
    EXPECT_TRUE(value.hasError());
}

// Hands out the real service's controllers and remembers them.
class RecordingVideoService final : public VideoPlayerService {
public:
    explicit RecordingVideoService(std::shared_ptr<VideoPlayerService> real)
        : m_real(std::move(real)) {}
    QCoro::Task<std::shared_ptr<VideoController>> getControllerForVideo(QString url) override {
        auto controller = co_await m_real->getControllerForVideo(std::move(url));
        // Recorded before the caller resumes, so a test can look at a controller that its preview
        // is still opening.
        handedOut.push_back(controller);
        co_return controller;
    }
    // Weak, so that recording does not keep a controller alive; an expired entry means that every
    // owner has let go.
    std::vector<std::weak_ptr<VideoController>> handedOut;

private:
    std::shared_ptr<VideoPlayerService> m_real;
};

TEST_F(CachedMediaCells, DiscardingAPreviewWhileItOpensDisposesItsController) {
    auto& context = harness->context();
    auto recording =
        std::make_shared<RecordingVideoService>(std::make_shared<CachedVideoPlayerService>(
            context.mediaCache(), VideoPlayerOptions{}, &context.platform()));
    // Set before the first listen, so that the notifier created there already gets the recording
    // service. The pointer is converted to the interface type to match the provider's value.
    container().overrideWithValue(videoPlayerRepositoryProvider.cell(),
                                  std::shared_ptr<VideoPlayerService>(recording));
    const QString url = mediaUrl("forearm-plank.mp4");
    {
        // The event loop is not run inside this block, which catches the opening halfway: the
        // controller has been handed out but is not initialized.
        auto keep = container().listenAny(videoPlayerNotifierProvider(url), [] {});
        ASSERT_EQ(recording->handedOut.size(), 1u);
        ASSERT_FALSE(recording->handedOut[0].expired());
        EXPECT_FALSE(recording->handedOut[0].lock()->isInitialized()); // still opening
    }
    EXPECT_FALSE(container().exists(videoPlayerNotifierProvider(url)));
    // Disposed at once, and let go of once the interrupted opening has unwound.
    if (const auto left = recording->handedOut[0].lock()) {
        EXPECT_TRUE(left->isDisposed());
    }
    EXPECT_TRUE(processEventsUntil([&] { return recording->handedOut[0].expired(); }));
    // Asked again after the loop has run: the interrupted opening must not bring the cell back
    // when it resumes.
    EXPECT_FALSE(container().exists(videoPlayerNotifierProvider(url)));
}

TEST_F(CachedMediaCells, ServiceFailuresAreFailedToLoadVideo) {
    auto service = container().read(videoPlayerRepositoryProvider.cell());
    for (const QString& url : {QString(), QStringLiteral("relative/clip.mp4")}) {
        SCOPED_TRACE(url.toStdString());
        bool done = false;
        QString message;
        // Everything is passed as a parameter, because a coroutine copies its parameters into its
        // own frame, where they last across the co_await. The two pointers lead to locals of the
        // loop, which report the result.
        auto run = [](std::shared_ptr<VideoPlayerService> s, QString u, bool* d,
                      QString* m) -> QCoro::Task<> {
            try {
                auto controller = co_await s->getControllerForVideo(u);
                *m = QStringLiteral("no failure");
            } catch (const Exception& e) {
                *m = e.message();
            }
            *d = true;
        };
        // The returned task is dropped on purpose: a QCoro task starts at once and runs on without
        // its handle, and the done flag tells when it has ended.
        run(service, url, &done, &message);
        ASSERT_TRUE(processEventsUntil([&] { return done; }));
        EXPECT_EQ(message, QStringLiteral("Failed to load video"));
    }
}

TEST_F(CachedMediaCells, PreviewsPauseInTheBackgroundAndGoOnWhenBack) {
    state::Subscription keep;
    const auto controller = *watchPreview(mediaUrl("squat.mp4"), keep).valueOrNull();
    ASSERT_TRUE(controller);
    // The pause must meet a video that is really running, or the checks below would show nothing.
    ASSERT_TRUE(
        processEventsUntil([&] { return playbackOf(*controller) == QMediaPlayer::PlayingState; }));

    harness->runtime().platform().simulatePaused();
    EXPECT_TRUE(
        processEventsUntil([&] { return playbackOf(*controller) == QMediaPlayer::PausedState; }));
    // Sampled once the player reports paused. A running video would move about 400 ms during the
    // wait below, far beyond the tolerance of 50.
    const qint64 at = controller->position();
    processEventsFor(400);
    EXPECT_NEAR(controller->position(), at, 50);

    harness->runtime().platform().simulateResumed();
    EXPECT_TRUE(
        processEventsUntil([&] { return playbackOf(*controller) == QMediaPlayer::PlayingState; }));
}

TEST_F(CachedMediaCells, CachedFileGivesNothingAtFirstAndTheEntryOnceTheCellCameBack) {
    const QString url = mediaUrl("squat.png");
    {
        auto keep = container().listenAny(cachedFileProvider(url), [] {});
        const Lookup& value = container().read(cachedFileProvider(url));
        ASSERT_TRUE(processEventsUntil([&] { return value.hasData(); }));
        EXPECT_FALSE(value.valueOrNull()->has_value()); // plays from the network this time
        // Nothing else in this test asks for the URL, so an entry appearing here shows that the
        // lookup itself started the download.
        ASSERT_TRUE(waitForCacheEntry(url));
        // The download does not change the value already given.
        EXPECT_FALSE(value.valueOrNull()->has_value());
    }
    // The old cell has to be gone, as a surviving one would go on giving its first, empty answer.
    EXPECT_FALSE(container().exists(cachedFileProvider(url)));

    auto keep = container().listenAny(cachedFileProvider(url), [] {});
    const Lookup& value = container().read(cachedFileProvider(url));
    ASSERT_TRUE(processEventsUntil([&] { return value.hasData(); }));
    ASSERT_TRUE(value.valueOrNull()->has_value());
    EXPECT_EQ(value.valueOrNull()->value().url, QUrl(url));
    EXPECT_TRUE(QFile::exists(value.valueOrNull()->value().localPath));
}

TEST_F(CachedMediaCells, AFailedBackgroundDownloadIsSilentAndTheNextLookupMissesAgain) {
    const QString url = mediaUrl("missing.png");
    // The subscription ends with each round, so the second round makes a new lookup after a failed
    // download.
    for (int showing = 0; showing < 2; ++showing) {
        auto keep = container().listenAny(cachedFileProvider(url), [] {});
        const Lookup& value = container().read(cachedFileProvider(url));
        ASSERT_TRUE(processEventsUntil([&] { return value.hasData(); }));
        EXPECT_FALSE(value.valueOrNull()->has_value());
        // Waits for the download to end, so that the next round does not meet one still running.
        EXPECT_TRUE(processEventsUntil([&] { return cache().inFlightCount() == 0; }));
    }
    EXPECT_FALSE(cache().lookup(QUrl(url)));
}

// A module instance whose cache folder cannot be made: the cache keeps media in a private
// folder, so a lookup misses (the screen streams) instead of failing, and the host is told once.
TEST(CachedFileWithAnUnusableFolder, MissesAndTheHostIsToldOnce) {
    ModuleWithoutACache module;
    ASSERT_TRUE(module.blocked);
    ModuleContext& context = *module.context;
    QStringList told;
    // Connected before the first lookup, so that a notice sent during it is not missed.
    QObject::connect(&context, &ModuleContext::mediaCacheUnavailable,
                     [&](const QString& reason) { told << reason; });
    auto keep =
        context.container().listenAny(cachedFileProvider(QStringLiteral("http://x/a.mp4")), [] {});
    const Lookup& value =
        context.container().read(cachedFileProvider(QStringLiteral("http://x/a.mp4")));
    ASSERT_TRUE(processEventsUntil([&] { return !value.isLoading(); }));
    ASSERT_TRUE(value.hasData());
    EXPECT_FALSE(value.valueOrNull()->has_value());
    ASSERT_TRUE(processEventsUntil([&] { return !told.isEmpty(); }));
    // Gives a second notice time to arrive before the notices are counted.
    processEventsFor(50);
    ASSERT_EQ(told.size(), 1);
    // The reason has to name the configured folder, although the cache now works in another one.
    EXPECT_TRUE(told.front().contains(module.dir.filePath("file/cache")))
        << told.front().toStdString();
    EXPECT_NE(context.mediaCache().folder(), module.dir.filePath("file/cache"));
}

// A picture that arrives but cannot be kept (the folder is a file system with no room left) is
// drawn from its network URL rather than shown as an error.
TEST(CachedImageInAFullFolder, IsDrawnFromTheNetwork) {
    // Declared before everything that uses the folder, so it is removed last, after the unmount.
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.filePath("media"));
    // The mount point must exist before the file system can be mounted on it.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("media")));
    // Two pages: the index and its lock take them, so no picture fits.
    if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "mount -t tmpfs is not permitted here: " << std::strerror(errno);
    {
        // The block ends before the unmount, so the context and its cache are destroyed while
        // their folder is still mounted. Inside it, the messenger and the platform come before the
        // context that refers to them, and so outlive it.
        RecordingServer server;
        server.on("GET", "/picture.png", [](const httplib::Request&, httplib::Response& res) {
            // With pages of 4,096 bytes the file system holds two, and 6,000 bytes would need two
            // more.
            res.set_content(std::string(6000, 'p'), "image/png");
        });
        const QString url = QString::fromStdString(server.start()) + "/picture.png";
        InProcessMessenger messenger;
        DesktopPlatformServices platform;
        ModuleContext context(messenger.moduleEnd(), platform,
                              {.channelName = "x.test_kelu_module/result",
                               .cacheDirectory = QString::fromLocal8Bit(folder)});
        auto keep = context.container().listenAny(cachedImageProvider(url), [] {});
        const auto& value = context.container().read(cachedImageProvider(url));
        ASSERT_TRUE(processEventsUntil([&] { return !value.isLoading(); }));
        ASSERT_TRUE(value.hasData());
        EXPECT_EQ(*value.valueOrNull(), QUrl(url));
        // A picture that could not be written must not be left in the index either.
        EXPECT_FALSE(context.mediaCache().lookup(QUrl(url)));
    }
    ::umount2(folder.constData(), MNT_DETACH);
}

} // namespace
} // namespace kelu::test
