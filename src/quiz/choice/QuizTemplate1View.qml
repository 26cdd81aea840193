import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

QuizFrame {
    // Both rows are hinged on the gap between them, so that boxes which code lowers stay together.
    component Choice: PictureBox {
        pivot: Qt.point(0.5, number <= 2 ? 0 : 0.4)
        at: Qt.point(column, number <= 2 ? -100 : -484); size: Qt.size(480, 600)
        pictureAt: Qt.point(0, 100); pictureSize: Qt.size(340, 340)
        textAt: Qt.point(0, -185); textSize: Qt.size(432, 190)
    }

    QuizTemplate1Play { id: control }
    Choice { number: 1; quiz: control }
    Choice { number: 2; quiz: control }
    Choice { number: 3; quiz: control }
    Choice { number: 4; quiz: control }
}
