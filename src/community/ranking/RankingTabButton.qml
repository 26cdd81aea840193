import QtQuick
import Velomar.Platform
import Velomar.Core

// One of the seven tabs: a pill that code tints when it is chosen.
Box {
    property alias labelId: label.textId
    property alias icon: icon.icon

    size: Qt.size(292, 104)
    radius: height / 2
    outline: Theme.line; outlineWidth: Theme.stroke
    Accessible.role: Accessible.PageTab
    Accessible.name: label.text

    Icon { id: icon; pin: Node.Left; at: Qt.point(28, 0); size: Qt.size(48, 48); color: Theme.ink }
    Label { id: label; pin: Node.Left; at: Qt.point(84, 0); size: Qt.size(196, 80); fontSize: Theme.smallText; bold: true; wraps: false }
}
