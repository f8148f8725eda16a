#pragma once

#include "SessionClipPlayer.h"
#include "kelu_components/common_widgets/ViewModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu::workout {

class WorkoutSessionController;
class WorkoutSessionState;

// What every session screen's model shares: the state it was made for (the one the controller
// published when the screen was created; the page replaces the screen for the next), the
// session controller it calls, and leaving the session page.
class WorkoutSessionScreenModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using ViewModel::ViewModel;
    ~WorkoutSessionScreenModel() override;

    void componentComplete() override;

    // The screen's packaged clip, once played; null before and on screens without one.
    SessionClipPlayer* clip() const { return m_clip.get(); }

protected:
    void bind() final;
    // Maps the screen's state into what it shows, once; whether anything changed.
    virtual bool take(const WorkoutSessionState& state) = 0;
    // Runs once the state is taken (not at all outside a module instance).
    virtual void opened() {}
    // What the platform's back does on this screen: what its own back (or close) button does.
    virtual void platformBack() = 0;
    // Null outside a module instance, and when the session could not be built.
    WorkoutSessionController* controller() const;
    // The controller for the one action that ends this screen (forward, back or leaving): null
    // once an action was taken. The page replaces the screen a moment after the controller
    // publishes, so without this a quick second tap would move the session twice.
    WorkoutSessionController* controllerForAction();
    // Goes back `pages` pages: 1 leaves the session page, 2 the overview under it too. Also
    // the screen's one action.
    void leave(int pages);
    bool hasActed() const { return m_acted; }
    // Plays the screen's one packaged clip (the welcome or the complete clip) until it goes.
    void playClip(const QString& assetPath);

private:
    std::unique_ptr<SessionClipPlayer> m_clip;
    bool m_taken = false;
    bool m_acted = false;
};

} // namespace kelu::workout
