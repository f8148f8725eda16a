#pragma once

#include <QMetaObject>
#include <QString>

#include <memory>

namespace kelu {

class AudioPlaylistPlayer;
class AudioSession;
class PlatformServices;

// The one packaged clip of a session screen (the welcome and the complete clip): the audio
// session is set up for speech, the clip set as the only source and played, and stopped when
// the app goes to the background. Every failure leaves the screen silent, never broken.
class SessionClipPlayer {
public:
    // Registers for the app lifecycle of `platform` (may be null).
    explicit SessionClipPlayer(PlatformServices* platform);
    ~SessionClipPlayer();
    SessionClipPlayer(const SessionClipPlayer&) = delete;
    SessionClipPlayer& operator=(const SessionClipPlayer&) = delete;

    void play(const QString& assetPath);
    void stop();
    // Unregisters and releases the player; later calls do nothing.
    void dispose();

    // For tests: null once disposed.
    AudioPlaylistPlayer* player() const { return m_player.get(); }
    AudioSession* audioSession() const { return m_session.get(); }

private:
    std::unique_ptr<AudioSession> m_session;
    std::unique_ptr<AudioPlaylistPlayer> m_player;
    QMetaObject::Connection m_lifecycle;
};

} // namespace kelu
