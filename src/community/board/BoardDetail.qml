import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

// One post: who wrote it and when, the text, its likes and comments, and the comments themselves
// once opened. The text's height comes from code; everything else is 350 units tall.
Card {
    name: "BoardDetail"
    size: Qt.size(Theme.contentWidth, column.height)

    UiLanguageControl {}

    Stack {
        id: column
        pin: Node.Top; stretch: Node.Across

        EntryAuthor { dateName: "board_date" }
        Label {
            name: "board_detail"
            pin: Node.Top; size: Qt.size(888, 160)
            align: Text.AlignLeft; verticalAlign: Text.AlignTop
        }
        Node { size: Qt.size(10, 20) }
        Box { name: "Line"; pin: Node.Top; size: Qt.size(888, 3); color: Theme.line }
        Node {
            pin: Node.Top; size: Qt.size(Theme.contentWidth, 136)

            Icon { icon: "heart"; pin: Node.TopLeft; at: Qt.point(48, -20); size: Qt.size(40, 40); color: Theme.wrong }
            Label { name: "good_count"; pin: Node.TopLeft; at: Qt.point(100, -14); size: Qt.size(300, 52); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
            Icon { icon: "comment"; pin: Node.BottomLeft; at: Qt.point(48, 20); size: Qt.size(40, 40); color: Theme.action }
            Label { name: "reply_count"; pin: Node.BottomLeft; at: Qt.point(100, 14); size: Qt.size(300, 52); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
            IconButton {
                name: "btnGood"; icon: "heart_outline"; textId: "Board_Like"
                pin: Node.Right; at: Qt.point(-448, 0)
                color: Theme.wrongWash; ink: Theme.wrong; iconSize: 60
            }
            IconButton {
                name: "btnEdit"; icon: "edit"; textId: "Common_Edit"
                pin: Node.Right; at: Qt.point(-448, 0)
                color: Theme.actionWash; iconSize: 60
            }
            QuietButton { name: "btnDetail"; labelId: "Board_OpenComments"; icon: "comment"; pin: Node.Right; at: Qt.point(-36, 0); size: Qt.size(396, 112) }
            QuietButton { name: "btnHidden"; labelId: "Board_CloseComments"; icon: "chevron_up"; pin: Node.Right; at: Qt.point(-36, 0); size: Qt.size(396, 112) }
        }
        Node { size: Qt.size(10, 21) }
        LazyNode {
            name: "CommentGroup"
            pin: Node.Top; size: Qt.size(936, childrenRect.height)
            // Hidden until the learner opens the comments, and made only then.
            scale: 0

            BoardReplyMgmt { id: manager }
            BoardComments { manager: manager }
        }
    }
}
