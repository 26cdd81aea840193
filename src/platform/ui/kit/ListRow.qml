import QtQuick
import Velomar.Platform

// A tappable row of a menu: a pictogram, a text and a chevron.
Card {
    id: row

    property alias labelId: label.textId
    property alias icon: icon.icon
    property alias chevron: chevron.active

    size: Qt.size(Theme.contentWidth, Theme.touch)
    radius: Theme.smallRadius
    Accessible.role: Accessible.Button
    Accessible.name: label.text

    Icon {
        id: icon
        pin: Node.Left; at: Qt.point(36, 0); size: Qt.size(56, 56)
    }
    Label {
        id: label
        pin: Node.Left; at: Qt.point(row.icon ? 124 : 40, 0)
        stretch: Node.Fill; size: Qt.size(-at.x - 96, -8)
        align: Text.AlignLeft
    }
    Icon {
        id: chevron
        name: "Chevron"
        icon: "chevron_right"
        pin: Node.Right; at: Qt.point(-32, 0); size: Qt.size(44, 44)
        color: Theme.iconInk
    }
}
