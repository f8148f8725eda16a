pragma ComponentBehavior: Bound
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
            rows: root.model.questions
            maxOpened: 1
            spacing: 12
            itemBuilder: questionTile
        }
    }

    Component {
        id: questionTile

        ExpandedTile {
            id: tile

            // The question's roles (SessionQuestionRow).
            property var row
            readonly property double questionId: row.questionId
            readonly property string type: row.type
            readonly property string icon: row.icon
            readonly property string question: row.question
            readonly property string answersSelected: row.answersSelected
            readonly property real answerWidth: row.answerWidth
            readonly property real answerHeight: row.answerHeight
            readonly property RecordListModel answers: row.answers

            objectName: "question-" + questionId
            enabled: row.enabled
            accessibleName: tile.type

            leading: KeluIcon {
                width: 28
                height: 28
                source: tile.icon
                color: KeluTheme.iconsColor
            }

            title: Item {
                implicitHeight: Math.max(typeText.implicitHeight, selectedText.implicitHeight)

                Text {
                    id: typeText

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.type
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
                    text: tile.answersSelected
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
                    visible: tile.answersSelected !== ""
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
                    text: tile.question
                    font: KeluTheme.bodyMedium
                    color: KeluTheme.bodyMediumColor
                    wrapMode: Text.WordWrap
                }

                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: tile.answers

                        delegate: CustomRectableButton {
                            id: answer

                            required property double answerId
                            required property string description
                            required property bool chosen

                            objectName: "answer-" + tile.questionId + "-" + answerId
                            // Never wider than the open tile.
                            buttonSize: Qt.size(Math.min(tile.answerWidth, parent.width), tile.answerHeight)
                            text: description
                            selected: chosen
                            onTap: root.model.toggleAnswer(tile.questionId, answer.answerId)
                        }
                    }
                }
            }
        }
    }
}
