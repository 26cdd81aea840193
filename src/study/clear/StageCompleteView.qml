import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Study

CelebrationPanel {
    name: "StageCompleteView"
    sound: "Sound/clear"

    Label { name: "StageTitle"; textId: "M015"; at: Qt.point(0, 680); size: Qt.size(Theme.contentWidth, 200); fontSize: 100; bold: true; color: Theme.rewardInk }
    Card {
        at: Qt.point(0, 0); size: Qt.size(660, 800)

        Picture { name: "StageImage"; sprite: "Place/seoul"; covers: true; at: Qt.point(0, 70); size: Qt.size(600, 600); radius: Theme.smallRadius }
        Label { name: "StageHotspotName"; at: Qt.point(0, -315); size: Qt.size(600, 130); fontSize: Theme.titleText; bold: true }
    }
    Picture { sprite: "Mascot/trophy"; at: Qt.point(350, -420); size: Qt.size(340, 340) }
}
