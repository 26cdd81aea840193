import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// Saves the phrase to my words or removes it. Code colours the disc and writes the label.
Node {
    name: "btnWordAdd"
    size: Qt.size(330, Theme.touch)
    Accessible.role: Accessible.Button
    Accessible.name: label.text

    Box {
        name: "BookmarkDisc"
        pin: Node.Right; size: Qt.size(104, 104); radius: 52
        color: Theme.surface

        Icon { name: "Icon"; icon: "bookmark_outline"; size: Qt.size(56, 56); color: Theme.inverse }
    }
    Label { id: label; name: "BookmarkLabel"; pin: Node.Right; at: Qt.point(-120, 0); size: Qt.size(210, 100); fontSize: Theme.smallText; bold: true; align: Text.AlignRight; color: Theme.softInk }
}
