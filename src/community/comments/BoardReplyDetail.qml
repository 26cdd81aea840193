import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

// One comment under a post, or a reply to a comment, which has a tinted ground and an arrow and
// whose avatar stands lower, under the arrow. The text's height comes from code.
Box {
    id: row

    // Code shows the arrow on replies alone.
    readonly property bool isReply: marker.scale !== 0

    name: "BoardReplyDetail"
    size: Qt.size(888, column.height)
    radius: Theme.smallRadius

    UiLanguageControl {}

    Box { name: "ReplyReplyBackImage"; stretch: Node.Fill; radius: Theme.smallRadius; color: Theme.actionWash }
    Icon { id: marker; name: "ReplyImage"; icon: "reply"; pin: Node.TopLeft; at: Qt.point(18, -22); size: Qt.size(44, 44); color: Theme.action }
    Stack {
        id: column
        pin: Node.Top; stretch: Node.Across

        EntryAuthor { dateName: "board_reply_date"; avatarSize: 96; avatarDrop: row.isReply ? 60 : 0 }
        Label {
            name: "board_reply_detail"
            pin: Node.Top; size: Qt.size(800, 160)
            align: Text.AlignLeft; verticalAlign: Text.AlignTop
        }
        Node {
            pin: Node.Top; size: Qt.size(888, 130)

            Icon { icon: "heart"; pin: Node.Left; at: Qt.point(44, 0); size: Qt.size(40, 40); color: Theme.wrong }
            Label { name: "good_count"; pin: Node.Left; at: Qt.point(96, 0); size: Qt.size(300, 52); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
            IconButton {
                name: "btnGood"; icon: "heart_outline"; textId: "Board_Like"
                pin: Node.Right; at: Qt.point(-168, 0)
                color: Theme.wrongWash; ink: Theme.wrong; iconSize: 60
            }
            IconButton {
                name: "btnReplyWrite"; icon: "reply"; textId: "Board_Reply"
                pin: Node.Right; at: Qt.point(-20, 0)
                color: Theme.surface; iconSize: 60
            }
            IconButton {
                name: "btnEdit"; icon: "edit"; textId: "Common_Edit"
                pin: Node.Right; at: Qt.point(-20, 0)
                color: Theme.surface; iconSize: 60
            }
        }
        Node { size: Qt.size(10, 20) }
    }
}
