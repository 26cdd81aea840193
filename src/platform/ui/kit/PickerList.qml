import QtQuick
import Velomar.Platform

// The open list of a Picker. A tap beside it closes it.
Node {
    id: list

    name: "PickerList"
    stretch: Node.Fill

    Modal { onBackKeyPressed: list.click() }
    Card {
        name: "Sheet"
        pin: Node.BottomLeft; pivot: Qt.point(0, 1)
        radius: Theme.smallRadius
        outline: Theme.action; outlineWidth: Theme.stroke

        ScrollArea {
            stretch: Node.Fill

            Stack { name: "Options"; pin: Node.Top; stretch: Node.Across; padding: 8 }
        }
    }
}
