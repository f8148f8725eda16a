import QtQuick

// A page's body by the state of its data: `placeholder` while it comes, `failureScreen` when
// it failed, `readyScreen` once ready. That one is made a little in each frame while the
// placeholder stays: made at once, a page's content held the GUI thread for up to a tenth of
// a second in the frame its data arrived.
Item {
    id: root

    property bool ready: false
    property bool failed: false
    property Component placeholder: null
    property Component failureScreen: null
    property Component readyScreen: null

    Loader {
        id: body

        anchors.fill: parent
        asynchronous: true
        active: root.ready && !root.failed
        sourceComponent: root.readyScreen
    }

    Loader {
        anchors.fill: parent
        active: body.status !== Loader.Ready
        sourceComponent: root.failed ? root.failureScreen : root.placeholder
    }
}
