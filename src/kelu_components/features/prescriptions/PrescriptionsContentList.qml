import QtQuick
import Kelu.Components

// The heading, then one section per body segment: its label in capitals over a sideways row of
// its exercises. The content scrolls even when it is short.
KeluScaffold {
    id: root

    // As PrescriptionsViewModel.sections gives them.
    property var sections: []

    // A tap on an exercise: its id and its prescription position.
    signal open(int prescribedExerciseId, int index)

    objectName: "prescriptionsContentList"
    backgroundColor: KeluTheme.prescriptionsLight
    heightTop: height

    appBar: Item {
        implicitHeight: back.height

        CustomBackButton {
            id: back
        }
    }

    Flickable {
        id: body

        objectName: "prescriptionsBody"
        anchors.fill: parent
        anchors.topMargin: 100
        contentWidth: width
        contentHeight: Math.max(height + 1, column.implicitHeight + 40)
        clip: true

        Column {
            id: column

            x: 20
            width: body.width - 40
            spacing: 24

            PrescriptionsHeading {
                width: parent.width
            }

            PrescriptionsEmptyList {
                width: parent.width
                visible: root.sections.length === 0
            }

            Repeater {
                model: root.sections

                delegate: Column {
                    id: section

                    required property var modelData
                    required property int index

                    objectName: "prescriptionsSection_" + index
                    width: column.width // qmllint disable unqualified
                    spacing: 12

                    Text {
                        width: parent.width
                        text: section.modelData.label
                        font: KeluTheme.labelSmall
                        color: KeluTheme.labelSmallColor
                    }

                    ListView {
                        width: parent.width
                        height: 150
                        orientation: ListView.Horizontal
                        spacing: 12
                        clip: true
                        model: section.modelData.items

                        delegate: PrescribedExeciseItem {
                            required property var modelData

                            objectName: "prescribedExercise_" + modelData.index
                            title: modelData.title
                            imageUrl: modelData.imageUrl
                            onTap: root.open(modelData.prescribedExerciseId, modelData.index) // qmllint disable unqualified
                        }
                    }
                }
            }
        }
    }
}
