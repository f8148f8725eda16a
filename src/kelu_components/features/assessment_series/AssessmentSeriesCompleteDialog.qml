import QtQuick
import Kelu.Components

// The celebration of a submitted series: its name, its picture in a round card, and "See All
// Assessments" back to the catalogue.
CompletionDialog {
    id: root

    property string thumbnailUrl

    contentName: "assessmentSeriesCompleteDialog"
    cardSize: 200
    cardRadius: KeluTheme.bigRadius
    tickInset: 20
    card: CachedImage {
        anchors.centerIn: parent
        width: 55
        height: 55
        imageUrl: root.thumbnailUrl
    }
}
