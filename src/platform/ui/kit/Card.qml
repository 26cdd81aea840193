import QtQuick
import Velomar.Platform

// A white rounded surface that stands slightly off the ground.
Box {
    id: card

    radius: Theme.radius

    Rectangle {
        z: -1
        y: 8
        width: card.width
        height: card.height
        radius: card.radius
        color: Theme.shadow
    }
}
