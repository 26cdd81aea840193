pragma ComponentBehavior: Bound
import QtQuick
import Velomar.Platform

// An input field of one or many lines. `hintId` names the text shown while it is empty.
Box {
    id: field

    property bool multiline: false
    property alias hintId: hint.textId
    readonly property alias control: control

    size: Qt.size(Theme.contentWidth, Theme.touch)
    radius: Theme.smallRadius
    outline: editor.activeFocus ? Theme.action : Theme.line
    outlineWidth: Theme.stroke
    onVisibleChanged: if (!visible) editor.focus = false

    InputField {
        id: control
        editor: editor
    }
    Label {
        id: hint
        active: editor.length === 0 && !editor.inputMethodComposing
        stretch: Node.Fill; size: Qt.size(-2 * editor.leftPadding, field.multiline ? -2 * Theme.gap : 0)
        align: Text.AlignLeft
        verticalAlign: field.multiline ? Text.AlignTop : Text.AlignVCenter
        color: Theme.inkOn(field.shade, Theme.softInk)
    }
    Flickable {
        id: view

        function reveal(cursor) {
            contentX = Math.max(cursor.right + editor.rightPadding - width, Math.min(contentX, cursor.left - editor.leftPadding));
            contentY = Math.max(cursor.bottom - height, Math.min(contentY, cursor.top));
        }

        anchors.fill: parent
        anchors.topMargin: field.multiline ? Theme.gap : 0
        anchors.bottomMargin: anchors.topMargin
        clip: true
        contentWidth: editor.width
        contentHeight: editor.height
        boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: editor
            width: field.multiline ? view.width : Math.max(view.width, implicitWidth)
            height: field.multiline ? Math.max(view.height, contentHeight) : view.height
            leftPadding: 32
            rightPadding: 32
            readOnly: !field.interactable
            textFormat: TextEdit.PlainText
            wrapMode: field.multiline ? TextEdit.Wrap : TextEdit.NoWrap
            verticalAlignment: field.multiline ? TextEdit.AlignTop : TextEdit.AlignVCenter
            font: Fonts.regular(Theme.bodyText)
            color: Theme.inkOn(field.shade, field.interactable ? Theme.ink : Theme.softInk)
            selectionColor: Theme.action
            cursorDelegate: Rectangle {
                width: Theme.stroke
                color: Theme.action
                visible: editor.activeFocus && !editor.readOnly
            }
            Accessible.role: Accessible.EditableText
            Accessible.name: hint.text
            onCursorRectangleChanged: view.reveal(cursorRectangle)
            onTextChanged: {
                const lineBreak = field.multiline ? -1 : text.indexOf("\n");
                if (lineBreak >= 0)
                    remove(lineBreak, lineBreak + 1);
                else
                    control.valueChanged();
            }
        }
    }
}
