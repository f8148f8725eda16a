import QtQuick
import Kelu.Components
import Kelu.Features.Assessment

// One expanding panel per answer, at most one open. Opening a panel selects and reports its
// value; the selected panel takes no taps, so it stays open with its picture and the check
// until another answer is chosen.
Item {
    id: root

    property var assessment

    signal valueChanged(string value)

    objectName: "dropDownValues"
    implicitHeight: list.implicitHeight
    height: implicitHeight

    DropDownValuesModel {
        id: selection

        assessment: root.assessment
        onValueChanged: value => root.valueChanged(value)
    }

    KeluExpansionPanelList {
        id: list

        width: parent.width
        iconColor: KeluTheme.assessments
        onExpansionCallback: (index, isExpanded) => selection.panelChanged(index, isExpanded)

        Repeater {
            model: selection.values

            delegate: KeluExpansionPanelRadio {
                id: panel

                required property double valueId
                required property string description
                required property string image
                required property bool selected

                value: valueId
                canTapOnHeader: !selected
                backgroundColor: KeluTheme.assessmentsLight
                elevation: KeluTheme.hideDropShadow ? 0 : 2
                // The panel's Loaders make the header and the body, and Qt 6.4 lets no Loader
                // make a component of a file with "pragma ComponentBehavior: Bound"; in an
                // unbound file the linter of 6.4 takes the panel's id in them as unqualified.
                // The panel's own icon turns into the gold check while it is open.
                headerBuilder: Component {
                    Text {
                        text: panel.description // qmllint disable unqualified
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
                            imageUrl: panel.image // qmllint disable unqualified
                        }
                    }
                }
            }
        }
    }
}
