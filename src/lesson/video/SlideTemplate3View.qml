import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// A lesson video: its still with a play button in its corner, clear of what the still shows, what
// it shows, and more videos.
SlideFrame {
    SlideTemplate3Play {}
    VideoPlayer {}
    SlideColumn {
        Card {
            size: Qt.size(Theme.contentWidth, 620)

            Picture { name: "SlideImage1"; sprite: "Icon/video"; size: Qt.size(940, 576); radius: Theme.smallRadius; color: Theme.actionWash }
            IconButton {
                name: "btnYoutube"; icon: "play"; textId: "Video_Play"
                pin: Node.BottomRight; at: Qt.point(-40, 40); size: Qt.size(170, 170)
                color: Theme.action; ink: Theme.inverse
            }
        }
        SlideText { name: "SlideDesc1" }
        QuietButton { name: "btnChannnel"; labelId: "Video_Channel"; icon: "video"; size: Qt.size(640, Theme.touch) }
    }
}
