/*
 * Mimics a playlist player by changing only a clip list, an index and a playing flag, and logs
 * each playback command before checking it, so calls ignored after disposal still show up.
 */
#include "kelu_components/platform/RecordingAudioPlayer.h"

namespace kelu {

void RecordingAudioPlayer::clear() {
    m_calls << QStringLiteral("clear");
    if (m_disposed)
        return;
    m_clips.clear();
    setIndex(0);
}

void RecordingAudioPlayer::append(const QList<AudioClip>& clips) {
    QStringList names;
    for (const auto& clip : clips)
        names << clip.toString();
    m_calls << QStringLiteral("append(%1)").arg(names.join(QStringLiteral(", ")));
    if (!m_disposed)
        m_clips += clips;
}

void RecordingAudioPlayer::play() {
    m_calls << QStringLiteral("play");
    if (m_disposed || m_playing)
        return;
    m_playing = true;
    emit playingChanged(true);
}

void RecordingAudioPlayer::stop() {
    m_calls << QStringLiteral("stop");
    if (m_disposed || !m_playing)
        return;
    m_playing = false;
    emit playingChanged(false);
}

void RecordingAudioPlayer::seekToClip(int index) {
    m_calls << QStringLiteral("seekToClip(%1)").arg(index);
    // An index equal to the clip count is refused here, though finishClip() can reach it.
    if (m_disposed || index < 0 || index >= m_clips.size())
        return;
    setIndex(index);
}

void RecordingAudioPlayer::dispose() {
    m_calls << QStringLiteral("dispose");
    if (m_disposed)
        return;
    m_disposed = true;
    if (m_playing) {
        m_playing = false;
        emit playingChanged(false);
    }
}

std::optional<AudioClip> RecordingAudioPlayer::sounding() const {
    if (!m_playing || m_disposed || m_index >= m_clips.size())
        return std::nullopt;
    return m_clips.at(m_index);
}

// After the last clip the index equals the clip count, so with two clips it goes 0, 1, 2;
// sounding() then gives nothing until append() adds a clip there.
void RecordingAudioPlayer::finishClip() {
    if (m_index < m_clips.size())
        setIndex(m_index + 1);
}

} // namespace kelu
