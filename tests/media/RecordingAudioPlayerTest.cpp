/*
 * Takes one recording player through a playlist and checks both its text log of calls and the
 * playlist state it keeps.
 */
#include "kelu_components/platform/RecordingAudioPlayer.h"

#include <gtest/gtest.h>

using kelu::AudioClip;
using kelu::RecordingAudioPlayer;

TEST(RecordingAudioPlayer, RecordsCallsAndKeepsThePlaylistState) {
    RecordingAudioPlayer player;
    QList<int> indexes;
    QObject::connect(&player, &RecordingAudioPlayer::currentIndexChanged,
                     [&](int i) { indexes << i; });
    player.clear();
    player.play();
    player.append({AudioClip::url("https://x/name.mp3"), AudioClip::url("")});
    player.append({AudioClip::asset("assets/audio/audio-half-way.mp3")});
    ASSERT_TRUE(player.sounding());
    EXPECT_EQ(player.sounding()->location, "https://x/name.mp3");
    player.seekToClip(player.clips().size() - 1);
    player.finishClip();
    EXPECT_FALSE(player.sounding());
    player.stop();
    player.dispose();
    EXPECT_EQ(player.calls(), (QStringList{"clear", "play", "append(url:https://x/name.mp3, url:)",
                                           "append(asset:assets/audio/audio-half-way.mp3)",
                                           "seekToClip(2)", "stop", "dispose"}));
    // Three clips have indexes 0 to 2: the seek reports 2, and finishing that last clip reports 3,
    // one past the end, where nothing sounds. finishClip moves the state but adds no entry to the
    // log.
    EXPECT_EQ(indexes, (QList<int>{2, 3}));
    EXPECT_TRUE(player.isDisposed());
}
