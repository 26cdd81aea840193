import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

// A hand with its fingertip at `target`, measured from the top of the parent, and a hint at `hintAt`.
Node {
    id: guide

    property point target
    property point hintAt
    property alias hintId: hint.textId

    name: "NewuserView"
    pin: Node.Top; at: Theme.parked

    BlinkEffect {}
    Picture { property bool straddles: true; name: "BlinkImage"; sprite: "Scene/hand"; pivot: Qt.point(0.39, 0.89); at: guide.target; size: Qt.size(200, 200) }
    Card {
        at: guide.hintAt; size: Qt.size(520, 210)
        outline: Theme.reward; outlineWidth: 6

        Label { id: hint; stretch: Node.Fill; size: Qt.size(-56, -16); bold: true }
    }
}
