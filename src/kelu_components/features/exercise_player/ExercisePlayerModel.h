/*
 * Declares the QML-facing shell around ExercisePlayer, with properties in three groups: the
 * exercise the host supplies, the live playback state, and the look and audio details. The first
 * group is meant to be written before set-up; only hasPreviousItem still takes effect later. Each
 * group has its own signal, so a timer tick does not make QML read the configuration or colours
 * again. Control runs from the tap methods into the player and returns through ended() and
 * previousRequested().
 */
#pragma once

#include "kelu_components/features/exercise_player/domain/ExercisePlayer.h"
#include "kelu_components/state/Subscription.h"

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu {

// Forward declarations suffice for the pointers kept here, but destroying the owned objects needs
// the full types, so the destructor is defined in the source file.
class AudioPlaylistPlayer;
class AudioSession;
class ModuleContext;

// The exercise player for a screen: set up when the component is complete (or on setUp()),
// torn down with the object. The host sets the exercise's fields and listens to ended() and
// previousRequested().
class ExercisePlayerModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(Host host READ host WRITE setHost NOTIFY configurationChanged)
    Q_PROPERTY(int durationSeconds READ durationSeconds WRITE setDurationSeconds NOTIFY
                   configurationChanged)
    Q_PROPERTY(QString videoUrl READ videoUrl WRITE setVideoUrl NOTIFY configurationChanged)
    Q_PROPERTY(
        QString nameClipUrl READ nameClipUrl WRITE setNameClipUrl NOTIFY configurationChanged)
    Q_PROPERTY(QString formTipsClipUrl READ formTipsClipUrl WRITE setFormTipsClipUrl NOTIFY
                   configurationChanged)
    Q_PROPERTY(QStringList cueTexts READ cueTexts WRITE setCueTexts NOTIFY configurationChanged)
    // The media cache's local copy of the video; empty for none.
    Q_PROPERTY(QString cachedFile READ cachedFile WRITE setCachedFile NOTIFY configurationChanged)
    // Whether a double tap on previous has somewhere to go.
    Q_PROPERTY(bool hasPreviousItem READ hasPreviousItem WRITE setHasPreviousItem NOTIFY
                   configurationChanged)
    // False: the host calls setUp() itself.
    Q_PROPERTY(bool autoSetUp MEMBER m_autoSetUp NOTIFY configurationChanged)

    Q_PROPERTY(int value READ value NOTIFY changed)
    Q_PROPERTY(QString timerText READ timerText NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(bool showCues READ showCues NOTIFY changed)
    Q_PROPERTY(bool settingsOpen READ settingsOpen NOTIFY changed)
    Q_PROPERTY(bool videoReady READ videoReady NOTIFY changed)
    Q_PROPERTY(bool videoFailed READ videoFailed NOTIFY changed)
    Q_PROPERTY(QObject* videoController READ videoController NOTIFY changed)
    // Packaged picture paths ("assets/…").
    Q_PROPERTY(QString cueListIcon READ cueListIcon NOTIFY changed)
    Q_PROPERTY(QString soundIcon READ soundIcon CONSTANT)
    Q_PROPERTY(QColor timerColor READ timerColor NOTIFY themeChanged)
    Q_PROPERTY(QColor cueIndicatorColor READ cueIndicatorColor NOTIFY themeChanged)
    Q_PROPERTY(QString settingsSheet READ settingsSheet NOTIFY configurationChanged)
    Q_PROPERTY(int animationDuration READ animationDuration CONSTANT)
    // The spoken clips in the playlist now ("url:…" / "asset:…") and the current one.
    Q_PROPERTY(QStringList playlist READ playlist NOTIFY audioChanged)
    Q_PROPERTY(int currentClip READ currentClip NOTIFY audioChanged)

public:
    // Nested so that QML can name the values through the element; Prescription is the default.
    enum Host { Prescription, Workout };
    Q_ENUM(Host)

    explicit ExercisePlayerModel(QObject* parent = nullptr);
    ~ExercisePlayerModel() override;

    void classBegin() override {}
    // Runs once QML has assigned the initial properties, so automatic set-up sees the complete
    // exercise.
    void componentComplete() override;

    // Needed from the host only when autoSetUp is false; repeated calls after a successful one
    // have no effect.
    Q_INVOKABLE void setUp();
    // Lets a host stop the player before the object goes away; the destructor calls it again, so
    // the player sees a second teardown in that case.
    Q_INVOKABLE void tearDown();
    // C++ hosts: the whole exercise at once (before set-up).
    void configure(ExercisePlayerHost host, const ExerciseMedia& media);

    // User gestures and view events for the player. They return nothing; results show up through
    // changed(), audioChanged() or the action signals.
    Q_INVOKABLE void tapPlayPause();
    Q_INVOKABLE void tapPrevious();
    Q_INVOKABLE void doubleTapPrevious();
    Q_INVOKABLE void tapNext();
    Q_INVOKABLE void tapCueList();
    Q_INVOKABLE void tapSound();
    Q_INVOKABLE void closeAudioSettings();
    Q_INVOKABLE void playTimerVideo();
    Q_INVOKABLE void stopTimerVideo();

    Host host() const { return m_host; }
    void setHost(Host host);
    // The configuration getters return what was stored here, not what the player holds; the two
    // agree because the setters are locked after set-up.
    int durationSeconds() const { return m_media.durationSeconds; }
    void setDurationSeconds(int seconds);
    QString videoUrl() const { return m_media.videoUrl; }
    void setVideoUrl(const QString& url);
    QString nameClipUrl() const { return m_media.nameClipUrl; }
    void setNameClipUrl(const QString& url);
    QString formTipsClipUrl() const { return m_media.formTipsClipUrl; }
    void setFormTipsClipUrl(const QString& url);
    QStringList cueTexts() const { return m_media.cueTexts; }
    void setCueTexts(const QStringList& texts);
    // An absent cache entry reads as an empty string, the same form in which setCachedFile()
    // accepts it.
    QString cachedFile() const { return m_media.cachedFile.value_or(QString()); }
    void setCachedFile(const QString& path);
    bool hasPreviousItem() const { return m_hasPrevious; }
    void setHasPreviousItem(bool has);

    // Whole seconds, available before set-up too, so a screen can show the starting time at once.
    int value() const;
    QString timerText() const;
    // This and the following flags are false until a player exists, so false can also mean not set
    // up yet. In particular, videoReady and videoFailed are then both false.
    bool running() const { return m_player && m_player->isRunning(); }
    bool showCues() const { return m_player && m_player->showCues(); }
    bool settingsOpen() const { return m_player && m_player->isAudioSettingsOpen(); }
    bool videoReady() const { return m_player && m_player->isVideoReady(); }
    bool videoFailed() const { return m_player && m_player->hasVideoFailed(); }
    QObject* videoController() const;
    QString cueListIcon() const;
    QString soundIcon() const;
    QColor timerColor() const;
    QColor cueIndicatorColor() const;
    QString settingsSheet() const;
    int animationDuration() const { return ExercisePlayer::animationDuration; }
    QStringList playlist() const;
    int currentClip() const;

    // These three are null before set-up and stay owned by this object; callers must not delete
    // them or keep them beyond its life.
    ExercisePlayer* player() const { return m_player.get(); }
    AudioPlaylistPlayer* audioPlayer() const { return m_audio.get(); }
    AudioSession* audioSession() const { return m_session.get(); }

signals:
    void configurationChanged();
    // Covers the whole playback group: any change in the player makes QML read all of these
    // properties again.
    void changed();
    void themeChanged();
    // Sent for a new current clip as well as for play and pause.
    void audioChanged();
    // The end action: the timer reached 0, or next was pressed.
    void ended();
    // The double tap on previous, when hasPreviousItem.
    void previousRequested();

private:
    // Computed from m_host on each call, so it cannot fall out of step with the property.
    ExercisePlayerVariant variant() const;
    ExercisePlayer::Actions actions();

    // Null until setUp() finds the module context; the colour getters test it for that reason.
    ModuleContext* m_context = nullptr;
    Host m_host = Prescription;
    // The exercise as configured so far, and the source of the timer value before set-up.
    ExerciseMedia m_media;
    bool m_hasPrevious = false;
    // Read only at component completion; changing it later starts nothing.
    bool m_autoSetUp = true;
    // The player is given this and the audio player to work with, so both are declared before it
    // and destroyed after it.
    std::unique_ptr<AudioSession> m_session;
    std::unique_ptr<AudioPlaylistPlayer> m_audio;
    std::unique_ptr<ExercisePlayer> m_player; // after the audio player, so it goes first
    // Last member, destroyed first: no theme callback can then reach a partly destroyed object.
    state::Subscription m_theme;
};

} // namespace kelu
