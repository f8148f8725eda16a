import QtQuick
import Kelu.Components
import Kelu.Features.Assessment

// One expanding panel per answer, at most one open. Opening a panel selects and reports its
// value; the selected panel takes no taps, so it stays open with its picture and the check
// until another answer is chosen.
Item {
    id: root

    property var availableAssessmentValues: []

    signal valueChanged(string value)

    objectName: "dropDownValues"
    implicitHeight: list.implicitHeight
    height: implicitHeight

    DropDownValuesModel {
        id: selection

        values: root.availableAssessmentValues
        onValueChanged: value => root.valueChanged(value)
    }

    KeluExpansionPanelList {
        id: list

        width: parent.width
        iconColor: KeluTheme.assessments
        onExpansionCallback: (index, isExpanded) => selection.panelChanged(index, isExpanded)

        Repeater {
            model: root.availableAssessmentValues

            delegate: KeluExpansionPanelRadio {
                id: panel

                required property var modelData
                readonly property bool selected: selection.selectedIndex === panel.index // qmllint disable unqualified

                value: modelData.id
                canTapOnHeader: !selected
                backgroundColor: KeluTheme.assessmentsLight
                elevation: KeluTheme.hideDropShadow ? 0 : 2
                // The panel's own icon turns into the gold check while it is open.
                headerBuilder: Component {
                    Text {
                        text: panel.modelData.description // qmllint disable unqualified
                        font: KeluTheme.titleMedium
                        color: KeluTheme.keluNavy
                        wrapMode: Text.WordWrap
                    }
                }
                body: Component {
                    Rectangle {
                        height: 220
                        color: "white"

                        CachedImage {
                            anchors.fill: parent
                            anchors.margins: 10
                            imageUrl: panel.modelData.image // qmllint disable unqualified
                        }
                    }
                }
            }
        }
    }
}
