#include "kelu_components/platform/AudioPlaylistPlayer.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QFile>
#include <QMediaPlayer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace kelu {

AudioPlaylistPlayer::AudioPlaylistPlayer(QObject* parent)
    : IAudioPlaylistPlayer(parent) {
    createPlayer();
}

AudioPlaylistPlayer::~AudioPlaylistPlayer() {
    dispose();
}

void AudioPlaylistPlayer::createPlayer() {
    m_slot = Slot{};
    m_slot.player = new QMediaPlayer(this);
    m_slot.output = new QAudioOutput(this);
    m_slot.output->setVolume(m_volume);
    m_slot.player->setAudioOutput(m_slot.output);
    QMediaPlayer* player = m_slot.player;
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [this] { onStatus(); });
    connect(player, &QMediaPlayer::errorOccurred, this, [this] { onFailure(); });
    connect(player, &QMediaPlayer::playbackStateChanged, this, [this] { reportStart(); });
}

void AudioPlaylistPlayer::releasePlayer() {
    dropFetch();
    if (!m_slot.player)
        return;
    m_slot.player->disconnect(this);
    m_slot.player->stop();
    // Unloaded first: GStreamer removes the decoder's pads as the media goes, and a player
    // destroyed with its media loaded gets that call after its own parts are gone (a crash).
    m_slot.player->setSource(QUrl());
    // Deleted later: this may run inside one of the player's own signals.
    m_slot.player->deleteLater();
    m_slot.output->deleteLater();
    m_slot = Slot{};
}

void AudioPlaylistPlayer::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_slot.output)
        m_slot.output->setVolume(m_volume);
}

void AudioPlaylistPlayer::clear() {
    if (m_disposed)
        return;
    m_clips.clear();
    unload();
    setIndex(0);
}

void AudioPlaylistPlayer::append(const QList<AudioClip>& clips) {
    if (m_disposed || clips.isEmpty())
        return;
    const bool ranOut = m_index >= m_clips.size();
    m_clips += clips;
    if (ranOut)
        loadCurrent(true);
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
    // A clip that has not begun to sound is opened afresh on play rather than left waiting.
    if (m_slot.started)
        m_slot.player->pause();
    else
        unload();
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
    releasePlayer();
    if (wasPlaying)
        emit playingChanged(false);
}

void AudioPlaylistPlayer::silence() {
    if (m_slot.player && m_slot.player->playbackState() != QMediaPlayer::StoppedState)
        m_slot.player->stop();
}

void AudioPlaylistPlayer::unload() {
    dropFetch();
    silence();
    m_slot.index = -1;
    m_slot.started = false;
}

void AudioPlaylistPlayer::loadCurrent(bool restart) {
    while (!m_disposed && m_index < m_clips.size()) {
        const QUrl url = m_clips.at(m_index).resolvedUrl();
        if (url.isEmpty()) {
            emit clipSkipped(m_index);
            setIndex(m_index + 1);
            continue;
        }
        const bool open = m_slot.holds(m_index, url);
        if (!m_playing) {
            // Opened when play comes, not now: it would lose the time it waits.
            if (restart || !open)
                unload();
            return;
        }
        // An open clip that has not sounded yet was opened just now, for this start.
        if (!open || (restart && m_slot.started))
            load(m_index, url);
        m_slot.player->play();
        return;
    }
    silence();
}

void AudioPlaylistPlayer::load(int index, const QUrl& url) {
    dropFetch();
    // Every clip gets a fresh media player: one that played a clip before can report that
    // clip's end again for the next one (the same clip reopened ended as it started).
    if (!m_slot.player->source().isEmpty()) {
        releasePlayer();
        createPlayer();
    }
    m_slot.index = index;
    m_slot.url = url;
    m_slot.started = false;
    // A clip is handed over as bytes in hand, as Qt does with resources: they then reach the
    // backend only from this thread's event loop. Given by address, the backend reads it on its
    // own thread and can link the decoder's output while setSource still seeks the new pipeline
    // from here. That seek runs to the duration known at that moment, none yet, so a streamed
    // clip that won the race was cut to nothing (its end reported at once, silence); a file that
    // won it could hang the GUI thread for good, each side waiting for a lock the other holds.
    // The device is the player's child and goes after it.
    if (url.isLocalFile()) {
        auto* file = new QFile(url.toLocalFile(), m_slot.player);
        if (file->open(QIODevice::ReadOnly)) {
            m_slot.player->setSourceDevice(file, url);
            return;
        }
        delete file;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        fetch(url);
        return;
    }
    m_slot.player->setSource(url);
}

void AudioPlaylistPlayer::fetch(const QUrl& url) {
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply* reply = m_network->get(QNetworkRequest(url));
    m_slot.fetch = reply;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxFetchedBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFetched(reply); });
}

void AudioPlaylistPlayer::dropFetch() {
    if (QNetworkReply* reply = m_slot.fetch) {
        m_slot.fetch = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void AudioPlaylistPlayer::onFetched(QNetworkReply* reply) {
    reply->deleteLater();
    if (m_disposed || reply != m_slot.fetch)
        return;
    m_slot.fetch = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        onFailure();
        return;
    }
    auto* buffer = new QBuffer(m_slot.player);
    buffer->setData(reply->readAll());
    buffer->open(QIODevice::ReadOnly);
    m_slot.player->setSourceDevice(buffer, m_slot.url);
    if (m_playing)
        m_slot.player->play();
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

void AudioPlaylistPlayer::onStatus() {
    if (m_disposed)
        return;
    const bool current = m_slot.index == m_index && m_index < m_clips.size();
    switch (m_slot.player->mediaStatus()) {
    case QMediaPlayer::EndOfMedia:
        if (current)
            advance(false);
        break;
    case QMediaPlayer::InvalidMedia:
        onFailure();
        break;
    default:
        reportStart();
        break;
    }
}

void AudioPlaylistPlayer::onFailure() {
    if (m_disposed)
        return;
    const bool current = m_slot.index == m_index && m_index < m_clips.size();
    const int failedIndex = m_slot.index;
    // A player that failed is replaced: the backend keeps reporting the old failure (through
    // more than one signal) and can fail the next source loaded into it.
    releasePlayer();
    createPlayer();
    if (current && failedIndex >= 0)
        advance(true);
}

void AudioPlaylistPlayer::reportStart() {
    if (m_disposed)
        return;
    if (m_slot.index != m_index || m_slot.started ||
        m_slot.player->playbackState() != QMediaPlayer::PlayingState)
        return;
    const auto status = m_slot.player->mediaStatus();
    if (status != QMediaPlayer::LoadedMedia && status != QMediaPlayer::BufferingMedia &&
        status != QMediaPlayer::BufferedMedia)
        return;
    m_slot.started = true;
    emit clipStarted(m_index);
}

} // namespace kelu
