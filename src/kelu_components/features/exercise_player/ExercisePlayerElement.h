#pragma once

#include "kelu_components/features/exercise_player/domain/ExercisePlayer.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu {

class AudioPlaylistPlayer;
class AudioSession;

// The exercise player as a QML element: the ExercisePlayer itself, set up with the module's
// clock, state, audio and video when the component is complete, and torn down with the element.
// A host screen holds one and hands it to the player's views:
//
//     ExercisePlayer {
//         id: player
//         host: ExercisePlayer.Workout      // or ExercisePlayer.Prescription (the default)
//         media: viewModel.media            // an exerciseMedia value, the cache entry included
//         hasPreviousItem: viewModel.position > 0
//         onEnded: viewModel.next()         // the timer reached 0, or next was pressed
//         onPreviousRequested: viewModel.previous()
//     }
//     ExerciseView { player: player }       // timer, video, cue texts and the controls
//     ExerciseSoundButton { player: player }  ExerciseCueListButton { player: player }
//
// The host and the media are read once, at set-up; a new exercise is a new element (a Loader
// or a page of its own).
class ExercisePlayerElement : public kelu::ExercisePlayer, public QQmlParserStatus {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExercisePlayer)
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Host host READ host WRITE setHost NOTIFY configurationChanged)
    Q_PROPERTY(kelu::ExerciseMedia media READ media WRITE setMedia NOTIFY configurationChanged)
    // Whether a double tap on previous requests the previous item; may change at any time.
    Q_PROPERTY(bool hasPreviousItem READ hasPreviousItem WRITE setHasPreviousItem NOTIFY
                   configurationChanged)

public:
    enum Host { Prescription, Workout };
    Q_ENUM(Host)

    explicit ExercisePlayerElement(QObject* parent = nullptr);
    ~ExercisePlayerElement() override;

    void classBegin() override {}
    void componentComplete() override;

    Host host() const;
    void setHost(Host host);
    void setMedia(const ExerciseMedia& media);
    bool hasPreviousItem() const { return m_hasPreviousItem; }
    void setHasPreviousItem(bool has);

    // The real audio player and session, from set-up on.
    AudioPlaylistPlayer* audioPlayer() const { return m_audio.get(); }
    AudioSession* audioSession() const { return m_session.get(); }

signals:
    void configurationChanged();
    // The end action: the timer reached 0, or next was pressed.
    void ended();
    // The double tap on previous, while hasPreviousItem.
    void previousRequested();

private:
    Actions hostActions();

    bool m_hasPreviousItem = false;
    std::unique_ptr<AudioSession> m_session;
    std::unique_ptr<AudioPlaylistPlayer> m_audio;
};

} // namespace kelu
