import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

// One or two syllables with a letter missing, and the letters to fill them with.
QuizFrame {
    titleHeight: 200

    QuizTemplate3Play {}
    Node {
        name: "QuizPronounceBlock"
        at: Qt.point(0, 285); size: Qt.size(Theme.contentWidth, 520)

        QuizTemplate3CharacterControl { id: slots }
        GappedSyllable { number: 1 }
        GappedSyllable { number: 2 }
    }
    QuietButton {
        name: "btnReset"; labelId: "Quiz_Reset"; icon: "refresh"
        at: Qt.point(0, -40); size: Qt.size(420, 100)
        onTapped: slots.OnClick_Reset(element)
    }
    Node {
        name: "UserTouchBlock"
        at: Qt.point(0, -380); size: Qt.size(Theme.contentWidth, 195)

        QuizTemplate3Character {}
        LetterKey { number: 1 }
        LetterKey { number: 2 }
        LetterKey { number: 3 }
        LetterKey { number: 4 }
        LetterKey { number: 5 }
        LetterKey { number: 6 }
        LetterKey { number: 7 }
        LetterKey { number: 8 }
        LetterKey { number: 9 }
    }
}
