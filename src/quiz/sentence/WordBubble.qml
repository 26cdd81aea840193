import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

// A word to add to the sentence. Code gives it its width and place, and its colour says whether it
// can still be taken.
Card {
    id: bubble

    required property int number

    name: "Character" + number
    pin: Node.Left; pivot: Qt.point(0, 0.5)
    size: Qt.size(0, 130)
    radius: Math.min(65, width / 2)
    outline: Theme.line; outlineWidth: Theme.stroke
    Accessible.role: Accessible.Button
    Accessible.name: word.text

    Label {
        id: word
        stretch: Node.Fill; size: Qt.size(-20, -16)
        fontSize: 60; bold: true; wraps: false
    }
}
