import QtQuick
import Kelu.Components

// One of the overview's information cards: an icon beside its label.
RoundedContainer {
    id: root

    property string asset
    property string label

    height: Math.max(56, content.implicitHeight + 24)
    padding: 12
    tappable: false
    borderRadius: KeluTheme.smallRadius

    IconLabel {
        id: content

        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        asset: root.asset
        label: root.label
        iconSize: 24
    }
}
