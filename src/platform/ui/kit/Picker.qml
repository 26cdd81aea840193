import QtQuick
import Velomar.Platform

// A drop-down list.
Box {
    id: picker

    signal picked(int value)

    size: Qt.size(Theme.contentWidth, Theme.touch)
    radius: Theme.smallRadius
    outline: Theme.line; outlineWidth: Theme.stroke
    Accessible.role: Accessible.ComboBox
    Accessible.name: label.text
    onTapped: control.open()

    Dropdown {
        id: control
        onValueChanged: value => picker.picked(value)
    }
    Label {
        id: label
        pin: Node.Left; at: Qt.point(36, 0); stretch: Node.Fill; size: Qt.size(-140, -8)
        align: Text.AlignLeft; bold: true
        color: Theme.inkOn(picker.shade, Theme.ink)
    }
    Icon { icon: "chevron_down"; pin: Node.Right; at: Qt.point(-32, 0); size: Qt.size(52, 52); color: Theme.inkOn(picker.shade, Theme.action) }
}
