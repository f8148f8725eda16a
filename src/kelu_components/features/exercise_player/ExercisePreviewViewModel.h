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
    Q_PROPERTY(int durationSeconds READ durationSeconds NOTIFY changed)
    Q_PROPERTY(QString videoUrl READ videoUrl NOTIFY changed)
    Q_PROPERTY(QString nameClipUrl READ nameClipUrl NOTIFY changed)
    Q_PROPERTY(QString formTipsClipUrl READ formTipsClipUrl NOTIFY changed)
    Q_PROPERTY(QStringList cueTexts READ cueTexts NOTIFY changed)
    Q_PROPERTY(QString cachedFile READ cachedFile NOTIFY changed)

public:
    using ViewModel::ViewModel;

    int prescribedExerciseId() const { return m_id; }
    void setPrescribedExerciseId(int id);
    QString name() const { return m_preview.name; }
    int durationSeconds() const { return m_preview.media.durationSeconds; }
    QString videoUrl() const { return m_preview.media.videoUrl; }
    QString nameClipUrl() const { return m_preview.media.nameClipUrl; }
    QString formTipsClipUrl() const { return m_preview.media.formTipsClipUrl; }
    QStringList cueTexts() const { return m_preview.media.cueTexts; }
    QString cachedFile() const { return m_preview.media.cachedFile.value_or(QString()); }

protected:
    void bind() override;

private:
    int m_id = 1;
    ExercisePreview m_preview;
};

} // namespace kelu
