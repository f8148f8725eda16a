import QtQuick
import QtQuick.Layouts
import Kelu.Components

// The media placeholders and the states of the cached media components that need no server:
// an image without a URL, one that cannot be loaded, and a preview that cannot be loaded.
KeluScaffold {
    backgroundColor: KeluTheme.prescriptionsLight
    heightTop: 180
    contentTopPadding: 110

    appBar: RowLayout {
        CustomBackButton {
        }

        Item {
            Layout.fillWidth: true
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: media.implicitHeight + 40

        ColumnLayout {
            id: media

            x: 20
            width: parent.width - 40
            spacing: 16

            VideoLoading {
                Layout.fillWidth: true
                Layout.preferredHeight: 160
            }

            VideoPlayerControls {
                Layout.fillWidth: true
                isPlaying: true
            }

            RowLayout {
                spacing: 16

                EmptyImage {
                    Layout.preferredWidth: 160
                    Layout.preferredHeight: 120
                }

                CachedImage {
                    Layout.preferredWidth: 82
                    Layout.preferredHeight: 82
                    imageUrl: "http://127.0.0.1:9/no-such-image.png"
                }

                CachedImage {
                    Layout.preferredWidth: 82
                    Layout.preferredHeight: 82
                    imageUrl: ""
                }
            }

            EmptyVideo {
                Layout.preferredHeight: 140
            }

            CachedVideoPlayerWidget {
                Layout.fillWidth: true
                Layout.preferredHeight: 160
                url: "http://127.0.0.1:9/no-such-video.mp4"
            }
        }
    }
}
