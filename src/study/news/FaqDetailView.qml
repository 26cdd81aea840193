import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

// The answer to one question of FaqListView.
Panel {
    name: "FaqDetailView"

    ArticleLayoutResize {}
    FaqDetail { id: control }
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, -Theme.headerHeight)
        // Reaches the bottom of a tall screen once the screen has lifted it and made it taller.
        size: Qt.size(Display.size.width, 1920 - Theme.headerHeight + (Display.size.height - 1920) / 6)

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
    HeaderBar { titleId: "Faq_Title"; onBack: button => control.onClick_btnBack(button) }
}
