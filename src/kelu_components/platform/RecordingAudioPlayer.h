#pragma once

#include "kelu_components/platform/IAudioPlaylistPlayer.h"

#include <QStringList>

#include <optional>

namespace kelu {

// A silent playlist player that records every call, for tests and tools. Calls are recorded as
// "clear", "append(url:a, asset:b)", "play", "stop", "seekToClip(2)", "dispose". It keeps the
// playlist and position like the real player but never moves on by itself; finishClip() plays
// the part of the end of a clip.
class RecordingAudioPlayer : public IAudioPlaylistPlayer {
    Q_OBJECT

public:
    using IAudioPlaylistPlayer::IAudioPlaylistPlayer;

    void clear() override;
    void append(const QList<AudioClip>& clips) override;
    void play() override;
    void stop() override;
    void seekToClip(int index) override;
    void dispose() override;

    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    bool isDisposed() const { return m_disposed; }
    // The clip that would be sounding now, or nothing.
    std::optional<AudioClip> sounding() const;
    // Moves on as if the current clip had reached its end.
    void finishClip();

private:
    QStringList m_calls;
};

} // namespace kelu
