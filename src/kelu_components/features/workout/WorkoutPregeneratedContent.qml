import QtQuick
import Kelu.Components
import Kelu.Features.Workout

// "Your Sessions" and exactly one of: the empty text, the grid of every template, or the
// recommended list followed by the host's categories, each a row that scrolls sideways.
StackScaffold {
    id: root

    required property SessionsViewModel model

    objectName: "workoutPregeneratedContent"
    backgroundColor: KeluTheme.sessionLight

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: content.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content

            x: 20
            width: scroller.width - 40
            spacing: 16

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Your Sessions"
                font: KeluTheme.headlineLarge
                color: KeluTheme.session
            }

            Text {
                objectName: "emptyWorkouts"
                visible: root.model.layout === SessionsViewModel.Empty
                width: parent.width
                topPadding: 40
                horizontalAlignment: Text.AlignHCenter
                text: "You don’t have any sessions yet!"
                font: KeluTheme.titleLarge
                color: KeluTheme.keluNavy
                wrapMode: Text.WordWrap
            }

            Grid {
                id: grid

                objectName: "sliverWorkouts"
                visible: root.model.layout === SessionsViewModel.Grid
                width: parent.width
                columns: 2
                columnSpacing: 16
                rowSpacing: 16

                Repeater {
                    model: grid.visible ? root.model.workouts : []

                    delegate: WorkoutItem {
                        required property var modelData

                        width: (grid.width - grid.columnSpacing) / 2 // qmllint disable unqualified
                        template: modelData
                        onTap: root.model.openTemplate(modelData.id) // qmllint disable unqualified
                    }
                }
            }

            Column {
                id: recommendedAndCategories

                objectName: "sliverRecommendedWorkouts"
                visible: root.model.layout === SessionsViewModel.RecommendedAndCategories
                width: parent.width
                spacing: 12

                Text {
                    text: "Recommended for you"
                    font: KeluTheme.titleLarge
                    color: KeluTheme.keluNavy
                }

                Repeater {
                    model: recommendedAndCategories.visible ? root.model.recommendedWorkouts : []

                    delegate: WorkoutRecommendedItem {
                        required property var modelData

                        width: recommendedAndCategories.width // qmllint disable unqualified
                        template: modelData
                        onTap: root.model.openTemplate(modelData.id) // qmllint disable unqualified
                    }
                }

                Repeater {
                    model: recommendedAndCategories.visible ? root.model.categories : []

                    delegate: Column {
                        id: category

                        required property var modelData

                        objectName: "workoutCategory-" + modelData.name
                        width: recommendedAndCategories.width // qmllint disable unqualified
                        spacing: 8

                        Text {
                            topPadding: 8
                            text: category.modelData.name
                            font: KeluTheme.titleLarge
                            color: KeluTheme.keluNavy
                        }

                        ListView {
                            width: parent.width
                            height: 200
                            orientation: ListView.Horizontal
                            spacing: 16
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: category.modelData.workouts

                            delegate: WorkoutItem {
                                required property var modelData

                                width: 150
                                template: modelData
                                onTap: root.model.openTemplate(modelData.id) // qmllint disable unqualified
                            }
                        }
                    }
                }
            }
        }
    }
}
