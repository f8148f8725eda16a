/*
 * Plays the closing clip when the screen starts; closing goes back two pages.
 */
#include "WorkoutSessionCompleteModel.h"

#include "kelu_components/services/ModuleContext.h"

namespace kelu::workout {

WorkoutSessionCompleteModel::WorkoutSessionCompleteModel(QObject* parent)
    : WorkoutSessionScreenModel(parent) {}

WorkoutSessionCompleteModel::~WorkoutSessionCompleteModel() {
    // The clip is null if start() never ran, as happens outside a module instance.
    if (m_clip)
        m_clip->dispose();
}

void WorkoutSessionCompleteModel::start() {
    m_clip = std::make_unique<SessionClipPlayer>(&context()->platform());
    m_clip->play(kCompleteClip);
}

void WorkoutSessionCompleteModel::tapClose() {
    leave(2);
}

} // namespace kelu::workout
