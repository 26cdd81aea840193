import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

// The answer to one question of FaqListView.
Panel {
    id: answer

    readonly property real lift: (Display.size.height - 1920) / 2

    name: "FaqDetailView"

    FaqDetail { id: control }
    Node {
        id: header
        stretch: Node.Fill; at: Qt.point(0, answer.lift)

        HeaderBar { titleId: "Faq_Title"; onBack: button => control.onClick_btnBack(button) }
    }
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, answer.lift - Theme.headerHeight)
        size: Qt.size(Display.size.width, Display.size.height - Theme.headerHeight)

        Stack {
            pin: Node.Top; stretch: Node.Across; padding: Theme.margin; spacing: Theme.margin

            Card {
                size: Qt.size(1000, column.height)

                Stack {
                    id: column
                    pin: Node.Top; stretch: Node.Across; padding: Theme.margin; spacing: Theme.margin

                    Label { name: "FaqTitle"; size: Qt.size(904, 0); grows: true; fontSize: Theme.titleText; bold: true; align: Text.AlignLeft; color: Theme.action }
                    Picture { name: "FaqImage"; size: Qt.size(0, 0); radius: Theme.smallRadius }
                    Label { name: "FaqContents"; size: Qt.size(904, 0); grows: true; align: Text.AlignLeft; lineSpacing: 1.4 }
                }
            }
        }
    }
}
