import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

// Everything of the main scene that lies below its popups.
View {
    name: "MainScreen"

    MainLayoutResize {}
    LevelMap {}
    PromotionBanner {}
    BottomMenu {
        LevelRoadControl {}
        PrimaryButton {
            name: "btnContinue"; labelId: "Common_Continue"; icon: "play"
            pin: Node.TopRight; at: Qt.point(-Theme.gap, Theme.touch + Theme.gap); size: Qt.size(408, Theme.touch)
            outline: Theme.surface; outlineWidth: 6
            onTapped: control.onClick_btnContinue()
        }
        IconButton {
            name: "btnShare"; icon: "share"; textId: "Common_Share"
            pin: Node.TopLeft; at: Qt.point(Theme.gap, 2 * (Theme.touch + Theme.gap))
            color: Theme.surface; ink: Theme.action; iconSize: 64
            onTapped: share.PushShareButton(element)
        }
        Button {
            name: "btnDailyVelomar"; labelId: "Main_Daily"; icon: "flame"
            pin: Node.TopRight; at: Qt.point(-Theme.gap, 2 * (Theme.touch + Theme.gap)); size: Qt.size(408, Theme.touch)
            color: Theme.rewardInk; outline: Theme.surface; outlineWidth: 6
            onTapped: control.onClick_btnEveryStudy()

            NewDot { name: "NewDailyVelomar"; pin: Node.TopRight }
        }
    }
    HeaderMenu { screen: control }
    Node { name: "SceneControl"; StudylevelViewControl { id: control } }
    Node { name: "ShareControl"; TwitterShareControl { id: share } }
}
