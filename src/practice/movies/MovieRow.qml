import QtQuick
import Velomar.Platform
import Velomar.Core

// A lesson video of the list: its picture, its title and the start of its description.
Card {
    size: Qt.size(Theme.contentWidth, Math.max(264, column.height + 48))
    Accessible.role: Accessible.Button
    Accessible.name: title.text

    UiLanguageControl {}
    Box {
        pin: Node.Left; at: Qt.point(Theme.gap, 0); size: Qt.size(352, 216); radius: 28
        color: Theme.actionWash

        Picture { name: "MovieImage"; sprite: "Mascot/study"; at: Qt.point(-30, 0); size: Qt.size(190, 190) }
        Box {
            pin: Node.BottomRight; at: Qt.point(-12, 12); size: Qt.size(84, 84); radius: 42
            color: Theme.action

            Icon { icon: "play"; at: Qt.point(3, 0); size: Qt.size(44, 44); color: Theme.inverse }
        }
        Tag { name: "NewImage"; labelId: "Common_New"; pin: Node.TopLeft; at: Qt.point(10, -10) }
    }
    Stack {
        id: column
        pin: Node.Left; at: Qt.point(404, 0); size: Qt.size(556, 0); spacing: 8

        Label { id: title; name: "slide_title"; pin: Node.Left; size: Qt.size(556, 0); grows: true; fontSize: 48; bold: true; align: Text.AlignLeft }
        Label { name: "slide_desc"; pin: Node.Left; size: Qt.size(556, 0); grows: true; fontSize: Theme.smallText; align: Text.AlignLeft; color: Theme.softInk }
    }
}
