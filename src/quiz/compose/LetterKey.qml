import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

// A letter to pick. Its picture stands in for its text once code shows the picture.
Card {
    id: key

    required property int number
    readonly property int row: (number - 1) / 3

    name: "Character" + number
    pin: Node.Top; pivot: Qt.point(0.5, 1)
    at: Qt.point(((number - 1) % 3 - 1) * 326, -12 - row * 195); size: Qt.size(300, 172)
    scale: 0
    outline: Theme.line; outlineWidth: Theme.stroke
    Accessible.role: Accessible.Button
    Accessible.name: letter.text

    Label {
        id: letter
        stretch: Node.Fill
        fontSize: 96; bold: true; wraps: false
        opacity: icon.scale > 0 ? 0 : 1
    }
    Picture { id: icon; name: "ButtonIcon"; stretch: Node.Fill; scale: 0 }
}
