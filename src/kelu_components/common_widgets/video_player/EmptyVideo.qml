import QtQuick
import QtQuick.Layouts

// Where a video would be when it cannot be shown: the EmptyImage look with "No video found for
// this exercise"; in a column it takes the space that is left.
EmptyImage {
    objectName: "emptyVideo"
    text: "No video found for this exercise"
    Layout.fillWidth: true
    Layout.fillHeight: true
}
