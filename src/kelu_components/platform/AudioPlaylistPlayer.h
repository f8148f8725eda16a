#pragma once

#include "kelu_components/platform/IAudioPlaylistPlayer.h"

#include <QPointer>
#include <QUrl>

class QAudioOutput;
class QMediaPlayer;
class QNetworkAccessManager;
class QNetworkReply;

namespace kelu {

// The playlist player over Qt Multimedia: each clip is opened, in a media player of its own, at
// the moment it is to sound. A clip is never opened ahead and left waiting: with GStreamer, a
// player that sits loaded before its first play loses the start of its clip, as much as it waited
// (a form tip loaded while the name was spoken came out with its first two seconds gone).
// Every clip reaches the media player as bytes in hand (an open file, or a clip fetched over http
// whole first), never by address: see load().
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

    // 0..1; a value outside is taken as the nearest end.
    void setVolume(float volume);
    float volume() const { return m_volume; }
    // Index of the clip open in the media player, or -1 (for tests).
    int loadedIndex() const { return m_slot.index; }

    // A clip fetched over http that grows beyond this is passed over.
    static constexpr qint64 kMaxFetchedBytes = 16 * 1024 * 1024;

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
        int index = -1; // playlist index of the open clip, -1 for none
        QUrl url;
        bool started = false;          // clipStarted was emitted for this load
        QPointer<QNetworkReply> fetch; // the clip's bytes on their way, for an http clip
        bool holds(int i, const QUrl& u) const { return index == i && url == u; }
    };

    void createPlayer();
    void releasePlayer();
    void onStatus();
    void onFailure();
    void reportStart();
    void load(int index, const QUrl& url);
    void fetch(const QUrl& url);
    void onFetched(QNetworkReply* reply);
    void dropFetch();
    // Silences the player and forgets its clip, so the next start opens it afresh.
    void unload();
    // Makes the clip at m_index sound when playing: opened afresh when `restart` or when it is
    // not the open one, else continued. Skips clips that cannot be opened.
    void loadCurrent(bool restart);
    void advance(bool skipped);
    void silence();

    Slot m_slot;
    QNetworkAccessManager* m_network = nullptr; // made on the first http clip
    float m_volume = 1.0f;
};

} // namespace kelu
