import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

// The comments under a post, with their "more" button and the button to write one.
Node {
    id: group
    required property BoardReplyMgmt manager

    pin: Node.Top; size: Qt.size(936, comments.height + 24)

    Box { pin: Node.Top; size: Qt.size(936, comments.height); radius: Theme.smallRadius; color: Theme.ground }
    Stack {
        id: comments
        pin: Node.Top; stretch: Node.Across; padding: 24; spacing: 20

        Stack {
            name: "BoardReplyParent"
            pin: Node.Top; size: Qt.size(888, 0); spacing: 20

            EmptyNotice {
                name: "NodataFound"; picture: "Mascot/hello"; messageId: "Board_NoComments"
                size: Qt.size(888, 360)
            }
            MoreButton { onTapped: group.manager.OnClick_More() }
        }
        PrimaryButton { name: "btnBoardReplyWrite"; labelId: "Board_WriteComment"; icon: "edit"; pin: Node.Top; size: Qt.size(560, Theme.touch) }
    }
}
