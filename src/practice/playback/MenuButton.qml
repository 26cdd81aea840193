import QtQuick
import Velomar.Platform
import Velomar.Core

// A round button of a playback menu, with its white pictogram "Icon", which code swaps and greys.
Box {
    id: button

    property alias sprite: icon.sprite
    property real iconSize: 84

    size: Qt.size(Theme.touch, Theme.touch)
    radius: width / 2
    color: Qt.alpha(Theme.inverse, 0.16)
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName

    Picture {
        id: icon
        name: "Icon"
        size: Qt.size(button.iconSize, button.iconSize)
    }
}
