import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

Panel {
    name: "WindowInterCheerup"

    StudyCheerupControl2 {}
    AudioSource { sound: "Sound/cheer" }
    Picture { sprite: "Scene/rays"; at: Qt.point(0, 220); size: Qt.size(1060, 1060) }
    Node { at: Qt.point(0, -130); size: Qt.size(900, 100); Body {} }
    Picture {
        sprite: "Mascot/cheer"; at: Qt.point(0, 220); size: Qt.size(600, 600)

        Body { kinematic: false; upright: true }
        CharacterJump {}
    }
    Caption { name: "Korean"; at: Qt.point(0, -330); size: Qt.size(Theme.contentWidth, 200); fontSize: 130; bold: true; color: Theme.action }
    Caption { name: "Message"; at: Qt.point(0, -530); size: Qt.size(920, 180); fontSize: Theme.titleText; bold: true }
}
