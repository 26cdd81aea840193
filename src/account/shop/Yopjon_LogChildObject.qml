import QtQuick
import Velomar.Platform
import Velomar.Core

// A change of coins: what it was for, when, and how many.
Box {
    size: Qt.size(900, 170); radius: Theme.smallRadius
    color: Theme.ground

    Label { name: "remark"; pin: Node.TopLeft; at: Qt.point(32, -12); size: Qt.size(600, 96); fontSize: Theme.smallText; bold: true; align: Text.AlignLeft }
    Label { name: "create_date"; pin: Node.BottomLeft; at: Qt.point(32, 10); size: Qt.size(560, 52); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
    Label { name: "change_amount"; pin: Node.Right; at: Qt.point(-32, 0); size: Qt.size(230, 70); bold: true; wraps: false; align: Text.AlignRight; color: Theme.rewardInk }
}
