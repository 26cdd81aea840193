import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Practice

// The sentences of one phrase list, which slides in over the listening screen.
Panel {
    name: "VoiceListView"

    VoicelistLayoutResize {}
    SubVoiceLoadControl { id: control }
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, -184); size: Qt.size(1080, 1326)

        Stack {
            pin: Node.Top; stretch: Node.Across; padding: 24; spacing: 28

            Stack { name: "VoiceItems"; pin: Node.Top; stretch: Node.Across; spacing: 28 }
            PrimaryButton { name: "btnNextSlide"; labelId: "Listening_NextList"; icon: "next"; size: Qt.size(640, Theme.touch) }
        }
    }
    HeaderBar {
        name: "VoiceListHeader"; titleName: "VoiceListViewTitle"
        onBack: button => control.onClick_btnBack(button)
    }
    PlaybackMenu {
        name: "SubVoiceMenu"; at: Qt.point(0, -695)

        SubPlayMenuControl {}
        AudioSource {}
    }
}
