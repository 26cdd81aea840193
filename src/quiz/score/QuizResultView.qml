import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Quiz

Panel {
    // The outline stays in the row when the star itself has fallen.
    component Socket: Picture { sprite: "Scene/star_empty"; size: Qt.size(170, 170) }
    component Star: Picture {
        sprite: "Scene/star"; size: Qt.size(170, 170)
        opacity: at.y < -200 ? 0.4 : 1

        Body { round: true; bounciness: 0.35 }
    }

    name: "QuizResultView"

    QuizResultViewControl { id: control }
    Picture { name: "ScoreRays"; sprite: "Scene/rays"; at: Qt.point(0, 650); size: Qt.size(620, 620) }
    Picture { name: "ScoreMascot"; sprite: "Mascot/trophy"; at: Qt.point(0, 620); size: Qt.size(460, 460) }
    Label {
        name: "Score"
        at: Qt.point(0, 220); size: Qt.size(Theme.contentWidth, 260)
        fontSize: 170; bold: true; wraps: false; color: Theme.action
    }
    Label { name: "ResultText"; at: Qt.point(0, -260); size: Qt.size(920, 260); fontSize: Theme.titleText; bold: true }
    Socket { at: Qt.point(-380, 0) }
    Socket { at: Qt.point(-190, 0) }
    Socket { at: Qt.point(0, 0) }
    Socket { at: Qt.point(190, 0) }
    Socket { at: Qt.point(380, 0) }
    Box {
        name: "Floor"
        at: Qt.point(0, -640 - Theme.bleed / 2); size: Qt.size(Display.size.width, Theme.bleed)
        color: Theme.actionWash

        Body { onCollided: other => control.starLanded(other) }
    }
    Star { name: "Star1" }
    Star { name: "Star2" }
    Star { name: "Star3" }
    Star { name: "Star4" }
    Star { name: "Star5" }
    PrimaryButton {
        name: "btnClose"; labelId: "Common_Continue"
        at: Qt.point(0, -800); size: Qt.size(800, 156)
        onTapped: control.QuizResultPopup_Close()
    }
}
