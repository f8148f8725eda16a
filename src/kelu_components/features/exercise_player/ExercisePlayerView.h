#pragma once

#include "kelu_api/models/Record.h"

#include <QString>

namespace kelu {

// What an exercise screen shows of its player: the timer's whole seconds and their minutes text
// ("0:29"), whether it runs, the cue texts or the controls, the settings sheet, the video's
// state, whether a double tap on previous has an action, the cue-list button's picture, the
// colours of the timer and of the cue nodes ("#AARRGGBB") and the host's settings sheet (a QML
// file of this feature).
#define KELU_EXERCISE_PLAYER_VIEW_FIELDS(F)                                                        \
    F(int, value, "", Local)                                                                       \
    F(QString, timerText, "", Local)                                                               \
    F(bool, running, "", Local)                                                                    \
    F(bool, showCues, "", Local)                                                                   \
    F(bool, settingsOpen, "", Local)                                                               \
    F(bool, videoReady, "", Local)                                                                 \
    F(bool, videoFailed, "", Local)                                                                \
    F(bool, hasPrevious, "", Local)                                                                \
    F(QString, cueListIcon, "", Local)                                                             \
    F(QString, timerColor, "", Local)                                                              \
    F(QString, cueIndicatorColor, "", Local)                                                       \
    F(QString, settingsSheet, "", Local)

class ExercisePlayerView {
public:
    KELU_RECORD(ExercisePlayerView, KELU_EXERCISE_PLAYER_VIEW_FIELDS)
};

} // namespace kelu
