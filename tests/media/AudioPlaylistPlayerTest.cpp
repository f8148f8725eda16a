#include "kelu_components/platform/AudioPlaylistPlayer.h"

#include "MediaFixtures.h"
#include "MissingMediaTools.h"
#include "RecordingServer.h"
#include "TestEventLoop.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using kelu::AudioClip;
using kelu::AudioPlaylistPlayer;
using kelu::test::processEventsUntil;

namespace {

// The players run with or without an audio device (the GStreamer backend plays silently
// without one), so a missing device would only show as untested timing: the first test says so.
class AudioPlaylistPlayerTest : public ::testing::Test {
protected:
    // ready becomes true only if both tones were made, and SetUp checks it before each test that
    // plays them.
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        ready = kelu::test::makeTone(dir->filePath("a.mp3"), 440, 0.3) &&
                kelu::test::makeTone(dir->filePath("b.mp3"), 880, 0.3);
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override {
        KELU_REQUIRE_MEDIA_TOOLS(ready, "the test clips");
        QObject::connect(&player, &AudioPlaylistPlayer::clipStarted,
                         [this](int i) { events << QString("start %1").arg(i); });
        QObject::connect(&player, &AudioPlaylistPlayer::clipFinished,
                         [this](int i) { events << QString("end %1").arg(i); });
        QObject::connect(&player, &AudioPlaylistPlayer::clipSkipped,
                         [this](int i) { events << QString("skip %1").arg(i); });
    }
    // Disposed while the fixture's members still exist: the connected lambdas write to events,
    // which is destroyed before player because it is declared after it.
    void TearDown() override { player.dispose(); }

    static AudioClip clip(const char* name) {
        return AudioClip::url(QUrl::fromLocalFile(dir->filePath(name)).toString());
    }
    // An index equal to the number of clips means that the playlist has run out. With two clips
    // the index goes 0, 1, 2. The 15 seconds are only an upper limit.
    bool playedThrough() {
        return processEventsUntil([&] { return player.currentIndex() >= player.clips().size(); },
                                  15000);
    }

    static inline QTemporaryDir* dir = nullptr;
    static inline bool ready = false;
    AudioPlaylistPlayer player;
    QStringList events;
};

} // namespace

TEST(AudioDevice, AnOutputDeviceIsReachable) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    EXPECT_FALSE(device.isNull()) << "no audio output device (PULSE_SERVER="
                                  << qgetenv("PULSE_SERVER").toStdString()
                                  << "): the clips would play silently, with no real timing";
    EXPECT_FALSE(QMediaDevices::audioOutputs().isEmpty());
}

