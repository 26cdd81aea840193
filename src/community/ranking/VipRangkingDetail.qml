import QtQuick
import Velomar.Platform
import Velomar.Core

// One of those who have cleared the whole course: no place, only the honour.
Card {
    name: "VipRangkingDetail"
    size: Qt.size(Theme.contentWidth, 172)
    outline: Theme.reward; outlineWidth: Theme.stroke

    Picture { sprite: "Character/crown"; pin: Node.Left; at: Qt.point(28, 0); size: Qt.size(88, 88) }
    Avatar { name: "ProfileImage"; pin: Node.Left; at: Qt.point(140, 0); size: Qt.size(120, 120); Accessible.role: Accessible.Button; accessibleName: nickname.text }
    Label { id: nickname; name: "user_name"; pin: Node.TopLeft; at: Qt.point(290, -28); size: Qt.size(440, 60); bold: true; wraps: false; align: Text.AlignLeft }
    Tag { name: "BadgeImage"; pin: Node.BottomLeft; at: Qt.point(290, 30); size: Qt.size(220, 52); color: Theme.rewardWash; ink: Theme.rewardInk }
    Label { name: "rangking_data"; pin: Node.Right; at: Qt.point(-32, 0); size: Qt.size(200, 80); bold: true; wraps: false; align: Text.AlignRight; color: Theme.rewardInk }
}
