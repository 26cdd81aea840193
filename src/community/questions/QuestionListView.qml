import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

// The questions, newest first, under the board's header.
Panel {
    id: view
    required property QuestionMgmt board

    name: "QuestionListView"
    at: Qt.point(0, 0)

    QuestionlistLayoutResize {}
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, -Theme.headerHeight)
        size: Qt.size(1080, 1920 - Theme.headerHeight - Theme.tabBarHeight - Theme.bannerHeight)

        Stack {
            name: "QuestionParent"
            pin: Node.Top; stretch: Node.Across; padding: 40; spacing: 32

            MoreButton { onTapped: view.board.OnClick_More() }
        }
    }
    HeaderBar {
        titleName: "QuestionViewTitle"; titleId: "Questions_Title"
        onBack: button => board.OnClick_Back(button)
    }
    IconButton {
        name: "HeaderMenu"; icon: "board"; textId: "Main_Board"
        pin: Node.TopRight; at: Qt.point(-Theme.gap, -18)
        iconSize: 72
        onTapped: view.board.OnClick_FreeBoard(element)
    }
}
