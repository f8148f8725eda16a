/*
 * Plays one asset clip at a time and swallows every exception from the audio classes. A null
 * m_player stands both for a player that could not be created and for one already disposed, and
 * each method checks for it.
 */
#include "SessionClipPlayer.h"

#include "kelu_components/platform/AudioPlaylistPlayer.h"
#include "kelu_components/platform/AudioSession.h"
#include "kelu_components/platform/AudioSessionConfiguration.h"
#include "kelu_components/platform/PlatformServices.h"

namespace kelu {

SessionClipPlayer::SessionClipPlayer(PlatformServices* platform)
    : m_session(std::make_unique<AudioSession>()) {
    try {
        m_player = std::make_unique<AudioPlaylistPlayer>();
    } catch (...) {
        // No player: the screen runs silently.
    }
    // The lambda captures this and the connection has no receiver object to end it, so dispose has
    // to disconnect it by hand.
    if (platform)
        m_lifecycle = QObject::connect(platform, &PlatformServices::paused, [this] { stop(); });
}

SessionClipPlayer::~SessionClipPlayer() {
    dispose();
}

void SessionClipPlayer::play(const QString& assetPath) {
    try {
        m_session->configure(AudioSessionConfiguration::speech());
        if (!m_player)
            return;
        // Emptied first, so that clip 0 is the new asset and not one from an earlier call.
        m_player->clear();
        m_player->append({AudioClip::asset(assetPath)});
        m_player->seekToClip(0);
        m_player->play();
    } catch (...) {
        // Silent, as every failure of the session's own audio.
    }
}

void SessionClipPlayer::stop() {
    try {
        if (m_player)
            m_player->stop();
    } catch (...) {
    }
}

void SessionClipPlayer::dispose() {
    // Comes before the null check so that it also happens when no player was created. Without a
    // platform the connection is empty and disconnecting it does nothing.
    QObject::disconnect(m_lifecycle);
    if (!m_player)
        return;
    try {
        m_player->dispose();
    } catch (...) {
    }
    // Makes a second call return early, as when the destructor follows an explicit dispose.
    m_player.reset();
}

} // namespace kelu
