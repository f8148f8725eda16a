/*
 * Declares a QML element that follows the audio settings of either the workout or the prescription
 * player. QML may set `workout` while the element is being created; the subscription starts at
 * componentComplete() and moves to the other cell when the flag changes later.
 */
#pragma once

#include "kelu_components/features/exercise_player/domain/AudioSettings.h"
#include "kelu_components/state/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace kelu {

class ModuleContext;

// One audio-settings cell for a settings sheet: each row shows its field (redrawn when that
// field changes) and flips it when toggled, whatever value the checkbox reports.
class AudioSettingsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool workout READ workout WRITE setWorkout NOTIFY workoutChanged)
    Q_PROPERTY(bool audioName READ audioName NOTIFY audioNameChanged)
    Q_PROPERTY(bool timingCues READ timingCues NOTIFY timingCuesChanged)
    Q_PROPERTY(bool formTips READ formTips NOTIFY formTipsChanged)

public:
    explicit AudioSettingsModel(QObject* parent = nullptr);
    ~AudioSettingsModel() override;

    void classBegin() override {}
    void componentComplete() override;

    bool workout() const { return m_workout; }
    void setWorkout(bool workout);
    bool audioName() const { return m_settings.audioName; }
    bool timingCues() const { return m_settings.timingCues; }
    bool formTips() const { return m_settings.formTips; }

    // These take no argument because they invert the stored setting; the matching signal follows
    // from the cell's change, not from the call itself.
    Q_INVOKABLE void setAudioName();
    Q_INVOKABLE void setTimingCues();
    Q_INVOKABLE void setFormTips();

signals:
    void workoutChanged();
    void audioNameChanged();
    void timingCuesChanged();
    void formTipsChanged();

private:
    void attach();
    void refresh();

    // Stays null when no module context is found; the settings then keep their initial values and
    // the toggles do nothing.
    ModuleContext* m_context = nullptr;
    bool m_workout = false;
    // Tells flag changes made during creation from later ones, which must attach again.
    bool m_complete = false;
    AudioSettings m_settings;
    // Declared last and so destroyed first, while the settings its callback writes to still exist.
    state::Subscription m_subscription;
};

} // namespace kelu
