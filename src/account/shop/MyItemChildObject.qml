import QtQuick
import Velomar.Platform
import Velomar.Core

// An owned item: its name, when it came, and the coins it took.
Box {
    size: Qt.size(900, 150); radius: Theme.smallRadius
    color: Theme.ground

    Label { name: "item_name"; pin: Node.TopLeft; at: Qt.point(32, -14); size: Qt.size(560, 70); bold: true; wraps: false; align: Text.AlignLeft }
    Label { name: "create_date"; pin: Node.BottomLeft; at: Qt.point(32, 14); size: Qt.size(560, 56); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
    Label { name: "coin_quantity"; pin: Node.Right; at: Qt.point(-32, 0); size: Qt.size(260, 70); bold: true; wraps: false; align: Text.AlignRight; color: Theme.rewardInk }
}
