import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

Card {
    name: "FaqRow"
    size: Qt.size(Theme.contentWidth, 180)
    Accessible.role: Accessible.Button
    Accessible.name: title.text

    Box {
        pin: Node.Left; at: Qt.point(32, 0); size: Qt.size(84, 84); radius: 42
        color: Theme.actionWash

        Label { text: "Q"; size: Qt.size(60, 60); bold: true; wraps: false; color: Theme.action }
    }
    Label { id: title; name: "FaqTitle"; pin: Node.Left; at: Qt.point(148, 0); size: Qt.size(700, 150); fontSize: Theme.bodyText; bold: true; align: Text.AlignLeft }
    IconButton { name: "btnDetail"; icon: "chevron_right"; textId: "Common_More"; pin: Node.Right; at: Qt.point(-8, 0); ink: Theme.iconInk }
}
