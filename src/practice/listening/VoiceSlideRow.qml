import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Practice

// A phrase list of the listening screen: a tick box for continuous play and a way to its sentences.
Card {
    size: Qt.size(Theme.contentWidth, Math.max(260, column.height + 56))
    Accessible.role: Accessible.ListItem
    Accessible.name: title.text

    UiLanguageControl {}
    MainSlideSelectControl { id: select }
    CheckBox {
        name: "checkStage"; tag: "ActiveSlide"; textId: "Listening_Tick"
        pin: Node.Left; at: Qt.point(10, 0)
        onToggled: on => select.OnCheck_Slide(on)
    }
    Stack {
        id: column
        pin: Node.TopLeft; at: Qt.point(150, -28); size: Qt.size(660, 0); spacing: 6

        Node {
            size: Qt.size(660, 56)

            Label { name: "stage_no"; pin: Node.Left; size: Qt.size(210, 56); fontSize: Theme.smallText; bold: true; wraps: false; align: Text.AlignLeft; color: Theme.action }
            Label { name: "stage_name"; pin: Node.Left; at: Qt.point(214, 0); size: Qt.size(446, 56); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
        }
        Label { id: title; name: "slide_title"; pin: Node.Left; size: Qt.size(660, 0); grows: true; fontSize: 52; bold: true; align: Text.AlignLeft }
        Label { name: "slide_desc"; pin: Node.Left; size: Qt.size(660, 0); grows: true; fontSize: Theme.smallText; align: Text.AlignLeft; color: Theme.softInk }
        Label { name: "level_name"; pin: Node.Left; size: Qt.size(660, 56); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
    }
    IconButton {
        name: "btnVoice"; icon: "list"; textId: "Listening_OpenSentences"
        pin: Node.Right; at: Qt.point(-20, -10)
        color: Theme.actionWash; ink: Theme.action
    }
    Tag { name: "NewImage"; labelId: "Common_New"; pin: Node.TopRight; at: Qt.point(-20, -20) }
}
