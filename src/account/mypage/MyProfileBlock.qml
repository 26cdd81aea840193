import QtQuick
import Velomar.Platform
import Velomar.Core

// The learner's own avatar, nickname, badge, coins and three figures of progress.
Card {
    id: block

    signal menu(Element button)

    component Figure: Box {
        property alias icon: icon.icon
        property alias labelId: label.textId

        size: Qt.size(284, 200); radius: Theme.smallRadius
        color: Theme.rewardWash

        Icon { id: icon; pin: Node.TopLeft; at: Qt.point(24, -24); size: Qt.size(48, 48); color: Theme.reward }
        // Right of the icon, so that a long figure shrinks before it reaches it.
        Label { at: Qt.point(34, 20); size: Qt.size(184, 90); fontSize: 64; bold: true; wraps: false; color: Theme.rewardInk }
        Label { id: label; at: Qt.point(0, -58); size: Qt.size(260, 56); fontSize: Theme.smallText; wraps: false }
    }

    name: "MyProfileBlock"
    size: Qt.size(Theme.contentWidth, 640)

    MyProfileSetup {}
    Avatar { name: "ProfileImageIcon"; pin: Node.TopLeft; at: Qt.point(40, -40); size: Qt.size(240, 240) }
    Label { name: "NickName"; pin: Node.TopLeft; at: Qt.point(320, -48); size: Qt.size(500, 90); fontSize: Theme.titleText; bold: true; wraps: false; align: Text.AlignLeft; color: Theme.action }
    Tag { name: "BadgeImage"; pin: Node.TopLeft; at: Qt.point(320, -150); size: Qt.size(300, 64); fontSize: Theme.smallText; color: Theme.reward }
    Box {
        name: "CoinAmount"
        pin: Node.TopLeft; at: Qt.point(320, -224); size: Qt.size(320, 84); radius: 42
        color: Theme.rewardWash

        Picture { sprite: "Scene/coin"; pin: Node.Left; at: Qt.point(8, 0); size: Qt.size(68, 68) }
        Label { pin: Node.Left; at: Qt.point(88, 0); size: Qt.size(216, 72); bold: true; wraps: false; align: Text.AlignLeft; color: Theme.rewardInk }
    }
    IconButton {
        name: "btnProfileMenu"; icon: "edit"; textId: "Profile_Edit"
        pin: Node.TopRight; at: Qt.point(-Theme.gap, -Theme.gap)
        color: Theme.actionWash; ink: Theme.action
        onTapped: block.menu(element)
    }
    Figure { name: "ContinueCount"; icon: "flame"; labelId: "MyPage_Streak"; pin: Node.BottomLeft; at: Qt.point(40, 40) }
    Figure { name: "LevelStatus"; icon: "flag"; labelId: "Profile_Course"; pin: Node.Bottom; at: Qt.point(0, 40) }
    Figure { name: "CardAmount"; icon: "star"; labelId: "Profile_Cards"; pin: Node.BottomRight; at: Qt.point(-40, 40) }
}
