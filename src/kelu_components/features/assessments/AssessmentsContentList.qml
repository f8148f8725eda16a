pragma ComponentBehavior: Bound
import QtQuick
import Kelu.Components
import Kelu.Features.Assessments

// The catalogue: the title and the counter, then each category's heading (none for a category
// without a name) over its entries. The list can always be pulled, even when short.
KeluScaffold {
    id: root

    required property AssessmentsViewModel model

    objectName: "assessmentsContentList"
    backgroundColor: KeluTheme.assessmentsLight
    heightTop: height

    appBar: Item {
        implicitHeight: 35

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Flickable {
        id: scroller

        objectName: "assessmentsList"
        anchors.fill: parent
        anchors.topMargin: 100
        contentWidth: width
        contentHeight: Math.max(column.height + 40, height + 1)
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: column

            x: 20
            width: scroller.width - 40
            spacing: 12

            Text {
                width: parent.width
                text: "Assessments"
                font: KeluTheme.headlineLarge
                color: KeluTheme.assessments
                horizontalAlignment: Text.AlignHCenter
            }

            AssessmentCounter {
                width: parent.width
                model: root.model
            }

            Repeater {
                model: root.model.categories

                delegate: Column {
                    id: block

                    required property var modelData
                    required property int index

                    width: column.width
                    spacing: 12
                    topPadding: 8

                    Text {
                        objectName: "assessmentCategoryHeading"
                        width: parent.width
                        visible: block.modelData.heading !== ""
                        text: block.modelData.heading
                        font: KeluTheme.titleLarge
                        color: KeluTheme.assessments
                    }

                    Repeater {
                        model: block.modelData.entries

                        delegate: AssessmentListItemInfo {
                            required property var modelData
                            required property int index

                            width: block.width
                            title: modelData.title
                            description: modelData.description
                            isComplete: modelData.isComplete
                            imageUrl: modelData.imageUrl
                            onTap: root.model.openEntry(block.index, index)
                        }
                    }
                }
            }
        }
    }
}
