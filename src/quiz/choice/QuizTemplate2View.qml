import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

QuizFrame {
    component Choice: PictureBox {
        at: Qt.point(column, number <= 2 ? 90 : -440); size: Qt.size(480, 506)
        pictureAt: Qt.point(0, 70); pictureSize: Qt.size(320, 320)
        textAt: Qt.point(0, -166); textSize: Qt.size(432, 140)
    }

    titleHeight: 200

    QuizTemplate2Play { id: control }
    VoiceButton { name: "btnListen"; at: Qt.point(0, 485); size: Qt.size(210, 210) }
    Choice { number: 1; quiz: control }
    Choice { number: 2; quiz: control }
    Choice { number: 3; quiz: control }
    Choice { number: 4; quiz: control }
}
