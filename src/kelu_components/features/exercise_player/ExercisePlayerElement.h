#pragma once

#include "ExercisePlayerView.h"
#include "kelu_components/common_widgets/InstructionRow.h"
#include "kelu_components/common_widgets/RecordListModel.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"
#include "kelu_components/features/exercise_player/domain/ExercisePlayer.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu {

class AudioPlaylistPlayer;
class AudioSession;

// The exercise player as a QML element: an ExercisePlayer, set up with the module's clock,
// state, audio and video when the component is complete and torn down with the element, shown
// as typed properties (ExercisePlayerView: each with its own change signal, so the timer's tick
// re-evaluates the timer's bindings alone) and the cue texts as rows. A host screen holds one
// and hands it to the player's views:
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
class ExercisePlayerElement : public kelu::ViewModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExercisePlayer)
    Q_MOC_INCLUDE("kelu_components/platform/VideoController.h")
    KELU_VIEW_PROPERTIES(ExercisePlayerView, KELU_EXERCISE_PLAYER_VIEW_FIELDS)
    Q_PROPERTY(Host host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(kelu::ExerciseMedia media READ media WRITE setMedia NOTIFY mediaChanged)
    // Whether a double tap on previous requests the previous item; may change at any time.
    Q_PROPERTY(bool hasPreviousItem READ hasPreviousItem WRITE setHasPreviousItem NOTIFY
                   hasPreviousItemChanged)
    // The cue texts (InstructionRow), in order.
    KELU_LIST_PROPERTY(InstructionRow, cues)
    // The demonstration video's picture; null before set-up and without a picture.
    Q_PROPERTY(
        kelu::VideoController* videoController READ videoController NOTIFY videoControllerChanged)
    // Packaged picture path ("assets/…").
    Q_PROPERTY(QString soundIcon READ soundIcon CONSTANT)
    Q_PROPERTY(int animationDuration READ animationDuration CONSTANT)

public:
    enum Host { Prescription, Workout };
    Q_ENUM(Host)

    explicit ExercisePlayerElement(QObject* parent = nullptr);
    ~ExercisePlayerElement() override;

    Host host() const;
    void setHost(Host host);
    const ExerciseMedia& media() const { return m_player.media(); }
    void setMedia(const ExerciseMedia& media);
    bool hasPreviousItem() const { return m_hasPreviousItem; }
    void setHasPreviousItem(bool has);
    VideoController* videoController() const { return m_player.videoController(); }
    static QString soundIcon() { return ExercisePlayer::kSoundIcon; }
    static int animationDuration() { return ExercisePlayer::animationDuration; }

    // The controls.
    Q_INVOKABLE void tapPlayPause() { m_player.tapPlayPause(); }
    Q_INVOKABLE void tapPrevious() { m_player.tapPrevious(); }
    Q_INVOKABLE void doubleTapPrevious() { m_player.doubleTapPrevious(); }
    Q_INVOKABLE void tapNext() { m_player.tapNext(); }
    Q_INVOKABLE void tapCueList() { m_player.tapCueList(); }
    Q_INVOKABLE void tapSound() { m_player.tapSound(); }
    Q_INVOKABLE void closeAudioSettings() { m_player.closeAudioSettings(); }

    // What the screen shows of a player.
    static ExercisePlayerView viewOf(const ExercisePlayer& player);

    ExercisePlayer& player() { return m_player; }
    const ExercisePlayer& player() const { return m_player; }
    // The real audio player and session, from set-up on.
    AudioPlaylistPlayer* audioPlayer() const { return m_audio.get(); }
    AudioSession* audioSession() const { return m_session.get(); }

signals:
    void hostChanged();
    void mediaChanged();
    void hasPreviousItemChanged();
    void videoControllerChanged();
    // The end action: the timer reached 0, or next was pressed.
    void ended();
    // The double tap on previous, while hasPreviousItem.
    void previousRequested();

protected:
    // Sets the player up once, then follows the theme (the timer's and the cue nodes' colours).
    void bind() override;

private:
    void setUp();
    ExercisePlayer::Actions hostActions();
    bool refreshView();

    bool m_hasPreviousItem = false;
    // Before the player: its tear-down still disposes the audio player.
    std::unique_ptr<AudioSession> m_session;
    std::unique_ptr<AudioPlaylistPlayer> m_audio;
    ExercisePlayer m_player;
};

} // namespace kelu
