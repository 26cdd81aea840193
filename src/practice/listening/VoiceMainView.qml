import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Practice

// The phrase lists of a level, with the bar that plays the ticked ones one after another.
View {
    id: view

    required property MainVoiceListControl control

    name: "VoiceMainView"

    VoicemainLayoutResize {}
    Box { name: "BodyBackImage"; stretch: Node.Fill; color: Theme.ground }
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, -444); size: Qt.size(1080, 888)

        Stack { name: "VoiceSlideRows"; pin: Node.Top; stretch: Node.Across; padding: 24; spacing: 28 }
    }
    Node {
        name: "NodataFound"
        at: Theme.parked; size: Qt.size(900, 520)

        Picture { sprite: "Mascot/sleep"; at: Qt.point(0, 90); size: Qt.size(300, 300) }
        Caption { textId: "Listening_Empty"; at: Qt.point(0, -140); size: Qt.size(860, 140); color: Theme.softInk }
    }
    HeaderBar { name: "VoiceMainHeader"; titleName: "VoiceViewTitle"; titleId: "Listening_Title"; hasBack: false }
    Node {
        name: "LevelBlock"
        pin: Node.Top; at: Qt.point(0, -182); size: Qt.size(1080, 260)

        Picker { name: "LevelDropdown"; pin: Node.TopLeft; at: Qt.point(Theme.margin, 0); size: Qt.size(760, Theme.touch) }
        Node {
            name: "SpeakerPictures"
            pin: Node.TopRight; at: Qt.point(-Theme.margin, 12); size: Qt.size(200, 200)

            MainSpeakerControl {}
            Picture { name: "Main_Speak1"; sprite: "Mascot/listen"; stretch: Node.Fill }
            Picture { name: "Main_Speak2"; sprite: "Mascot/sing"; stretch: Node.Fill }
            Picture { name: "Main_Speak3"; sprite: "Mascot/hello"; stretch: Node.Fill }
        }
        CheckBox {
            name: "checkStageAll"; textId: "Listening_SelectAll"
            pin: Node.BottomLeft; at: Qt.point(Theme.margin - 32, 0)
            onToggled: view.control.Toggle_CheckAll()
        }
        Caption { textId: "Listening_SelectAll"; pin: Node.BottomLeft; at: Qt.point(Theme.margin + 104, 30); size: Qt.size(560, 72); bold: true; align: Text.AlignLeft }
    }
    PlaybackMenu { name: "MainVoiceMenu"; at: Qt.point(0, -525) }
}
