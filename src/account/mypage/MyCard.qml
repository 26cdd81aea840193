import QtQuick
import Velomar.Platform
import Velomar.Core

// The card of a cleared stage: its picture and its place's name.
Card {
    pin: Node.TopLeft; pivot: Qt.point(0.5, 0.5)
    size: Qt.size(300, 330)
    Accessible.role: Accessible.Button
    Accessible.name: place.text

    Picture { sprite: "Place/seoul"; covers: true; pin: Node.Top; at: Qt.point(0, -14); size: Qt.size(272, 230); radius: Theme.smallRadius }
    Label { id: place; pin: Node.Bottom; at: Qt.point(0, 12); size: Qt.size(276, 72); fontSize: Theme.smallText; bold: true }
}
