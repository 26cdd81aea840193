import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// What slides and quizzes share: a canvas-sized page with the button that closes the lesson.
View {
    IconButton {
        name: "btnBack"; icon: "close"; textId: "Common_Close"
        pin: Node.TopLeft; at: Qt.point(Theme.gap, -18)
        ink: Theme.softInk
    }
}
