import QtQuick
import Velomar.Platform
import Velomar.Core

// One ranked learner: the place with its medal, the avatar, the nickname and badge, and the figure.
Card {
    name: "RangkingDetail"
    size: Qt.size(Theme.contentWidth, 172)

    Label { name: "rangking"; pin: Node.Left; at: Qt.point(20, 0); size: Qt.size(110, 80); fontSize: Theme.titleText; bold: true; wraps: false; color: Theme.softInk }
    Picture { name: "MedalImage"; sprite: "Character/Pride"; pin: Node.Left; at: Qt.point(136, 0); size: Qt.size(64, 64) }
    Avatar { name: "ProfileImage"; pin: Node.Left; at: Qt.point(212, 0); size: Qt.size(120, 120); Accessible.role: Accessible.Button; accessibleName: nickname.text }
    Label { id: nickname; name: "user_name"; pin: Node.TopLeft; at: Qt.point(356, -28); size: Qt.size(380, 60); bold: true; wraps: false; align: Text.AlignLeft }
    Tag { name: "BadgeImage"; pin: Node.BottomLeft; at: Qt.point(356, 30); size: Qt.size(220, 52); color: Theme.rewardWash; ink: Theme.rewardInk }
    Label { name: "rangking_data"; pin: Node.Right; at: Qt.point(-32, 0); size: Qt.size(230, 80); fontSize: Theme.bodyText; bold: true; wraps: false; align: Text.AlignRight; color: Theme.rewardInk }
}
