import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

PopupFrame {
    component Figure: Box {
        property alias labelId: label.textId

        size: Qt.size(400, 240); radius: Theme.radius
        color: Theme.rewardWash

        Label { at: Qt.point(0, 40); size: Qt.size(360, 130); fontSize: Theme.displayText; bold: true; wraps: false; color: Theme.rewardInk }
        Label { id: label; at: Qt.point(0, -66); size: Qt.size(370, 70); fontSize: Theme.smallText; wraps: false }
    }

    name: "WindowMyStageStatus"
    cardSize: Qt.size(920, 1300)

    StudyCheerupControl { id: control }
    MyProfileSetup {}
    AudioSource { sound: "Sound/cheer" }
    Picture { sprite: "Scene/confetti"; at: Qt.point(0, 405); size: Qt.size(880, 450); covers: true }
    Picture { sprite: "Mascot/cheer"; at: Qt.point(-110, 390); size: Qt.size(440, 440) }
    Avatar { name: "ProfileImageIcon"; at: Qt.point(220, 320); size: Qt.size(220, 220) }
    Label { name: "NickName"; at: Qt.point(0, 110); size: Qt.size(800, 90); fontSize: Theme.titleText; bold: true; color: Theme.action }
    Caption { name: "Message"; at: Qt.point(0, -10); size: Qt.size(800, 140) }
    Figure { name: "CardAmount"; labelId: "Cheerup_Stages"; at: Qt.point(-212, -240) }
    Figure { name: "LevelStatus"; labelId: "Cheerup_Course"; at: Qt.point(212, -240) }
    PrimaryButton { name: "btnClose"; labelId: "Common_Continue"; at: Qt.point(0, -510); size: Qt.size(824, 148); onTapped: control.CherrupClose() }
}
