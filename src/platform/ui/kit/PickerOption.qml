import QtQuick
import Velomar.Platform

// One row of a PickerList.
Node {
    stretch: Node.Across; size: Qt.size(0, Theme.touch)
    Accessible.role: Accessible.ListItem
    Accessible.name: label.text

    Label {
        id: label
        pin: Node.Left; at: Qt.point(36, 0); stretch: Node.Fill; size: Qt.size(-140, -8)
        align: Text.AlignLeft
    }
    Icon { name: "Tick"; icon: "check"; pin: Node.Right; at: Qt.point(-32, 0); size: Qt.size(52, 52) }
}
