import QtQuick
import Velomar.Platform

// A round button with a pictogram. `textId` gives its accessible name; `color` gives it a disc.
Box {
    id: button

    property alias icon: icon.icon
    property alias ink: icon.color
    property real iconSize: width * 0.48

    size: Qt.size(Theme.touch, Theme.touch)
    radius: width / 2
    color: Theme.clear
    opacity: interactable ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName

    Icon {
        id: icon
        name: "Icon"
        size: Qt.size(button.iconSize, button.iconSize)
    }
}
