import QtQuick
import Velomar.Platform
import Velomar.Core

// A window as tall as its content: the picture "MainImage", "WindowTitle", "WindowsMessage", and
// below them the window's own children, usually buttons. Its controllers and the veil that it
// shares are made with the scene; the card and the rows are made when the window is first opened.
Panel {
    id: dialog

    property string picture
    property string titleId
    property string messageId
    property string messageName: "WindowsMessage"
    property alias components: dialog.data
    readonly property SharedVeil veil: SharedVeil {}

    ground: veil.covered ? "transparent" : Theme.veil

    DialogCard {
        picture: dialog.picture; titleId: dialog.titleId
        messageId: dialog.messageId; messageName: dialog.messageName
    }
}
