import QtQuick
import QtQuick.Layouts
import Kelu.Components
import Kelu.Features.ExercisePlayer

// The layout both audio-settings sheets share: the title, a description, one row per choice
// and the confirm button. Which cell it shows and its texts come from the sheet using it.
ColumnLayout {
    id: root

    property bool workout: false
    property string description
    property string confirmText

    signal confirm

    spacing: 12

    AudioSettingsViewModel {
        id: settings

        workout: root.workout
    }

    Text {
        Layout.fillWidth: true
        text: "Audio Settings"
        font: KeluTheme.headlineMedium
        color: KeluTheme.keluNavy
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    Text {
        Layout.fillWidth: true
        text: root.description
        font: KeluTheme.bodyMedium
        color: KeluTheme.bodyMediumColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    CircleCheckboxListTile {
        objectName: "audioNameRow"
        Layout.fillWidth: true
        title: "Exercise Name"
        subtitle: "Exercise name at beginning of set"
        color: KeluTheme.keluNavy
        value: settings.audioName
        onChanged: settings.setAudioName()
    }

    CircleCheckboxListTile {
        objectName: "timingCuesRow"
        Layout.fillWidth: true
        title: "Timing Cues"
        subtitle: "Countdowns and half-way notifications"
        color: KeluTheme.keluNavy
        value: settings.timingCues
        onChanged: settings.setTimingCues()
    }

    CircleCheckboxListTile {
        objectName: "formTipsRow"
        Layout.fillWidth: true
        title: "Form Tips"
        subtitle: "Guidance on setting up each exercise "
        color: KeluTheme.keluNavy
        value: settings.formTips
        onChanged: settings.setFormTips()
    }

    KeluFilledButton {
        objectName: "audioSettingsConfirm"
        Layout.fillWidth: true
        Layout.topMargin: 8
        text: root.confirmText
        onClicked: root.confirm()
    }
}
