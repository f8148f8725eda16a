import QtQuick
import QtQuick.Controls.Basic
import Kelu.Components

// While the assessment loads: a large spinner in the middle of the assessment frame.
KeluScaffold {
    objectName: "assessmentLoading"
    backgroundColor: KeluTheme.assessmentsLight
    heightTop: height

    BusyIndicator {
        anchors.centerIn: parent
        width: 64
        height: 64
        running: true
        palette.dark: KeluTheme.keluNavy
    }
}
