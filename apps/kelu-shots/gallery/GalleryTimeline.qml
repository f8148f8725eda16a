import QtQuick
import QtQuick.Layouts
import Kelu.Components

// The cue timeline: several cues in a limited height, one cue, and none.
KeluScaffold {
    backgroundColor: KeluTheme.prescriptionsLight
    heightTop: 844
    contentTopPadding: 60

    ColumnLayout {
        x: 20
        width: parent.width - 40
        spacing: 12

        Text {
            text: "InstructionsList (250 high)"
            font: KeluTheme.headlineSmall
            color: KeluTheme.keluNavy
        }

        RoundedContainer {
            Layout.fillWidth: true
            Layout.preferredHeight: 250
            padding: 16

            InstructionsList {
                width: parent.width
                height: 218
                indicatorColor: KeluTheme.prescriptions
                instructions: ["Stand tall with your feet hip-width apart.", "Brace your core and keep your back straight while you lower your hips back and down.", "Push through your heels to stand up.", "Breathe out as you rise.", "Keep your knees in line with your toes.", "Rest for a moment at the top."]
            }
        }

        Text {
            text: "One cue (no line)"
            font: KeluTheme.headlineSmall
            color: KeluTheme.keluNavy
        }

        RoundedContainer {
            Layout.fillWidth: true
            padding: 16

            InstructionsList {
                width: parent.width
                indicatorColor: KeluTheme.session
                instructions: ["Hold the stretch for the whole count."]
            }
        }

        Text {
            text: "No cues (nothing below)"
            font: KeluTheme.headlineSmall
            color: KeluTheme.keluNavy
        }

        InstructionsList {
            Layout.fillWidth: true
            indicatorColor: KeluTheme.assessments
            instructions: []
        }
    }
}
