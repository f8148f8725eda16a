#pragma once

#include "kelu_components/platform/IAudioPlaylistPlayer.h"

#include <QUrl>

class QAudioOutput;
class QMediaPlayer;

namespace kelu {

// The playlist player over Qt Multimedia. Two media players take turns: while one plays the
// current clip, the other holds the next clip loaded, so the next cue starts without the gap a
// fresh load at the end of a clip leaves.
class AudioPlaylistPlayer : public IAudioPlaylistPlayer {
    Q_OBJECT

public:
    explicit AudioPlaylistPlayer(QObject* parent = nullptr);
    ~AudioPlaylistPlayer() override;

    void clear() override;
    void append(const QList<AudioClip>& clips) override;
    void play() override;
    void stop() override;
    void seekToClip(int index) override;
    void dispose() override;

    QList<AudioClip> clips() const override { return m_clips; }
    int currentIndex() const override { return m_index; }
    bool isPlaying() const override { return m_playing; }

    // 0..1, for both players; a value outside is taken as the nearest end.
    void setVolume(float volume);
    float volume() const { return m_volume; }
    // Index of the clip loaded in the waiting player, or -1 (for tests).
    int preloadedIndex() const;

signals:
    // The clip at `index` began to sound.
    void clipStarted(int index);
    // The clip at `index` played to its end.
    void clipFinished(int index);
    // The clip at `index` was passed over: empty, not playable, or failed to load.
    void clipSkipped(int index);

private:
    struct Slot {
        QMediaPlayer* player = nullptr;
        QAudioOutput* output = nullptr;
        int index = -1; // playlist index of the loaded clip, -1 for none
        QUrl url;
        bool started = false; // clipStarted was emitted for this load
        bool holds(int i, const QUrl& u) const { return index == i && url == u; }
    };

    void createSlot(int slotNo);
    void releaseSlot(Slot& slot);
    void onStatus(int slotNo);
    void onFailure(int slotNo);
    void reportStart(int slotNo);
    void load(Slot& slot, int index, const QUrl& url);
    // Puts the clip at m_index in the active player (from the waiting one when it holds it),
    // at its start, playing when playing; skips clips that cannot be opened.
    void loadCurrent(bool restart);
    void preloadNext();
    void advance(bool skipped);
    void silence(Slot& slot);
    void setIndex(int index);
    Slot& active() { return m_slots[m_active]; }
    Slot& waiting() { return m_slots[1 - m_active]; }

    QList<AudioClip> m_clips;
    Slot m_slots[2];
    int m_active = 0;
    int m_index = 0;
    bool m_playing = false;
    bool m_disposed = false;
    float m_volume = 1.0f;
};

} // namespace kelu
