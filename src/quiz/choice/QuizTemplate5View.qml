import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

TextChoices {
    control: quiz
    titleHeight: 200

    QuizTemplate5Play { id: quiz }
    VoiceButton { name: "btnListen"; at: Qt.point(0, 485); size: Qt.size(210, 210) }
}
