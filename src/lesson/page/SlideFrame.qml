import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// A slide's number, title and paging bar. Its content lies between y 660 and y -770.
PageFrame {
    id: frame

    property alias hasArrows: arrows.active
    // Lower where a control stands beside the page number.
    property real titleHeight: 150
    property real titleWidth: Theme.contentWidth

    Tag {
        name: "SlideNo"
        at: Qt.point(0, 876); size: Qt.size(170, 68)
        fontSize: Theme.smallText
        color: Theme.actionWash; ink: Theme.action
    }
    Label {
        name: "SlideTitle"
        at: Qt.point(0, 745); size: Qt.size(frame.titleWidth, frame.titleHeight)
        fontSize: 64; bold: true
    }
    Node {
        id: arrows
        name: "BottomBackImage"
        at: Qt.point(0, -865); size: Qt.size(1080, 190)

        IconButton {
            name: "LeftButton"; icon: "chevron_left"; textId: "Common_Previous"
            pin: Node.Left; at: Qt.point(Theme.margin, 0)
            color: Theme.actionWash
        }
        IconButton {
            name: "RightButton"; icon: "chevron_right"; textId: "Common_Next"
            pin: Node.Right; at: Qt.point(-Theme.margin, 0)
            color: Theme.action; ink: Theme.inverse
        }
    }
    PageDots { at: Qt.point(0, -865) }
}
