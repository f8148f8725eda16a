#pragma once

#include "kelu_api/models/assessments/Assessment.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelu::assessment {

// Which answer control an assessment takes, and what the control is given.
class AssessmentFormModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant assessment READ assessment WRITE setAssessment NOTIFY changed)
    Q_PROPERTY(Control control READ control NOTIFY changed)
    // Each: {id, description, value, image}, in the service's order.
    Q_PROPERTY(QVariantList values READ values NOTIFY changed)
    Q_PROPERTY(QString videoUrl READ videoUrl NOTIFY changed)
public:
    // NoAnswers: a control that picks from values, for an assessment that offers none.
    enum class Control { DropDown, VideoSlider, MultipleChoice, DiscreteSlider, NoAnswers };
    Q_ENUM(Control)

    explicit AssessmentFormModel(QObject* parent = nullptr);

    QVariant assessment() const { return QVariant::fromValue(m_assessment); }
    void setAssessment(const QVariant& assessment);
    Control control() const;
    QVariantList values() const;
    QString videoUrl() const { return QString::fromStdString(m_assessment.assessmentVideo()); }

    static Control controlFor(const assessments::Assessment& assessment);

signals:
    void changed();

private:
    assessments::Assessment m_assessment;
};

} // namespace kelu::assessment
