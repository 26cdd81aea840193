import QtQuick
import Velomar.Platform
import Velomar.Core

// One of the seven tabs: a pill that code tints when it is chosen.
Box {
    property alias labelId: label.textId

    size: Qt.size(246, 104)
    radius: height / 2
    outline: Theme.line; outlineWidth: Theme.stroke
    Accessible.role: Accessible.PageTab
    Accessible.name: label.text

    Label { id: label; stretch: Node.Fill; size: Qt.size(-32, -16); fontSize: Theme.smallText; bold: true; wraps: false }
}
