import QtQuick
import Kelu.Components
import Kelu.Features.Workout

// The four questions as tiles of which one is open at a time, and "BUILD SESSION". A tile opens
// once the question before it is answered; the tile list starts afresh on every new key.
KeluScaffold {
    id: root

    required property SessionBuilderViewModel model

    objectName: "sessionBuilderInput"
    backgroundColor: KeluTheme.sessionLight
    heightTop: 200
    contentTopPadding: 100

    appBar: Item {
        implicitHeight: 35

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    floatingActionButton: KeluFilledButton {
        objectName: "buildSessionButton"
        text: "BUILD SESSION"
        backgroundColor: KeluTheme.session
        enabled: root.model.canBuild
        onClicked: root.model.buildSession()
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 16

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Session Builder"
            font: KeluTheme.headlineLarge
            color: KeluTheme.session
        }

        ExpandedTileList {
            id: tiles

            objectName: "sessionBuilderQuestions"
            width: parent.width
            height: parent.height - y - 80
            key: "list-questions-" + root.model.currentKey
            itemCount: root.model.questions.length
            maxOpened: 1
            spacing: 12
            itemBuilder: questionTile
        }
    }

    Component {
        id: questionTile

        ExpandedTile {
            id: tile

            readonly property var question: root.model.questions[index] ?? ({}) // qmllint disable unqualified

            objectName: "question-" + question.id
            enabled: question.enabled === true
            accessibleName: tile.question.type ?? ""

            leading: KeluIcon {
                width: 28
                height: 28
                source: tile.question.icon ?? ""
                color: KeluTheme.iconsColor
            }

            title: Item {
                implicitHeight: Math.max(typeText.implicitHeight, selectedText.implicitHeight)

                Text {
                    id: typeText

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.question.type ?? ""
                    font: KeluTheme.titleLarge
                    color: KeluTheme.keluNavy
                }

                Text {
                    id: selectedText

                    objectName: "answersSelected"
                    anchors.right: parent.right
                    anchors.left: typeText.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: tile.question.answersSelected ?? ""
                    font: KeluTheme.bodyMedium
                    color: KeluTheme.bodyMediumColor
                    elide: Text.ElideRight
                }
            }

            trailing: Item {
                implicitWidth: status.visible ? 25 : 0
                implicitHeight: 25

                IconStatus {
                    id: status

                    objectName: "questionComplete"
                    visible: (tile.question.answersSelected ?? "") !== ""
                    isComplete: true
                    size: 25
                }
            }

            content: Column {
                spacing: 12

                Rectangle {
                    width: parent.width
                    height: 1
                    color: "#1F000000"
                }

                Text {
                    width: parent.width
                    text: tile.question.question ?? ""
                    font: KeluTheme.bodyMedium
                    color: KeluTheme.bodyMediumColor
                    wrapMode: Text.WordWrap
                }

                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: tile.question.answers ?? []

                        delegate: CustomRectableButton {
                            required property var modelData

                            objectName: "answer-" + tile.question.id + "-" + modelData.id // qmllint disable unqualified
                            // Never wider than the open tile.
                            buttonSize: Qt.size(Math.min(tile.question.answerWidth, parent.width), tile.question.answerHeight) // qmllint disable unqualified
                            text: modelData.description
                            selected: modelData.selected
                            onTap: root.model.toggleAnswer(tile.question.id, modelData.id) // qmllint disable unqualified
                        }
                    }
                }
            }
        }
    }
}
