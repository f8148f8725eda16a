#pragma once

#include "kelu_components/platform/AudioClip.h"

#include <QList>
#include <QObject>

namespace kelu {

// Plays a playlist of clips one after another. The playlist can be cleared and appended to while
// it plays. A clip that is empty or cannot be played is skipped.
class IAudioPlaylistPlayer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~IAudioPlaylistPlayer() override = default;

    // Empties the playlist and silences the current clip; playing or not stays as it was, so a
    // player that was playing starts the first clip appended next.
    virtual void clear() = 0;
    // Adds clips at the end; when playing and the playlist had run out, the first of them starts.
    virtual void append(const QList<AudioClip>& clips) = 0;
    // Starts or continues at the current clip and goes on through the following ones.
    virtual void play() = 0;
    // Silences; the playlist and the position stay, so play continues where it stopped.
    virtual void stop() = 0;
    // Moves to the start of clip `index` (playing it at once when playing). Out of range: nothing.
    virtual void seekToClip(int index) = 0;
    // Stops for good and releases the players; later calls do nothing.
    virtual void dispose() = 0;

    QList<AudioClip> clips() const { return m_clips; }
    // The clip being played or next to play; equals clips().size() when the playlist ran out.
    int currentIndex() const { return m_index; }
    // True between play() and stop(), also while waiting at the end for more clips.
    bool isPlaying() const { return m_playing; }

signals:
    void currentIndexChanged(int index);
    void playingChanged(bool playing);

protected:
    // Moves the position, telling it when it changed.
    void setIndex(int index) {
        if (m_index == index)
            return;
        m_index = index;
        emit currentIndexChanged(index);
    }

    // The playlist and the position, which every player keeps the same way.
    QList<AudioClip> m_clips;
    int m_index = 0;
    bool m_playing = false;
    bool m_disposed = false;
};

} // namespace kelu
