#pragma once

#include "PrescriptionContentView.h"
#include "kelu_components/common_widgets/ViewModel.h"
#include "kelu_components/common_widgets/ViewProperties.h"
#include "kelu_components/features/prescription/domain/PrescriptionPreview.h"
#include "kelu_components/features/prescription/provider/PrescriptionPosition.h"
#include "kelu_components/features/prescription/provider/PreviousPrescription.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kelu::prescriptions {

// What the prescription screen does around its exercise player: the end action (the custom
// action when there is one, otherwise the get-ready preview of the next prescription), the
// previous prescription for a double tap, and the preview while it is open.
class PrescriptionContentViewModel : public kelu::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // A double in QML: qmllint 6.4 knows no 64-bit integer property, and a double holds an id
    // exactly up to 2^53.
    Q_PROPERTY(double prescribedExerciseId READ prescribedExerciseId WRITE setPrescribedExerciseId
                   NOTIFY prescribedExerciseIdChanged)
    // The prescription position; below 0 for none (opened outside the list).
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    // The end action runs customAction() instead of offering the next prescription, and there
    // is no previous prescription.
    Q_PROPERTY(bool hasCustomAction READ hasCustomAction WRITE setHasCustomAction NOTIFY
                   hasCustomActionChanged)
    KELU_VIEW_PROPERTIES(PrescriptionContentView, KELU_PRESCRIPTION_CONTENT_VIEW_FIELDS)
public:
    explicit PrescriptionContentViewModel(QObject* parent = nullptr);
    explicit PrescriptionContentViewModel(ViewModelDependencies dependencies,
                                          QObject* parent = nullptr);
    ~PrescriptionContentViewModel() override;

    double prescribedExerciseId() const { return static_cast<double>(m_id); }
    void setPrescribedExerciseId(double id);
    // The whole id, for a caller that has it (a double in QML).
    void setPrescribedExerciseId(qint64 id);
    int index() const { return m_index; }
    void setIndex(int index);
    bool hasCustomAction() const { return m_hasCustomAction; }
    void setHasCustomAction(bool has);
    PrescriptionPreview* preview() const { return m_preview.get(); }

    // The exercise player's end action (its timer reached 0, or next was pressed).
    Q_INVOKABLE void end();
    // The double tap on previous: the previous prescription in place of this one.
    Q_INVOKABLE void goToPrevious();
    Q_INVOKABLE void previewNext();
    Q_INVOKABLE void previewBack();

signals:
    void prescribedExerciseIdChanged();
    void indexChanged();
    void hasCustomActionChanged();
    void customAction();

protected:
    void bind() override;

private:
    PrescriptionPosition position() const;
    void openPreview(std::int64_t index, const PrescribedExercise& next);
    void closePreview();
    void replaceWith(std::int64_t prescribedExerciseId, std::int64_t index);
    void showState();

    qint64 m_id = 0;
    int m_index = -1;
    bool m_hasCustomAction = false;
    PreviousPrescription m_previous;
    std::unique_ptr<PrescriptionPreview> m_preview;
};

} // namespace kelu::prescriptions
