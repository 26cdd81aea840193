import QtQuick
import Velomar.Platform
import Velomar.Core

// The `index`th of `count` tabs of a TabBar. HighlightTab colours it.
Node {
    property int index
    property int count
    property alias icon: icon.icon
    property alias labelId: label.textId

    pin: Node.Left; at: Qt.point(index * size.width, 0)
    size: Qt.size(1080 / count, Theme.tabBarHeight)
    Accessible.role: Accessible.PageTab
    Accessible.name: label.text

    Icon { id: icon; name: "Icon"; at: Qt.point(0, 26); size: Qt.size(72, 72); color: Theme.iconInk }
    Label {
        id: label
        stretch: Node.Across; at: Qt.point(0, -44); size: Qt.size(-12, 52)
        fontSize: Theme.tagText; bold: true; wraps: false
    }
}
