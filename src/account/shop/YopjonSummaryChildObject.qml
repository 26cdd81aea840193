import QtQuick
import Velomar.Platform
import Velomar.Core

// The balance above the coin log.
Box {
    size: Qt.size(900, 140); radius: Theme.smallRadius
    color: Theme.rewardWash

    Picture { sprite: "Scene/coin"; pin: Node.Left; at: Qt.point(28, 0); size: Qt.size(88, 88) }
    Label { name: "cash_item_name"; pin: Node.Left; at: Qt.point(140, 0); size: Qt.size(720, 90); fontSize: Theme.titleText; bold: true; wraps: false; align: Text.AlignLeft; color: Theme.rewardInk }
}
