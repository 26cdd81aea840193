import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

Panel {
    name: "LevelTopView"
    at: Qt.point(0, 0)

    LeveltopviewLayoutResize {}
    StageLoadControl { id: control }
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, -520); size: Qt.size(1080, 1400 - Theme.bannerHeight + (Display.size.height - 1920) / 6)

        Stack { name: "StageCards"; pin: Node.Top; stretch: Node.Across; padding: 56; spacing: 32 }
    }
    PlaceHeader {
        name: "LevelTopInfo"; pictureName: "LevelImage"
        onBack: button => control.onClick_btnBack(button)

        Label { name: "LevelName"; pin: Node.Left; at: Qt.point(Theme.margin, 0); size: Qt.size(600, 140); fontSize: 64; bold: true; align: Text.AlignLeft }
        Box {
            pin: Node.Right; at: Qt.point(-36, 0); size: Qt.size(280, 96); radius: 48
            color: Theme.rewardWash

            Icon { icon: "flag"; at: Qt.point(-88, 0); size: Qt.size(48, 48); color: Theme.reward }
            Label { name: "CompleteStageCount"; at: Qt.point(-22, 0); size: Qt.size(64, 80); bold: true; wraps: false; color: Theme.rewardInk }
            Label { text: "/"; at: Qt.point(28, 0); size: Qt.size(30, 80); color: Theme.softInk }
            Label { name: "StageCount"; at: Qt.point(78, 0); size: Qt.size(64, 80); wraps: false; color: Theme.softInk }
        }
    }
    NewLearnerGuide {
        readonly property real lift: (Display.size.height - 1920) / 3

        target: Qt.point(300, -820 + lift); hintAt: Qt.point(0, -1160 + lift); hintId: "Guide_TapStage"
    }
}
