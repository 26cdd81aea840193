import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

// A screen-high list of articles under a header. Code puts the rows into "ArticleRows", above
// "btnMore".
Panel {
    id: list

    property alias titleId: header.titleId
    signal back(Element button)
    signal more

    ArticleLayoutResize {}
    HeaderBar { id: header; onBack: button => list.back(button) }
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, -Theme.headerHeight)
        // Reaches the bottom of a tall screen once the screen has lifted it and made it taller.
        size: Qt.size(Display.size.width, 1920 - Theme.headerHeight + (Display.size.height - 1920) / 6)

        Stack {
            name: "ArticleRows"
            pin: Node.Top; stretch: Node.Across; padding: Theme.margin; spacing: Theme.gap

            QuietButton { name: "btnMore"; labelId: "081"; icon: "chevron_down"; size: Qt.size(600, Theme.touch); scale: 0; onTapped: list.more() }
        }
    }
}
