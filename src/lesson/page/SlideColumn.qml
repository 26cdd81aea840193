import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson

// The scrolling middle of a slide; its children stand in a column.
ScrollArea {
    default property alias rows: column.data

    name: "ScrollView"
    at: Qt.point(0, -55); size: Qt.size(1080, 1430)
    components: SlideScrollviewMove {}
    content: Stack { id: column; pin: Node.Top; stretch: Node.Across; spacing: Theme.gap; padding: 16 }
}
