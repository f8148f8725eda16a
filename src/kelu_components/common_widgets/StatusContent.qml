import QtQuick
import Kelu.Components

// A page's body by the state of its data: `placeholder` while it comes, `failureScreen` when
// it failed, `readyScreen` once ready. That one is made a little in each frame while the
// placeholder stays: made at once, a page's content held the GUI thread for up to a tenth of
// a second in the frame its data arrived.
// `model` (the page's view-model, or the page itself) is handed to the ready content as its
// `required property <type> model` before its bindings run: a component declared in the page
// reads the page only through that typed property, never through an outer id.
Item {
    id: root

    property bool ready: false
    property bool failed: false
    property Component placeholder: null
    property Component failureScreen: null
    property Component readyScreen: null
    property QtObject model: null
    // The ready content is shown alone, and it covers all of this box with opaque colour.
    readonly property bool opaque: {
        const item = body.item;
        return body.complete && item !== null && item["opaque"] === true && item.visible && item.opacity === 1;
    }

    IncubatedContent {
        id: body

        anchors.fill: parent
        component: root.ready && !root.failed ? root.readyScreen : null
        model: root.model
    }

    Loader {
        anchors.fill: parent
        active: !body.complete
        sourceComponent: root.failed ? root.failureScreen : root.placeholder
    }
}
