import QtQuick
import Kelu.Features.Assessment

// The question screen as the relief flow shows it: the button hands the answers to the page.
Item {
    id: root

    property var assessment
    property var received: null
    property int calls: 0

    objectName: "customActionFixture"

    AssessmentContent {
        anchors.fill: parent
        assessment: root.assessment
        customAction: function (values) {
            root.received = values;
            root.calls += 1;
        }
    }
}
