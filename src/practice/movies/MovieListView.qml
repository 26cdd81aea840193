import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Practice

// The lesson videos of a level.
View {
    name: "MovieListView"

    MovielistLayoutResize {}
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, -346); size: Qt.size(1080, 1262)

        Stack { name: "MovieRows"; pin: Node.Top; stretch: Node.Across; padding: 24; spacing: 28 }
    }
    Node {
        name: "NodataFound"
        at: Theme.parked; size: Qt.size(900, 520)

        Picture { sprite: "Mascot/sleep"; at: Qt.point(0, 90); size: Qt.size(300, 300) }
        Caption { textId: "Movies_Empty"; at: Qt.point(0, -140); size: Qt.size(860, 140); color: Theme.softInk }
    }
    HeaderBar { name: "MovieHeader"; titleName: "MovieListViewTitle"; titleId: "Movies_Title"; hasBack: false }
    Node {
        name: "LevelBlock"
        pin: Node.Top; at: Qt.point(0, -194); size: Qt.size(1080, Theme.touch)

        Picker { name: "LevelDropdown"; size: Qt.size(Theme.contentWidth, Theme.touch) }
    }
}
