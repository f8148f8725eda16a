#include "kelu_components/platform/AudioPlaylistPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace kelu {

AudioPlaylistPlayer::AudioPlaylistPlayer(QObject* parent)
    : IAudioPlaylistPlayer(parent) {
    createSlot(0);
    createSlot(1);
}

AudioPlaylistPlayer::~AudioPlaylistPlayer() {
    dispose();
}

void AudioPlaylistPlayer::createSlot(int slotNo) {
    Slot& slot = m_slots[slotNo];
    slot = Slot{};
    slot.player = new QMediaPlayer(this);
    slot.output = new QAudioOutput(this);
    slot.output->setVolume(m_volume);
    slot.player->setAudioOutput(slot.output);
    QMediaPlayer* player = slot.player;
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [this, slotNo] { onStatus(slotNo); });
    connect(player, &QMediaPlayer::errorOccurred, this, [this, slotNo] { onFailure(slotNo); });
    connect(player, &QMediaPlayer::playbackStateChanged, this,
            [this, slotNo] { reportStart(slotNo); });
}

void AudioPlaylistPlayer::releaseSlot(Slot& slot) {
    if (!slot.player)
        return;
    slot.player->disconnect(this);
    slot.player->stop();
    // Unloaded first: GStreamer removes the decoder's pads as the media goes, and a player
    // destroyed with its media loaded gets that call after its own parts are gone (a crash).
    slot.player->setSource(QUrl());
    // Deleted later: this may run inside one of the player's own signals.
    slot.player->deleteLater();
    slot.output->deleteLater();
    slot = Slot{};
}

void AudioPlaylistPlayer::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& slot : m_slots)
        if (slot.output)
            slot.output->setVolume(m_volume);
}

int AudioPlaylistPlayer::preloadedIndex() const {
    return m_slots[1 - m_active].index;
}

void AudioPlaylistPlayer::clear() {
    if (m_disposed)
        return;
    m_clips.clear();
    // The loaded media stay in the players: a rebuilt playlist that starts with the same clips
    // reuses them.
    for (auto& slot : m_slots)
        silence(slot);
    setIndex(0);
}

void AudioPlaylistPlayer::append(const QList<AudioClip>& clips) {
    if (m_disposed || clips.isEmpty())
        return;
    const bool ranOut = m_index >= m_clips.size();
    m_clips += clips;
    if (ranOut)
        loadCurrent(true);
    else
        preloadNext();
}

void AudioPlaylistPlayer::play() {
    if (m_disposed)
        return;
    if (!m_playing) {
        m_playing = true;
        emit playingChanged(true);
    }
    if (m_index < m_clips.size())
        loadCurrent(false);
}

void AudioPlaylistPlayer::stop() {
    if (m_disposed || !m_playing)
        return;
    m_playing = false;
    if (active().player)
        active().player->pause();
    emit playingChanged(false);
}

void AudioPlaylistPlayer::seekToClip(int index) {
    if (m_disposed || index < 0 || index >= m_clips.size())
        return;
    setIndex(index);
    loadCurrent(true);
}

void AudioPlaylistPlayer::dispose() {
    if (m_disposed)
        return;
    m_disposed = true;
    const bool wasPlaying = m_playing;
    m_playing = false;
    for (auto& slot : m_slots)
        releaseSlot(slot);
    if (wasPlaying)
        emit playingChanged(false);
}

void AudioPlaylistPlayer::silence(Slot& slot) {
    if (slot.player && slot.player->playbackState() != QMediaPlayer::StoppedState)
        slot.player->stop();
}

void AudioPlaylistPlayer::setIndex(int index) {
    if (m_index == index)
        return;
    m_index = index;
    emit currentIndexChanged(index);
}

void AudioPlaylistPlayer::loadCurrent(bool restart) {
    while (!m_disposed && m_index < m_clips.size()) {
        const QUrl url = m_clips.at(m_index).resolvedUrl();
        if (url.isEmpty()) {
            emit clipSkipped(m_index);
            setIndex(m_index + 1);
            continue;
        }
        if (!active().holds(m_index, url) && waiting().holds(m_index, url)) {
            silence(active());
            m_active = 1 - m_active;
            restart = true;
        }
        Slot& slot = active();
        if (!slot.holds(m_index, url)) {
            load(slot, m_index, url);
        } else if (restart) {
            if (slot.player->mediaStatus() == QMediaPlayer::EndOfMedia)
                slot.player->stop();
            if (slot.player->position() != 0)
                slot.player->setPosition(0);
            slot.started = false;
        }
        if (m_playing)
            slot.player->play();
        preloadNext();
        return;
    }
    silence(active());
}

void AudioPlaylistPlayer::preloadNext() {
    const int next = m_index + 1;
    if (m_disposed || next >= m_clips.size())
        return;
    const QUrl url = m_clips.at(next).resolvedUrl();
    Slot& slot = waiting();
    if (url.isEmpty() || slot.holds(next, url))
        return;
    load(slot, next, url);
}

void AudioPlaylistPlayer::load(Slot& slot, int index, const QUrl& url) {
    slot.player->stop();
    slot.index = index;
    slot.url = url;
    slot.started = false;
    slot.player->setSource(url);
}

void AudioPlaylistPlayer::advance(bool skipped) {
    if (skipped)
        emit clipSkipped(m_index);
    else
        emit clipFinished(m_index);
    if (m_disposed)
        return;
    setIndex(m_index + 1);
    loadCurrent(true);
}

void AudioPlaylistPlayer::onStatus(int slotNo) {
    if (m_disposed)
        return;
    Slot& slot = m_slots[slotNo];
    const bool current = slotNo == m_active && slot.index == m_index && m_index < m_clips.size();
    switch (slot.player->mediaStatus()) {
    case QMediaPlayer::EndOfMedia:
        if (current)
            advance(false);
        break;
    case QMediaPlayer::InvalidMedia:
        onFailure(slotNo);
        break;
    default:
        reportStart(slotNo);
        break;
    }
}

void AudioPlaylistPlayer::onFailure(int slotNo) {
    if (m_disposed)
        return;
    Slot& slot = m_slots[slotNo];
    const bool current = slotNo == m_active && slot.index == m_index && m_index < m_clips.size();
    const int failedIndex = slot.index;
    // A player that failed is replaced: the backend keeps reporting the old failure (through
    // more than one signal) and can fail the next source loaded into it.
    releaseSlot(slot);
    createSlot(slotNo);
    if (current && failedIndex >= 0)
        advance(true);
}

void AudioPlaylistPlayer::reportStart(int slotNo) {
    if (m_disposed)
        return;
    Slot& slot = m_slots[slotNo];
    if (slotNo != m_active || slot.index != m_index || slot.started ||
        slot.player->playbackState() != QMediaPlayer::PlayingState)
        return;
    const auto status = slot.player->mediaStatus();
    if (status != QMediaPlayer::LoadedMedia && status != QMediaPlayer::BufferingMedia &&
        status != QMediaPlayer::BufferedMedia)
        return;
    slot.started = true;
    emit clipStarted(m_index);
}

} // namespace kelu
