import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

// A quiz's number, question, marks and buttons. Its answers lie between y 520 and y -730.
PageFrame {
    id: frame

    property real titleHeight: 280

    Tag {
        name: "QuizNo"
        at: Qt.point(0, 876); size: Qt.size(220, 68)
        fontSize: Theme.smallText
        color: Theme.actionWash; ink: Theme.action
    }
    Picture { name: "CompleteImage"; sprite: "Character/voice_success"; pin: Node.TopRight; at: Qt.point(-Theme.margin, -40); size: Qt.size(88, 88) }
    Picture { name: "RetryImage"; sprite: "quiz/fail_icon2"; pin: Node.TopRight; at: Qt.point(-Theme.margin, -40); size: Qt.size(88, 88) }
    Label {
        name: "QuizTitle"
        pivot: Qt.point(0.5, 1); at: Qt.point(0, 810); size: Qt.size(Theme.contentWidth, frame.titleHeight)
        fontSize: 72; bold: true
    }
    Box { name: "BottomBackImage"; at: Qt.point(0, -766); size: Qt.size(dots.width + 16, 40); radius: 20; opacity: 0.5 }
    PageDots { id: dots; at: Qt.point(0, -766) }
    PrimaryButton { name: "btnConfirm"; labelId: "073"; at: Qt.point(0, -874); size: Qt.size(720, Theme.touch) }
    PrimaryButton { name: "btnNext"; labelId: "075"; at: Qt.point(0, -874); size: Qt.size(720, Theme.touch) }
}
