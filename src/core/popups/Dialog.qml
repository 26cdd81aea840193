import QtQuick
import Velomar.Platform
import Velomar.Core

// A window as tall as its content: the picture "MainImage", "WindowTitle", "WindowsMessage", and
// below them the window's own children, usually buttons.
Panel {
    id: dialog

    property alias picture: picture.sprite
    property alias titleId: title.textId
    property alias messageId: message.textId
    property alias messageName: message.name
    default property alias rows: column.data
    property alias components: dialog.data

    ground: veil.covered ? "transparent" : Theme.veil
    data: [
        SharedVeil { id: veil },
        Card {
            size: Qt.size(920, column.height)

            Stack {
                id: column
                pin: Node.Top; stretch: Node.Across; padding: 56; spacing: 32

                Picture { id: picture; name: "MainImage"; size: Qt.size(280, 280) }
                Label {
                    id: title
                    name: "WindowTitle"
                    size: Qt.size(808, 0); grows: true
                    fontSize: Theme.titleText; bold: true
                }
                Label {
                    id: message

                    // A long text, such as a server's error page, shrinks rather than leave the screen.
                    function fit() {
                        size.height = Math.min(neededHeight(), 860) + Theme.gap;
                    }

                    name: "WindowsMessage"
                    size: Qt.size(808, 0)
                    clip: true
                    onTextChanged: fit()
                }
            }
        }
    ]
}
