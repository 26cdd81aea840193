import QtQuick
import Velomar.Platform
import Velomar.Core

// Stands where a list has no rows.
Node {
    property alias picture: picture.sprite
    property alias messageId: message.textId

    size: Qt.size(Theme.contentWidth, 520)

    UiLanguageControl {}
    Picture { id: picture; sprite: "Mascot/think"; pin: Node.Top; at: Qt.point(0, -20); size: Qt.size(320, 320) }
    Caption { id: message; pin: Node.Bottom; at: Qt.point(0, 20); size: Qt.size(880, 150); color: Theme.softInk }
}
