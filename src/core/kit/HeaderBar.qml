import QtQuick
import Velomar.Platform
import Velomar.Core

// The top of a panel: "HeaderbackImage", the title and "btnBack". They are siblings, so that a
// tall-screen table can name all three.
Node {
    id: bar

    property alias titleName: title.name
    property alias titleId: title.textId
    property alias hasBack: backButton.active
    signal back(Element button)

    stretch: Node.Fill

    Box {
        name: "HeaderbackImage"
        pin: Node.Top; pivot: Qt.point(0.5, 0); at: Qt.point(0, -Theme.headerHeight)
        size: Qt.size(Display.size.width, Theme.bleed)
        solid: true

        Box { pin: Node.Bottom; stretch: Node.Across; size: Qt.size(0, 3); color: Theme.line }
    }
    Label {
        id: title
        name: "TitleText"
        pin: Node.Top; at: Qt.point(0, -18); size: Qt.size(740, Theme.touch)
        fontSize: Theme.titleText; bold: true
    }
    IconButton {
        id: backButton
        name: "btnBack"; icon: "back"; textId: "Common_Back"
        pin: Node.TopLeft; at: Qt.point(Theme.gap, -18)
        ink: Theme.ink
        onTapped: bar.back(element)
    }
}
