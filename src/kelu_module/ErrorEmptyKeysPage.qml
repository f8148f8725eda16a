import QtQuick

// Shown when the start page needs an identifier the host did not send.
Rectangle {
    color: "white"

    Text {
        anchors.centerIn: parent
        text: "apiKey & userId params are required"
    }
}
