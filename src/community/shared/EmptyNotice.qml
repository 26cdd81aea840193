import QtQuick
import Velomar.Platform
import Velomar.Core

// Stands where a list has no rows. The picture takes what the message leaves of the height, so that
// a short notice keeps the two apart.
Node {
    id: notice

    property alias picture: picture.sprite
    property alias messageId: message.textId

    readonly property real pictureSide: Math.max(0, Math.min(320, height - 200))

    size: Qt.size(Theme.contentWidth, 520)

    UiLanguageControl {}
    Picture { id: picture; sprite: "Mascot/think"; pin: Node.Top; at: Qt.point(0, -20); size: Qt.size(notice.pictureSide, notice.pictureSide) }
    Caption { id: message; pin: Node.Bottom; at: Qt.point(0, 20); size: Qt.size(880, 150); color: Theme.softInk }
}
