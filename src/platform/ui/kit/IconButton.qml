import QtQuick
import Velomar.Platform

// A round button with a pictogram. `textId` gives its accessible name; `color` gives it a disc. While
// it takes no taps, its disc turns grey and its pictogram takes the muted ink.
Box {
    id: button

    property alias icon: icon.icon
    property color ink: Theme.action
    property real iconSize: width * 0.48
    // What the pictogram lies on: the disc, tinted as code sets it, or the grey of a button that
    // takes no taps, which stays light whatever the tint so that the button steps back.
    readonly property color face: interactable || shade.a === 0 ? shade : Theme.disabled

    size: Qt.size(Theme.touch, Theme.touch)
    radius: width / 2
    color: Theme.clear
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName

    Plate {
        visible: !Qt.colorEqual(button.face, button.shade)
        cornerRadius: button.radius
        color: button.face
    }
    Icon {
        id: icon
        name: "Icon"
        size: Qt.size(button.iconSize, button.iconSize)
        color: Theme.inkOn(button.face, button.interactable ? button.ink : Theme.mutedInk)
    }
}
