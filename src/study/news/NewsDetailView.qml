import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

// One news article, from the list or by itself; code fits the plate and the scroll view to each.
Panel {
    name: "NewsDetailView"
    ground: veil.covered ? "transparent" : Theme.veil

    SharedVeil { id: veil }
    NewsDetail { id: control }
    Card {
        name: "BackImage2"
        size: Qt.size(1000, 1850)

        IconButton { name: "btnBack"; icon: "back"; textId: "Common_Back"; pin: Node.TopLeft; at: Qt.point(Theme.gap, -Theme.gap); ink: Theme.ink; onTapped: control.onClick_btnBack(element) }
        Label { textId: "Main_News"; pin: Node.Top; at: Qt.point(0, -Theme.gap); size: Qt.size(600, Theme.touch); fontSize: Theme.titleText; bold: true; wraps: false }
        IconButton { name: "btnClose"; icon: "close"; textId: "Common_Close"; pin: Node.TopRight; at: Qt.point(-Theme.gap, -Theme.gap); ink: Theme.softInk; onTapped: control.onClick_btnClose(element) }
        Box { pin: Node.Top; at: Qt.point(0, -180); size: Qt.size(1000, 3); color: Theme.line }
        Label { name: "NewsDate"; pin: Node.TopLeft; at: Qt.point(Theme.margin, -204); size: Qt.size(600, 56); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
        Label { name: "NewsTitle"; pin: Node.TopLeft; at: Qt.point(Theme.margin, -262); size: Qt.size(904, 130); fontSize: Theme.titleText; bold: true; align: Text.AlignLeft; color: Theme.action }
        ScrollArea {
            name: "ScrollView"
            pin: Node.Top; at: Qt.point(0, -400); size: Qt.size(1000, 1250)

            Stack {
                pin: Node.Top; stretch: Node.Across; padding: Theme.margin; spacing: Theme.margin

                Picture { name: "NewsImage"; size: Qt.size(800, 500); radius: Theme.smallRadius }
                Label { name: "NewsContents"; size: Qt.size(904, 0); grows: true; align: Text.AlignLeft; lineSpacing: 1.4 }
            }
        }
        Node {
            name: "NoMoreBlock"
            pin: Node.Bottom; at: Qt.point(0, 176); size: Qt.size(904, Theme.touch)

            Box { pin: Node.Top; at: Qt.point(0, 8); size: Qt.size(1000, 3); color: Theme.line }
            CheckBox { name: "btnNoMore"; textId: "Entry_NoMore"; pin: Node.Left; onToggled: on => control.onClick_btnNoMore(on) }
            Label { textId: "Entry_NoMore"; pin: Node.Left; at: Qt.point(Theme.touch + 8, 0); size: Qt.size(740, Theme.touch); align: Text.AlignLeft; color: Theme.softInk }
        }
        PrimaryButton { name: "btnOK"; labelId: "Common_OK"; pin: Node.Bottom; at: Qt.point(0, 32); size: Qt.size(640, Theme.touch); onTapped: control.onClick_btnOK(element) }
    }
}
