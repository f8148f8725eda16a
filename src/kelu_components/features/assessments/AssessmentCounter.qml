import QtQuick
import Kelu.Components
import Kelu.Features.Assessments

// "3/10 complete": the completed entries of the catalogue out of all of them.
Text {
    required property AssessmentsViewModel model

    objectName: "assessmentCounter"
    text: model.counterText
    font: KeluTheme.bodyLarge
    color: KeluTheme.bodyLargeColor
    horizontalAlignment: Text.AlignHCenter
}
