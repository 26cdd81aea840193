import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Practice

// The words that the learner saved, a level at a time.
Panel {
    name: "BookmarkListView"

    BookmarkDataLoad { id: control }
    AudioSource {}
    Box { name: "BodyBackImage"; stretch: Node.Fill; color: Theme.ground }
    ScrollArea {
        name: "ScrollView"
        at: Qt.point(0, -165); size: Qt.size(1080, 1550)

        Stack { name: "BookmarkRows"; pin: Node.Top; stretch: Node.Across; padding: 24; spacing: 28 }
    }
    Node {
        name: "NodataFound2"
        at: Theme.parked; size: Qt.size(900, 560)

        Picture { sprite: "Mascot/think"; at: Qt.point(0, 110); size: Qt.size(300, 300) }
        Caption { textId: "Words_Empty"; at: Qt.point(0, -150); size: Qt.size(860, 200); color: Theme.softInk }
    }
    HeaderBar {
        titleName: "BookmarkViewTitle"; titleId: "Words_Title"
        onBack: button => control.onClick_btnBack(button)
    }
    Picker { name: "LevelDropdown"; pin: Node.Top; at: Qt.point(0, -194); size: Qt.size(Theme.contentWidth, Theme.touch) }
}
