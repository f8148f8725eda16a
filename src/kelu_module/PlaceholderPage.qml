import QtQuick

// The stand-in for a page that is not built yet: says so, with the page's route name.
Rectangle {
    id: placeholder

    property string routeName

    color: "white"

    Column {
        anchors.centerIn: parent
        spacing: 8

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: placeholder.routeName
            font.pixelSize: 20
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "This page is not built yet"
            font.pixelSize: 14
            color: "#4F4F4F"
        }
    }
}
