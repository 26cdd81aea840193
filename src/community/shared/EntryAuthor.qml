import QtQuick
import Velomar.Platform
import Velomar.Core

// The top of an entry: the writer's avatar with the medal, nickname, badge and the time.
Node {
    id: author
    property string dateName
    property real avatarSize: 116
    // How much lower than the name the avatar stands; the strip grows by as much.
    property real avatarDrop: 0

    size: Qt.size(parent ? parent.width : Theme.contentWidth, avatarSize + 54 + avatarDrop)

    Avatar {
        name: "ProfileImage"
        pin: Node.Left; at: Qt.point(36, -author.avatarDrop / 2); size: Qt.size(author.avatarSize, author.avatarSize)
        accessibleName: nickname.text
        Accessible.role: Accessible.Button
    }
    Label {
        id: nickname
        name: "user_name"
        pin: Node.TopLeft; at: Qt.point(author.avatarSize + 64, -28); size: Qt.size(author.width - author.avatarSize - 300, 60)
        bold: true; wraps: false; align: Text.AlignLeft
    }
    Tag {
        name: "BadgeImage"
        pin: Node.TopRight; at: Qt.point(-28, -32); size: Qt.size(200, 52)
        color: Theme.rewardWash; ink: Theme.rewardInk
    }
    Label {
        name: author.dateName
        pin: Node.TopLeft; at: Qt.point(author.avatarSize + 64, -92); size: Qt.size(480, 52)
        fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk
    }
}
