import QtQuick
import Velomar.Platform

// A white rounded surface that stands slightly off the ground.
Box {
    id: card

    radius: Theme.radius

    Plate {
        z: -1
        y: 8
        cornerRadius: card.radius
        color: Theme.shadow
    }
}
