import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

// The learner's own place in the chosen ranking, below the list.
Card {
    name: "MyRangkingItem"
    pin: Node.Bottom; at: Qt.point(0, 150); size: Qt.size(Theme.contentWidth, 172)
    color: Theme.actionWash
    outline: Theme.action; outlineWidth: Theme.stroke

    MyRangkingView {}
    UiLanguageControl {}
    Label { name: "rangking"; pin: Node.Left; at: Qt.point(20, 0); size: Qt.size(110, 80); fontSize: Theme.titleText; bold: true; wraps: false; color: Theme.action }
    Picture { name: "MedalImage"; pin: Node.Left; at: Qt.point(136, 0); size: Qt.size(64, 64) }
    Avatar { name: "ProfileImage"; pin: Node.Left; at: Qt.point(212, 0); size: Qt.size(120, 120); Accessible.role: Accessible.Button; accessibleName: nickname.text }
    Label { id: nickname; name: "user_name"; pin: Node.TopLeft; at: Qt.point(356, -28); size: Qt.size(380, 60); bold: true; wraps: false; align: Text.AlignLeft }
    Tag { name: "BadgeImage"; pin: Node.BottomLeft; at: Qt.point(356, 30); size: Qt.size(220, 52); color: Theme.rewardWash; ink: Theme.rewardInk }
    Caption { textId: "Ranking_You"; pin: Node.TopRight; at: Qt.point(-32, -18); size: Qt.size(230, 44); fontSize: Theme.tagText; bold: true; align: Text.AlignRight; color: Theme.action }
    Label { name: "rangking_data"; pin: Node.BottomRight; at: Qt.point(-32, 24); size: Qt.size(230, 72); bold: true; wraps: false; align: Text.AlignRight; color: Theme.action }
}
