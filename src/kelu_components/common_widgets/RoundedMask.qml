import QtQuick

// A layer effect that clips its source to rounded corners. The effect behind it is loaded by
// name when a layer first uses it, so a page without a clipped card never loads the effects
// library.
Item {
    id: root

    // The layer's picture, set by the layer.
    property var source
    property real radius: 0

    Loader {
        id: effect

        anchors.fill: parent
        source: "RoundedMaskEffect.qml"
    }

    Binding {
        target: effect.item
        property: "source"
        value: root.source
        when: effect.item !== null
    }

    Binding {
        target: effect.item
        property: "radius"
        value: root.radius
        when: effect.item !== null
    }
}
