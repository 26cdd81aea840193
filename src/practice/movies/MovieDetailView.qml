import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Practice

// One lesson video: its picture, its text, and the buttons that play it or open the channel.
Panel {
    name: "MovieDetailView"

    MoviedetailLayoutResize {}
    MovieItemLoad { id: control }
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, -184); size: Qt.size(1080, 1394)

        Stack {
            pin: Node.Top; stretch: Node.Across; padding: 48; spacing: 36

            Box {
                name: "SlideImageFrame"
                size: Qt.size(Theme.contentWidth, 553); radius: Theme.radius
                color: Theme.actionWash

                Picture { name: "SlideImage"; sprite: "Mascot/study"; size: Qt.size(520, 520) }
            }
            Label { name: "SlideTitle"; size: Qt.size(Theme.contentWidth, 0); grows: true; fontSize: Theme.titleText; bold: true; align: Text.AlignLeft }
            PrimaryButton { name: "btnYoutube"; labelId: "Movies_Watch"; icon: "play"; size: Qt.size(640, 148) }
            Label { name: "SlideText"; size: Qt.size(Theme.contentWidth, 0); grows: true; fontSize: Theme.bodyText; align: Text.AlignLeft }
        }
    }
    HeaderBar {
        name: "MovieDetailHeader"; titleName: "MovieDetailViewTitle"; titleId: "Movies_DetailTitle"
        onBack: button => control.onClick_btnBack(button)
    }
    QuietButton {
        name: "btnChannnel"; labelId: "Movies_Channel"; icon: "video"
        at: Qt.point(0, -756); size: Qt.size(Theme.contentWidth, Theme.touch)
        outline: Theme.action; outlineWidth: Theme.stroke
    }
}
