import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Study

Panel {
    name: "StageDetailView"

    StagedetailviewLayoutResize {}
    StageDetailViewControl { id: control }
    StepSlideEffect {}
    PlaceHeader {
        name: "StageTopInfo"; pictureName: "StageDetailImage"
        onBack: button => control.onClick_btnBack(button)

        Label { name: "StageNo"; pin: Node.Left; at: Qt.point(Theme.margin, 40); size: Qt.size(560, 60); fontSize: Theme.smallText; bold: true; align: Text.AlignLeft; color: Theme.action }
        Label { name: "StageHotpotName"; pin: Node.Left; at: Qt.point(Theme.margin, -26); size: Qt.size(580, 80); fontSize: Theme.titleText; bold: true; wraps: false; align: Text.AlignLeft }
        Box {
            name: "PresentBlock"
            pin: Node.Right; at: Qt.point(-160, 0); size: Qt.size(180, 84); radius: 42
            color: Theme.rewardWash

            Picture { sprite: "Scene/coin"; pin: Node.Left; at: Qt.point(10, 0); size: Qt.size(66, 66) }
            Label { at: Qt.point(30, 0); size: Qt.size(88, 70); bold: true; wraps: false; color: Theme.rewardInk }
        }
        IconButton {
            name: "btnPlaceMore"; icon: "globe"; textId: "Steps_AboutPlace"
            pin: Node.Right; at: Qt.point(-18, 0)
            onTapped: control.onClick_btnMore(element)
        }
    }
    Node { name: "ScrollViewList"; at: Qt.point(0, -230) }
    PageDots { at: Qt.point(0, -865) }
}
