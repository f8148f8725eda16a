#pragma once

#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/features/exercise_player/domain/ExercisePreview.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace kelu {

// One prescribed exercise and its video's cache entry, for the player preview page.
class ExercisePreviewViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int prescribedExerciseId READ prescribedExerciseId WRITE setPrescribedExerciseId
                   NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    // What the player needs, the video's cache entry included.
    Q_PROPERTY(kelu::ExerciseMedia media READ media NOTIFY changed)

public:
    using ViewModel::ViewModel;

    int prescribedExerciseId() const { return m_id; }
    void setPrescribedExerciseId(int id);
    QString name() const { return m_preview.name; }
    const ExerciseMedia& media() const { return m_preview.media; }

protected:
    void bind() override;

private:
    int m_id = 1;
    ExercisePreview m_preview;
};

} // namespace kelu
