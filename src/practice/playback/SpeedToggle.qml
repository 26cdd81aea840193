import QtQuick
import Velomar.Platform
import Velomar.Core

// One of the two speeds of a playback menu; the menu keeps exactly one of them on.
ToggleBase {
    id: toggle

    property alias labelId: label.textId
    property alias icon: icon.icon

    size: Qt.size(300, Theme.touch)
    Accessible.name: label.text

    Box {
        name: "Background"
        stretch: Node.Fill; size: Qt.size(0, -40); radius: height / 2
        color: toggle.on ? Theme.inverse : Theme.clear
        outline: Theme.inverse; outlineWidth: Theme.stroke

        Icon { id: icon; pin: Node.Left; at: Qt.point(26, 0); size: Qt.size(52, 52); color: toggle.on ? Theme.action : Theme.inverse }
        Label {
            id: label
            pin: Node.Left; at: Qt.point(84, 0); size: Qt.size(196, 70)
            fontSize: Theme.smallText; bold: true; wraps: false; align: Text.AlignLeft
            color: toggle.on ? Theme.action : Theme.inverse
        }
    }
}
