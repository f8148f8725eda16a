#pragma once

#include "kelu_api/models/prescriptions/PrescribedExercise.h"
#include "kelu_components/common_widgets/ViewModel.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelu::prescriptions {

// One prescribed exercise fetched by id through getPrescribedExerciseProvider; holding it keeps
// the fetch alive, and a new page fetches afresh.
class PrescribedExerciseViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // A double in QML: qmllint 6.4 knows no 64-bit integer property, and a double holds an id
    // exactly up to 2^53.
    Q_PROPERTY(double prescribedExerciseId READ prescribedExerciseId WRITE setPrescribedExerciseId
                   NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(int durationSeconds READ durationSeconds NOTIFY changed)
    Q_PROPERTY(QString videoUrl READ videoUrl NOTIFY changed)
    Q_PROPERTY(QString nameClipUrl READ nameClipUrl NOTIFY changed)
    Q_PROPERTY(QString formTipsClipUrl READ formTipsClipUrl NOTIFY changed)
    Q_PROPERTY(QStringList cueTexts READ cueTexts NOTIFY changed)
public:
    using ViewModel::ViewModel;

    double prescribedExerciseId() const { return static_cast<double>(m_id); }
    void setPrescribedExerciseId(double id);
    QString name() const;
    int durationSeconds() const;
    QString videoUrl() const;
    QString nameClipUrl() const;
    QString formTipsClipUrl() const;
    QStringList cueTexts() const;
    const std::optional<PrescribedExercise>& exercise() const { return m_exercise; }

protected:
    void bind() override;

private:
    qint64 m_id = 0;
    std::optional<PrescribedExercise> m_exercise;
};

} // namespace kelu::prescriptions