TEST(AudioClip, ResolvesUrlsAndAssets) {
    struct Case {
        AudioClip clip;
        QString expected;
    };
    // In these rows an asset path resolves only when it is relative, does not climb out with ".."
    // and carries no scheme. A URL passes with https or file and keeps escapes such as %20. What
    // is refused resolves to an empty URL.
    const Case cases[] = {
        {AudioClip::asset("assets/audio/audio-half-way.mp3"),
         "qrc:/kelu/assets/audio/audio-half-way.mp3"},
        {AudioClip::asset("assets/../../etc/x.mp3"), ""},
        {AudioClip::asset("/etc/x.mp3"), ""},
        {AudioClip::asset("file:x.mp3"), ""},
        {AudioClip::url("https://cdn.example.org/a%20b.mp3"), "https://cdn.example.org/a%20b.mp3"},
        {AudioClip::url("file:///tmp/a.mp3"), "file:///tmp/a.mp3"},
        {AudioClip::url(""), ""},
        {AudioClip::url("javascript:alert(1)"), ""},
        {AudioClip::url("ftp://host/a.mp3"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.clip.resolvedUrl(), QUrl(c.expected)) << c.clip.toString().toStdString();
}

TEST_F(AudioPlaylistPlayerTest, PlaysClipsInOrder) {
    player.append({clip("a.mp3"), clip("b.mp3")});
    EXPECT_EQ(player.loadedIndex(), -1); // opened when play comes, not before
    player.play();
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(playedThrough()) << events.join(", ").toStdString();
    EXPECT_EQ(events, (QStringList{"start 0", "end 0", "start 1", "end 1"}));
    EXPECT_TRUE(player.isPlaying()); // waits at the end for more clips

    // Appending after the playlist ran out starts the new clip at once.
    events.clear();
    player.append({clip("a.mp3")});
    ASSERT_TRUE(playedThrough());
    EXPECT_EQ(events, (QStringList{"start 2", "end 2"}));
}

TEST_F(AudioPlaylistPlayerTest, SkipsEmptyAndBrokenClips) {
    // Clips 0 and 3 have no usable URL, while clip 2 resolves to one whose file does not exist.
    // All three give a skip in their turn, with no start or end.
    player.append({AudioClip::url(""), clip("a.mp3"), clip("missing.mp3"),
                   AudioClip::asset("../outside.mp3"), clip("b.mp3")});
    player.play();
    ASSERT_TRUE(playedThrough()) << events.join(", ").toStdString();
    EXPECT_EQ(events,
              (QStringList{"skip 0", "start 1", "end 1", "skip 2", "skip 3", "start 4", "end 4"}));
}

// A clip over http reaches the media player as its fetched bytes, never as an address the
// backend would read on its own thread (where, winning the race with the player's first seek, it
// was cut to nothing). One that cannot be fetched whole is passed over.
TEST_F(AudioPlaylistPlayerTest, ClipsOverHttpAreFetchedWholeBeforeTheyAreOpened) {
    QFile source(dir->filePath("a.mp3"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const std::string bytes = source.readAll().toStdString();
    kelu::test::RecordingServer server;
    server.reply("GET", "/a.mp3", 200, bytes, "audio/mpeg");
    server.reply("GET", "/missing.mp3", 404, "{}");
    // Announces the whole clip and closes the connection half-way.
    server.on("GET", "/cut.mp3", [bytes](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(
            bytes.size(), "audio/mpeg",
            [bytes](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                const std::size_t half = bytes.size() / 2;
                if (offset >= half)
                    return false;
                sink.write(bytes.data() + offset, std::min(length, half - offset));
                return true;
            });
    });
    const QString base = QString::fromStdString(server.start());
    const auto remote = [&](const char* path) { return AudioClip::url(base + path); };

    QStringList handedOver; // how each clip reached a media player, once it sounded
    QObject::connect(&player, &AudioPlaylistPlayer::clipStarted, [&](int) {
        for (QMediaPlayer* media : player.findChildren<QMediaPlayer*>())
            if (media->playbackState() == QMediaPlayer::PlayingState)
                handedOver << (media->sourceDevice() ? "bytes" : "address");
    });
    player.append({remote("/a.mp3"), remote("/missing.mp3"), remote("/cut.mp3"), clip("b.mp3"),
                   remote("/a.mp3")});
    player.play();
    ASSERT_TRUE(playedThrough()) << events.join(", ").toStdString();
    EXPECT_EQ(events, (QStringList{"start 0", "end 0", "skip 1", "skip 2", "start 3", "end 3",
                                   "start 4", "end 4"}));
    EXPECT_EQ(handedOver, (QStringList{"bytes", "bytes", "bytes"}));
}

TEST_F(AudioPlaylistPlayerTest, SeekToTheLastClipCutsOffTheCurrentOne) {
    player.append({clip("a.mp3"), clip("a.mp3"), clip("b.mp3")});
    player.play();
    ASSERT_TRUE(processEventsUntil([&] { return events.contains("start 0"); }));
    player.seekToClip(2);
    EXPECT_EQ(player.currentIndex(), 2);
    ASSERT_TRUE(playedThrough()) << events.join(", ").toStdString();
    // No "end 0", since a clip cut off by a seek does not count as finished, and clip 1 is passed
    // without a signal.
    EXPECT_EQ(events, (QStringList{"start 0", "start 2", "end 2"}));
}

TEST_F(AudioPlaylistPlayerTest, ClearThenPlayStartsTheRebuiltPlaylistOnAppend) {
    player.append({clip("b.mp3")});
    player.play();
    ASSERT_TRUE(processEventsUntil([&] { return events.contains("start 0"); }));
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    player.clear();
    // clear() also resets the numbering, so the rebuilt playlist reports its clips from 0 again.
    EXPECT_EQ(player.currentIndex(), 0);
    EXPECT_TRUE(player.clips().isEmpty());
    events.clear();
    player.play(); // asked before the playlist is rebuilt
    player.append({clip("a.mp3")});
    player.append({clip("b.mp3")});
    ASSERT_TRUE(playedThrough()) << events.join(", ").toStdString();
    EXPECT_EQ(events, (QStringList{"start 0", "end 0", "start 1", "end 1"}));
}

TEST_F(AudioPlaylistPlayerTest, StoppedPlayerStaysOnItsClipAndDisposedOneIgnoresCalls) {
    player.append({clip("a.mp3"), clip("b.mp3")});
    // A seek on a stopped player moves the index without starting playback; play() then begins at
    // that clip.
    player.seekToClip(1);
    EXPECT_EQ(player.currentIndex(), 1);
    // With two clips, 7 and -1 are out of range and leave the index alone.
    player.seekToClip(7);
    player.seekToClip(-1);
    EXPECT_EQ(player.currentIndex(), 1);
    EXPECT_FALSE(player.isPlaying());
    player.play();
    ASSERT_TRUE(playedThrough());
    EXPECT_EQ(events, (QStringList{"start 1", "end 1"}));

    player.dispose();
    player.append({clip("a.mp3")});
    player.play();
    EXPECT_FALSE(player.isPlaying());
    // Still the two clips from before: dispose() keeps the list and the later append() adds
    // nothing.
    EXPECT_EQ(player.clips().size(), 2);
}

// Both players sound at the volume asked for, kept within 0..1, also the players made anew after
// a clip ends.
TEST_F(AudioPlaylistPlayerTest, VolumeIsKeptWithinZeroAndOne) {
    const auto outputVolumes = [&] {
        std::vector<float> volumes;
        for (const QAudioOutput* output : player.findChildren<QAudioOutput*>())
            volumes.push_back(output->volume());
        return volumes;
    };
    for (const auto& [asked, expected] :
         {std::pair{1.5f, 1.0f}, std::pair{-0.2f, 0.0f}, std::pair{0.25f, 0.25f}}) {
        SCOPED_TRACE(asked);
        player.setVolume(asked);
        EXPECT_FLOAT_EQ(player.volume(), expected);
        for (float volume : outputVolumes())
            EXPECT_FLOAT_EQ(volume, expected);
    }
    player.setVolume(7.0f);
    player.append({clip("a.mp3"), clip("b.mp3")});
    player.play();
    ASSERT_TRUE(playedThrough());
    EXPECT_FLOAT_EQ(player.volume(), 1.0f);
    ASSERT_FALSE(outputVolumes().empty());
    for (float volume : outputVolumes())
        EXPECT_FLOAT_EQ(volume, 1.0f);
}

// Clips replaced while they load, as cues that fall due together do (a short exercise gets its
// half-way and countdown clips at once): the GUI thread never hangs, and the last clip plays. A
// file given to the backend by name was read on the backend's own thread, which linked the
// decoder's output while the player was still seeking its new pipeline from the GUI thread;
// each waited for a lock the other held, for good (on two busy cores, now and then).
TEST_F(AudioPlaylistPlayerTest, ClipsReplacedWhileTheyLoadNeverHangTheGuiThread) {
    // A hang cannot be waited out: a watching thread ends the process and says so.
    std::atomic<int> step{0};
    std::atomic<qint64> stepStartedMs{0};
    std::atomic<bool> done{false};
    QElapsedTimer clock;
    clock.start();
    std::thread watch([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (!done && clock.elapsed() - stepStartedMs > 10000) {
                std::fprintf(stderr, "the GUI thread hung replacing clip %d\n", step.load());
                std::abort();
            }
        }
    });
    player.play();
    for (int i = 0; i < 600; ++i) {
        step = i;
        stepStartedMs = clock.elapsed();
        player.append({clip(i % 2 ? "a.mp3" : "b.mp3")});
        player.seekToClip(int(player.clips().size()) - 1);
        // The next clip comes at every moment of this one's load, a millisecond apart.
        kelu::test::processEventsFor(i % 31);
    }
    done = true;
    watch.join();
    EXPECT_TRUE(playedThrough());
    EXPECT_TRUE(events.contains(QString("end %1").arg(player.clips().size() - 1)))
        << events.mid(events.size() - 4).join(", ").toStdString();
}
