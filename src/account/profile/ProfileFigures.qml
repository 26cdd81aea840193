import QtQuick
import Velomar.Platform
import Velomar.Core

// Four figures of a learner in two rows: course share, days, speaking share and cards.
Node {
    component Figure: Box {
        property alias icon: icon.icon
        property alias labelId: label.textId

        size: Qt.size(400, 200); radius: Theme.radius
        color: Theme.rewardWash

        Icon { id: icon; pin: Node.TopLeft; at: Qt.point(28, -28); size: Qt.size(52, 52); color: Theme.reward }
        // Right of the icon, so that a long figure shrinks before it reaches it.
        Label { at: Qt.point(44, 30); size: Qt.size(264, 100); fontSize: Theme.displayText; bold: true; wraps: false; color: Theme.rewardInk }
        Label { id: label; at: Qt.point(0, -60); size: Qt.size(370, 60); fontSize: Theme.smallText; wraps: false; color: Theme.ink }
    }

    size: Qt.size(824, 420)

    Figure { name: "LevelStatus"; icon: "flag"; labelId: "Profile_Course"; pin: Node.TopLeft; pivot: Qt.point(0, 1) }
    Figure { name: "ContinueCount"; icon: "calendar"; labelId: "Profile_Days"; pin: Node.TopRight; pivot: Qt.point(1, 1) }
    Figure { name: "SpeackingCount"; icon: "mic"; labelId: "Profile_Speaking"; pin: Node.BottomLeft; pivot: Qt.point(0, 0) }
    Figure { name: "CardAmount"; icon: "star"; labelId: "Profile_Cards"; pin: Node.BottomRight; pivot: Qt.point(1, 0) }
}
