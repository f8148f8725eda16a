#pragma once

#include "SessionClipPlayer.h"
#include "WorkoutSessionCountdownModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu::workout {

// The phase screen before a block: the welcome clip and the count-down, then the block's
// coming-up. Back on block 1 leaves the session; on a later block it returns to the previous
// exercise.
class WorkoutSessionShowPhaseModel : public kelu::workout::WorkoutSessionCountdownModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentNumberBlock MEMBER m_currentNumberBlock NOTIFY inputChanged)
    Q_PROPERTY(int totalBlocks MEMBER m_totalBlocks NOTIFY inputChanged)
    Q_PROPERTY(QString blockName MEMBER m_blockName NOTIFY inputChanged)
    // "PHASE 2 / 3" and the block's name in title case.
    Q_PROPERTY(QString phaseLabel READ phaseLabel NOTIFY inputChanged)
    Q_PROPERTY(QString blockTitle READ blockTitle NOTIFY inputChanged)

public:
    static inline const QString kWelcomeClip = QStringLiteral("assets/audio/audio-welcome.mp3");

    explicit WorkoutSessionShowPhaseModel(QObject* parent = nullptr);
    ~WorkoutSessionShowPhaseModel() override;

    QString phaseLabel() const;
    QString blockTitle() const;

    // The next arrow (and the count-down's end).
    Q_INVOKABLE void tapNext();
    Q_INVOKABLE void tapBack();

    SessionClipPlayer* clip() const { return m_clip.get(); }

signals:
    void inputChanged();

protected:
    void platformBack() override { tapBack(); }
    void start() override;
    void countdownEnded() override;

private:
    int m_currentNumberBlock = 1;
    int m_totalBlocks = 1;
    QString m_blockName;
    std::unique_ptr<SessionClipPlayer> m_clip;
};

} // namespace kelu::workout
