import QtQuick

// A page that is not part of this build yet: shows its route name.
Rectangle {
    property string routeName

    color: "white"

    Text {
        anchors.centerIn: parent
        text: parent.routeName
        font.pixelSize: 20
    }
}
