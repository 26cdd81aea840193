import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

Card {
    name: "NewsRow"
    size: Qt.size(Theme.contentWidth, 220)
    Accessible.role: Accessible.Button
    Accessible.name: title.text

    UiLanguageControl {}
    Picture { sprite: "Icon/bell"; pin: Node.TopLeft; at: Qt.point(40, -44); size: Qt.size(52, 52); color: Theme.action }
    Label { id: title; name: "NewsTitle"; pin: Node.TopLeft; at: Qt.point(116, -24); size: Qt.size(720, 120); fontSize: Theme.bodyText; bold: true; align: Text.AlignLeft }
    Label { name: "NewsDate"; pin: Node.BottomLeft; at: Qt.point(116, 24); size: Qt.size(400, 60); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
    Tag { name: "NewIcon"; labelId: "Common_New"; pin: Node.BottomLeft; at: Qt.point(530, 26) }
    IconButton { name: "btnDetail"; icon: "chevron_right"; textId: "Common_More"; pin: Node.Right; at: Qt.point(-8, 0); ink: Theme.iconInk }
}
