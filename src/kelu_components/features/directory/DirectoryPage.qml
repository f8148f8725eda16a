import QtQuick
import Kelu.Components

// The default start page: the two core features under a gradient app bar.
Rectangle {
    id: page

    readonly property string logoAsset: "assets/kelu_logo_white.svg"

    objectName: "directoryPage"
    color: "white"

    // Gradient bar with the logo; its shadow falls over the body, so it is drawn above it (and
    // comes first, as a screen reader reads in child order).
    ShadowSurface {
        id: appBar

        objectName: "directoryAppBar"
        z: 1
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 56
        elevated: !KeluTheme.hideDropShadow

        Rectangle {
            objectName: "appBarGradient"
            anchors.fill: parent

            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: KeluTheme.keluNavy
                }

                GradientStop {
                    position: 1
                    color: KeluTheme.assessments
                }
            }
        }

        // Drawn at twice its size, fitted.
        FittedImage {
            objectName: "directoryLogo"
            anchors.centerIn: parent
            width: 92
            height: 38
            source: "qrc:/kelu/" + page.logoAsset
        }

        CloseSdkButton {
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Flickable {
        id: body

        objectName: "directoryBody"
        anchors.top: appBar.bottom
        anchors.bottom: foot.top
        anchors.left: parent.left
        anchors.right: parent.right
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, features.implicitHeight + 2 * features.y)
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: features

            y: 28
            width: body.width
            spacing: 0

            FeatureSection {
                lead: "Test your moves"
                heading: "Assessments"
                accent: KeluTheme.assessments
                picture: "qrc:/kelu/assets/assessments_thumbnail.png"
                cardName: "assessmentsCard"
                onOpen: ModuleScope.navigator.push(AssessmentsRoutes.assessmentsPage())
            }

            Item {
                width: 1
                height: 36
            }

            FeatureSection {
                lead: "Improve your moves"
                heading: "Prescriptions"
                accent: KeluTheme.prescriptions
                picture: "qrc:/kelu/assets/prescriptions_thumbnail.png"
                cardName: "prescriptionsCard"
                onOpen: ModuleScope.navigator.push(PrescriptionsRoutes.prescriptionsPage())
            }
        }
    }

    PoweredByBottom {
        id: foot

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        backgroundColor: "white"
    }

    // A lead line, the feature's heading in its colour and its picture card.
    component FeatureSection: Column {
        id: section

        property string lead
        property string heading
        property color accent
        property url picture
        property string cardName

        signal open

        width: parent ? parent.width : 0
        spacing: 0

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: section.lead
            font: KeluTheme.bodyLarge
            color: KeluTheme.bodyLargeColor
        }

        Item {
            width: 1
            height: 4
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: section.heading
            font: KeluTheme.headlineLarge
            color: section.accent
        }

        Item {
            width: 1
            height: 14
        }

        RoundedContainer {
            id: card

            objectName: section.cardName
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(section.width - 40, 350)
            height: Math.round(width * 360 / 686)
            tappable: false
            Accessible.role: Accessible.Button
            Accessible.name: section.heading
            Accessible.onPressAction: section.open()

            // Made at the drawn size, with its rounded corners, off the GUI thread.
            RoundedImage {
                objectName: section.cardName + "Picture"
                anchors.fill: parent
                source: section.picture
                radius: card.borderRadius
            }

            // Tap highlight in the feature's colour.
            Rectangle {
                objectName: section.cardName + "Highlight"
                anchors.fill: parent
                radius: card.borderRadius
                color: section.accent
                opacity: touch.pressed ? 0.4 : 0

                Behavior on opacity  {
                    NumberAnimation {
                        duration: 100
                    }
                }
            }

            MouseArea {
                id: touch

                anchors.fill: parent
                onClicked: section.open()
            }
        }
    }
}
