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
    // A button that takes no taps is washed out, with a text that still reads on it; so is one
    // that code has greyed.
    readonly property color textColor: !interactable || (shade.hslLightness > 0.7 && Qt.colorEqual(ink, Theme.inverse))
                                       ? (shade.hslLightness > 0.7 ? Theme.softInk : Theme.action) : ink

    size: Qt.size(400, Theme.touch)
    radius: height / 2
    Accessible.role: Accessible.Button
    Accessible.name: label.text

    Plate {
        visible: !button.interactable
        cornerRadius: button.radius
        color: Qt.alpha(Theme.surface, 0.8)
    }
    Icon {
        id: icon
        name: "Icon"
        active: button.icon !== ""
        pin: Node.Left; at: Qt.point(40, 0); size: Qt.size(56, 56)
        color: button.textColor
    }
    Label {
        id: label
        stretch: Node.Fill
        at: Qt.point(icon.active ? 36 : 0, 0); size: Qt.size(icon.active ? -148 : -56, -12)
        bold: true
        color: button.textColor
    }
}
