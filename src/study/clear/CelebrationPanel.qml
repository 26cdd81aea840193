import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Study

// What the stage clear view and the coin bonus view share.
Panel {
    property alias sound: source.sound

    ground: Theme.rewardWash

    StageCompleteControl { id: control }
    SlideLayoutResize {}
    AudioSource { id: source }
    Picture { property bool backdrop: true; sprite: "Scene/rays"; at: Qt.point(0, 60); size: Qt.size(1200, 1200) }
    Picture { property bool backdrop: true; sprite: "Scene/confetti"; at: Qt.point(0, 100); size: Qt.size(1080, 900) }
    Picture { sprite: "Scene/star"; at: Qt.point(-410, 380); size: Qt.size(110, 110); StarMoveEffect {} }
    Picture { sprite: "Scene/star"; at: Qt.point(420, 300); size: Qt.size(80, 80); StarMoveEffect {} }
    PrimaryButton {
        name: "btnNextStage"; labelId: "Clear_NextStage"
        at: Qt.point(0, -780); size: Qt.size(800, 156); scale: 0
        onTapped: control.OnClick_NewStage()
    }
}
