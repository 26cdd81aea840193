import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

// A quiz with four text answers in one column.
QuizFrame {
    id: frame

    required property var control

    component Choice: SelectBox {
        at: Qt.point(0, 480 - number * 264); size: Qt.size(Theme.contentWidth, 236)
        textSize: Qt.size(900, 210)
    }

    Choice { number: 1; quiz: frame.control }
    Choice { number: 2; quiz: frame.control }
    Choice { number: 3; quiz: frame.control }
    Choice { number: 4; quiz: frame.control }
}
