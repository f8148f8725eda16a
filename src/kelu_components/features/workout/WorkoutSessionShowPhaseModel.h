#pragma once

#include "SessionClipPlayer.h"
#include "WorkoutSessionScreenModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu {
class CountdownTimer;
}

namespace kelu::workout {

// The phase screen before a block: the welcome clip, a count-down of `seconds` (shown from
// `seconds` down to 0, ending a second after 0 is shown), then the block's coming-up. Back on
// block 1 leaves the session; on a later block it returns to the previous exercise.
class WorkoutSessionShowPhaseModel : public kelu::workout::WorkoutSessionScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int seconds MEMBER m_seconds NOTIFY inputChanged)
    Q_PROPERTY(int currentNumberBlock MEMBER m_currentNumberBlock NOTIFY inputChanged)
    Q_PROPERTY(int totalBlocks MEMBER m_totalBlocks NOTIFY inputChanged)
    Q_PROPERTY(QString blockName MEMBER m_blockName NOTIFY inputChanged)
    // "PHASE 2 / 3" and the block's name in title case.
    Q_PROPERTY(QString phaseLabel READ phaseLabel NOTIFY inputChanged)
    Q_PROPERTY(QString blockTitle READ blockTitle NOTIFY inputChanged)
    Q_PROPERTY(QString timerText READ timerText NOTIFY valueChanged)
    Q_PROPERTY(int value READ value NOTIFY valueChanged)

public:
    static inline const QString kWelcomeClip = QStringLiteral("assets/audio/audio-welcome.mp3");

    explicit WorkoutSessionShowPhaseModel(QObject* parent = nullptr);
    ~WorkoutSessionShowPhaseModel() override;

    QString phaseLabel() const;
    QString blockTitle() const;
    QString timerText() const;
    int value() const;

    // The next arrow (and the count-down's end).
    Q_INVOKABLE void tapNext();
    Q_INVOKABLE void tapBack();

    CountdownTimer* timer() const { return m_timer.get(); }
    SessionClipPlayer* clip() const { return m_clip.get(); }

signals:
    void inputChanged();
    void valueChanged();

protected:
    void start() override;

private:
    int m_seconds = 5;
    int m_currentNumberBlock = 1;
    int m_totalBlocks = 1;
    QString m_blockName;
    std::unique_ptr<SessionClipPlayer> m_clip;
    std::unique_ptr<CountdownTimer> m_timer;
};

} // namespace kelu::workout
