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
    // What the text lies on: the fill, tinted as code sets it, or the grey of a button that takes no
    // taps, which stays light whatever the tint so that the button steps back.
    readonly property color face: interactable || shade.a === 0 ? shade : Theme.disabled
    // The ink where it reads on the face; a button that takes no taps writes in the muted ink.
    readonly property color textColor: Theme.inkOn(face, interactable ? ink : Theme.mutedInk)

    size: Qt.size(400, Theme.touch)
    radius: height / 2
    Accessible.role: Accessible.Button
    Accessible.name: label.text

    Plate {
        visible: !Qt.colorEqual(button.face, button.shade)
        cornerRadius: button.radius
        color: button.face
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
