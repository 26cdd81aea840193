import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// A letter to choose from: its picture, its reading and a button for its help text. Code shows the
// cards that have a letter.
Card {
    id: card

    required property int number

    name: "Character" + number
    pin: Node.Top; pivot: Qt.point(0.5, 1)
    size: Qt.size(300, 236)
    scale: 0
    outline: Theme.line; outlineWidth: Theme.stroke
    Accessible.role: Accessible.Button
    Accessible.name: reading.text

    Picture { name: "ButtonIcon"; at: Qt.point(0, 38); size: Qt.size(300, 160) }
    Label {
        id: reading
        at: Qt.point(0, -84); size: Qt.size(236, 56)
        fontSize: Theme.smallText; wraps: false
        color: Theme.softInk
    }
    IconButton {
        property bool straddles: true

        name: "StarIcon"; icon: "info"; textId: "Compose_LetterHelp"
        pin: Node.TopRight; at: Qt.point(14, 14); size: Qt.size(Theme.touch, Theme.touch)
        ink: Theme.reward; iconSize: 56
    }
}
