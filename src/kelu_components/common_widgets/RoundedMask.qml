import QtQuick

// A layer effect that clips its source to rounded corners: those of the layered item when it is
// a Rectangle (a transparent one draws nothing), so the effect needs nothing of the file that
// declares it (the layer makes it outside that file's context). The effect behind it is loaded
// by name when a layer first uses it, so a page without a clipped card never loads the effects
// library.
Item {
    id: root

    // The layer's picture, set by the layer.
    property ShaderEffectSource source
    readonly property Rectangle layered: root.source ? root.source.sourceItem as Rectangle : null
    property real radius: root.layered ? root.layered.radius : 0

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
