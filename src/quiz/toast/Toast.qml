import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

// A card over a lightly veiled page; a tap anywhere sends it away. Children are placed from the
// middle of the screen, where the card is.
View {
    id: toast

    property bool success
    readonly property color accent: success ? Theme.right : Theme.wrong

    at: Theme.parked

    QuizResultControl { id: control }
    Backdrop { color: Qt.alpha(Theme.ground, 0.6); onTapped: control.hide() }
    Card {
        size: Qt.size(860, 900)
        color: toast.success ? Theme.rightWash : Theme.wrongWash
        outline: toast.accent; outlineWidth: 6
    }
}
