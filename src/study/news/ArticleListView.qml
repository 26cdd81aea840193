import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

// A screen-high list of articles under a header. Code puts the rows into "ArticleRows", above
// "btnMore".
Panel {
    id: list

    readonly property real lift: (Display.size.height - 1920) / 2
    property alias titleId: header.titleId
    signal back(Element button)
    signal more

    Node {
        stretch: Node.Fill; at: Qt.point(0, list.lift)

        HeaderBar { id: header; onBack: button => list.back(button) }
    }
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, list.lift - Theme.headerHeight)
        size: Qt.size(Display.size.width, Display.size.height - Theme.headerHeight)

        Stack {
            name: "ArticleRows"
            pin: Node.Top; stretch: Node.Across; padding: Theme.margin; spacing: Theme.gap

            QuietButton { name: "btnMore"; labelId: "081"; icon: "chevron_down"; size: Qt.size(600, Theme.touch); scale: 0; onTapped: list.more() }
        }
    }
}
