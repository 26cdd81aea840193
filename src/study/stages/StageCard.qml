import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

Card {
    component Bonus: Tag {
        pin: Node.TopRight; at: Qt.point(-Theme.gap, -Theme.gap); size: Qt.size(116, 60)
        color: Theme.rewardWash; ink: Theme.rewardInk

        Picture { sprite: "Scene/coin"; pin: Node.Left; at: Qt.point(-40, 0); size: Qt.size(60, 60) }
    }

    size: Qt.size(Theme.contentWidth, 340)
    Accessible.role: Accessible.Button
    Accessible.name: title.text

    UiLanguageControl {}
    Node {
        name: "StageBackImage"
        size: Qt.size(Theme.contentWidth, 340)

        Picture {
            name: "StageImage"; sprite: "Place/seoul"; covers: true
            pin: Node.Left; at: Qt.point(Theme.gap, 0); size: Qt.size(292, 292); radius: 28

            Box {
                name: "Lock"
                stretch: Node.Fill; radius: 28
                color: Qt.alpha(Theme.ink, 0.5)

                Icon { icon: "lock"; size: Qt.size(110, 110); color: Theme.inverse }
            }
            Tag { name: "NewImage"; labelId: "Common_New"; pin: Node.TopLeft; at: Qt.point(10, -10) }
            IconButton { name: "SpecialMovieImage"; icon: "video"; pin: Node.BottomRight; at: Qt.point(-10, 10); size: Qt.size(76, 76); color: Theme.surface; iconSize: 48 }
        }
        Node {
            pin: Node.Right; stretch: Node.Fill; size: Qt.size(-348, 0)

            Label { name: "StageName"; pin: Node.TopLeft; at: Qt.point(0, -Theme.gap); size: Qt.size(360, 60); fontSize: Theme.smallText; bold: true; align: Text.AlignLeft; color: Theme.action }
            Label { id: title; name: "StageTitle"; pin: Node.Left; at: Qt.point(0, 46); size: Qt.size(604, 180); fontSize: Theme.titleText; bold: true; wraps: false; align: Text.AlignLeft }
            Label { name: "StageHotspotName"; pin: Node.Left; at: Qt.point(0, -20); size: Qt.size(604, 60); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
            Bonus { name: "StageBonus5"; text: "+5" }
            Bonus { name: "StageBonus10"; text: "+10" }
            Node {
                name: "ProgressStatus"
                pin: Node.BottomLeft; at: Qt.point(0, 30); size: Qt.size(600, 90)

                Label { id: status; pin: Node.TopLeft; size: Qt.size(520, 60); fontSize: Theme.smallText; bold: true; wraps: false; align: Text.AlignLeft }
                Icon { name: "StatusImage"; icon: "flag"; pin: Node.TopRight; at: Qt.point(0, -8); size: Qt.size(44, 44); color: Theme.reward }
                // Code fills a bar of 1200 units, which is drawn at half its size.
                Box {
                    active: status.text !== ""
                    at: Qt.point(0, -33); size: Qt.size(1200, 40); scale: 0.5; radius: 20
                    color: Theme.line

                    Box { name: "ProgressImage"; pin: Node.Left; size: Qt.size(0, 40); radius: 20; color: Theme.reward }
                }
            }
            Tag { name: "CoinBlock"; pin: Node.BottomLeft; at: Qt.point(0, 28); size: Qt.size(320, 80); fontSize: Theme.smallText; color: Theme.rewardInk }
        }
    }
}
