import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

// Words to put in order, the sentence that they build and, in a review, the expected one.
QuizFrame {
    titleHeight: 200

    QuizTemplate6Play { id: quiz }
    VoiceButton { name: "btnListen"; at: Qt.point(0, 485); size: Qt.size(210, 210) }
    Card {
        name: "UserAnswerText"
        at: Qt.point(0, 290); size: Qt.size(Theme.contentWidth, 150)
        outline: Theme.action; outlineWidth: Theme.stroke

        Label {
            pin: Node.Left; at: Qt.point(36, 0); size: Qt.size(780, 130)
            fontSize: 56; bold: true
            align: Text.AlignLeft
        }
        IconButton {
            name: "btnClear"; icon: "refresh"; textId: "Quiz_Reset"
            pin: Node.Right; at: Qt.point(-10, 0)
            color: Theme.actionWash
            onTapped: bubbles.OnClick_Reset(element)
        }
    }
    QuietButton {
        name: "AnswerText"
        at: Qt.point(0, 130); size: Qt.size(Theme.contentWidth, 110)
        onTapped: quiz.onClick_btnView(element)
    }
    Node {
        name: "UserTouchBlock"
        at: Qt.point(0, -330); size: Qt.size(935, 0)

        QuizTemplate6CharacterControl { id: bubbles }
        WordBubble { number: 1 }
        WordBubble { number: 2 }
        WordBubble { number: 3 }
        WordBubble { number: 4 }
        WordBubble { number: 5 }
        WordBubble { number: 6 }
        WordBubble { number: 7 }
        WordBubble { number: 8 }
        WordBubble { number: 9 }
        WordBubble { number: 10 }
    }
    Label {
        name: "YourFailAnswerText"
        at: Qt.point(0, -660); size: Qt.size(Theme.contentWidth, 60)
        fontSize: Theme.smallText
        color: Theme.softInk
    }
}
