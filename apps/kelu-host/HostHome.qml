pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The sample host's home screen: pick a launch, open the module, see the report it sent back.
Rectangle {
    id: home

    required property var host
    // A page shown over the start page, for previews of one part.
    property string page

    color: "#EEF1F6"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Label {
            text: "Sample host"
            font.pixelSize: 24
            font.bold: true
            color: "#172957"
        }
        Label {
            Layout.fillWidth: true
            text: "Service: " + home.host.serviceAddress
            elide: Text.ElideMiddle
            color: "#4F4F4F"
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6

            Repeater {
                model: home.host.presets

                delegate: Button {
                    required property var modelData

                    text: modelData.title
                    onClicked: {
                        launchText.text = modelData.json;
                        home.page = modelData.page || "";
                    }
                }
            }
        }
        Label {
            text: "Launch message"
            color: "#4F4F4F"
        }
        TextArea {
            id: launchText

            Layout.fillWidth: true
            Layout.preferredHeight: 180
            wrapMode: TextEdit.WrapAnywhere
            text: home.host.presets[0].json
            background: Rectangle {
                color: "white"
                border.color: "#C9CED9"
            }
        }
        Button {
            Layout.fillWidth: true
            text: "Open module"
            onClicked: home.host.openModule(launchText.text, home.page)
        }
        Label {
            Layout.fillWidth: true
            visible: home.host.lastError !== ""
            text: "Launch refused: " + home.host.lastError
            color: "#B00020"
            wrapMode: Text.Wrap
        }
        Label {
            text: "Last usage report"
            color: "#4F4F4F"
        }
        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: home.host.lastReport === "" ? "(none yet)" : home.host.lastReport
            wrapMode: Text.WrapAnywhere
            font.family: "monospace"
            verticalAlignment: Text.AlignTop
        }
    }
}
