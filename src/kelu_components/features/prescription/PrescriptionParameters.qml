import QtQuick
import Kelu.Features.Prescription

// What the prescription page hands on to its screen, and the screen to its content: the fetched
// exercise, its position in the list (below 0 for none), whether a custom action replaces the
// next prescription, and, from the screen on, the video's cache entry. A type of its own, since
// the content cannot name the page or the screen that makes it (a cycle of files).
QtObject {
    required property PrescribedExerciseViewModel exercise
    property int index: -1
    // The end of the exercise and the next button emit customAction() instead of offering the
    // next prescription.
    property bool hasCustomAction: false
    // The local path of the video's cache entry; empty when it streams.
    property string cachedFile

    signal customAction
}
