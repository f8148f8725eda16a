import QtQuick
import Kelu.Components
import Kelu.Features.Assessment

// The answers as buttons: one column, or two under a muted looping preview of the video. A
// press selects and reports a value; a value given at the start shows selected without being
// reported.
Column {
    id: root

    property string videoUrl
    property var availableAssessmentValues: []
    property string selectedValue

    signal valueChanged(string value)

    objectName: "multipleChoiceValues"
    spacing: 16

    MultipleChoiceValuesModel {
        id: choice

        values: root.availableAssessmentValues
        videoUrl: root.videoUrl
        Component.onCompleted: selectedValue = root.selectedValue
        onValueChanged: value => root.valueChanged(value)
    }

    Loader {
        width: parent.width
        active: root.videoUrl !== ""
        visible: active
        sourceComponent: CachedVideoPlayerWidget {
            url: root.videoUrl // qmllint disable unqualified
            height: 260
        }
    }

    Grid {
        id: grid

        width: parent.width
        columns: choice.columns
        columnSpacing: 12
        rowSpacing: 12

        Repeater {
            model: root.availableAssessmentValues

            delegate: ShadowSurface {
                id: tile

                required property var modelData
                required property int index
                readonly property bool selected: choice.selectedValue !== "" && choice.selectedValue === modelData.value // qmllint disable unqualified

                objectName: "multipleChoiceTile"
                width: (grid.width - (grid.columns - 1) * grid.columnSpacing) / grid.columns // qmllint disable unqualified
                height: Math.max(56, label.implicitHeight + 24)
                radius: 8
                color: KeluTheme.keluBeige
                border.width: 2
                border.color: selected ? KeluTheme.assessments : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: modelData.description

                Text {
                    id: label

                    anchors.fill: parent
                    anchors.margins: 12
                    text: tile.modelData.description
                    font: KeluTheme.bodyLarge
                    color: KeluTheme.keluBlack
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: choice.press(tile.index) // qmllint disable unqualified
                }
            }
        }
    }
}
