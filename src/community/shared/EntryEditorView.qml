import QtQuick
import Velomar.Platform
import Velomar.Core

// Writes one post, comment or question: who writes, the text, and the buttons below it. The view's
// children stand beside "btnOpenSave", to the left of it.
Panel {
    id: editor

    property alias titleName: header.titleName
    property alias titleId: header.titleId
    property alias writerName: writer.name
    property alias fieldName: field.name
    property alias hintId: field.hintId
    property alias helpId: help.textId
    property alias saveId: save.labelId
    property real saveWidth: Theme.contentWidth
    default property alias extraButtons: buttons.data
    // Components for the editor itself, since children go beside the save button.
    property alias components: editor.data
    signal close(Element button)
    signal saveTapped()

    HeaderBar { id: header; onBack: button => editor.close(button) }
    Node {
        id: writer
        pin: Node.Top; at: Qt.point(0, -Theme.headerHeight - 36); size: Qt.size(Theme.contentWidth, 132)

        Avatar { name: "ProfileImage"; pin: Node.Left; size: Qt.size(116, 116) }
        Label { name: "UserName"; pin: Node.Left; at: Qt.point(148, 0); size: Qt.size(836, 90); bold: true; wraps: false; align: Text.AlignLeft }
    }
    TextField {
        id: field
        multiline: true
        pin: Node.Top; at: Qt.point(0, -Theme.headerHeight - 196); size: Qt.size(Theme.contentWidth, 1020)
    }
    Box {
        name: "Line1"
        pin: Node.Bottom; at: Qt.point(0, 420); size: Qt.size(Theme.contentWidth, 3)
        color: Theme.line
    }
    Caption {
        id: help
        name: "HelpText"
        pin: Node.Bottom; at: Qt.point(0, 310); size: Qt.size(Theme.contentWidth, 100)
        fontSize: Theme.smallText; color: Theme.softInk
    }
    IconButton {
        name: "btnDelete"; icon: "trash"; textId: "Common_Delete"
        pin: Node.TopRight; at: Qt.point(-Theme.gap, -18)
        color: Theme.wrongWash; ink: Theme.wrong; iconSize: 64
    }
    Node {
        id: buttons
        pin: Node.BottomRight; at: Qt.point(-Theme.margin - editor.saveWidth - Theme.gap, 150); size: Qt.size(0, Theme.touch)
    }
    PrimaryButton {
        id: save
        name: "btnOpenSave"; icon: "check"
        pin: Node.BottomRight; at: Qt.point(-Theme.margin, 150); size: Qt.size(editor.saveWidth, Theme.touch)
        onTapped: editor.saveTapped()
    }
}
