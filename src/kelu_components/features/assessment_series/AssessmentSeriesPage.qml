import QtQuick
import Kelu.Components
import Kelu.Features.Assessment
import Kelu.Features.AssessmentSeries

// A series answered question by question on one page: back steps to the previous question (and
// leaves on the first one), close asks before leaving, "Continue" moves on and "Complete" sends
// every answer at once. The shared error screen when the series cannot be built.
Item {
    id: page

    property double serieId: 0

    objectName: "assessmentSeriesPage"

    readonly property AssessmentSeriesViewModel series: AssessmentSeriesViewModel {
        serieId: page.serieId
        onSubmitted: completeDialog.show()
    }

    StatusContent {
        anchors.fill: parent
        ready: page.series.status === AsyncStatus.Ready
        failed: page.series.status === AsyncStatus.Failed
        placeholder: loading
        failureScreen: errorScreen
        readyScreen: content
        model: page.series
    }

    Component {
        id: loading

        AssessmentLoading {
        }
    }

    Component {
        id: errorScreen

        ErrorScreen {
        }
    }

    Component {
        id: content

        AssessmentSeriesContent {
        }
    }

    AssessmentSeriesCompleteDialog {
        id: completeDialog

        label: page.series.serieName
        thumbnailUrl: page.series.serieThumbnailUrl
        onSeeAll: page.series.leave()
    }
}
