import QtQuick
import Kelu.Components

// A KeluScaffold with fixed measures: the sheet from 200 down, the child pushed down by 72
// and a back button at the top left.
KeluScaffold {
    heightTop: 200
    contentTopPadding: 72

    appBar: Item {
        implicitHeight: 35

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
