import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Community

// The posts, newest first, under the board's header.
Panel {
    id: view
    required property BoardMgmt board

    name: "BoardListView"
    at: Qt.point(0, 0)

    BoardlistLayoutResize {}
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, -Theme.headerHeight)
        size: Qt.size(1080, 1920 - Theme.headerHeight - Theme.tabBarHeight - Theme.bannerHeight)

        Stack {
            name: "BoardParent"
            pin: Node.Top; stretch: Node.Across; padding: 40; spacing: 32

            MoreButton { onTapped: view.board.OnClick_More() }
        }
    }
    HeaderBar {
        titleName: "BoardViewTitle"; titleId: "Board_Title"
        onBack: button => board.OnClick_Back(button)
    }
    IconButton {
        name: "HeaderMenu"; icon: "question"; textId: "Board_ToQuestions"
        pin: Node.TopRight; at: Qt.point(-Theme.gap, -18)
        iconSize: 72
        onTapped: view.board.OnClick_Question(element)
    }
}
