import QtQuick
import Velomar.Platform

// A rounded button with a text and an optional icon. Its colour is its `tint`, which code may set.
// The text comes from `labelId` in the language file, or from code.
Box {
    id: button

    property alias labelId: label.textId
    property alias fontSize: label.fontSize
    property alias icon: icon.icon
    property color ink: Theme.inverse

    size: Qt.size(400, Theme.touch)
    radius: height / 2
    opacity: interactable ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: label.text

    Icon {
        id: icon
        name: "Icon"
        active: button.icon !== ""
        pin: Node.Left; at: Qt.point(40, 0); size: Qt.size(56, 56)
        color: button.ink
    }
    Label {
        id: label
        stretch: Node.Fill
        at: Qt.point(icon.active ? 36 : 0, 0); size: Qt.size(icon.active ? -148 : -56, -12)
        bold: true
        // A button that code has greyed keeps a readable text.
        color: button.shade.hslLightness > 0.7 && Qt.colorEqual(button.ink, Theme.inverse) ? Theme.softInk : button.ink
    }
}
