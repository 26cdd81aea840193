import QtQuick
import Velomar.Platform
import Velomar.Core

// The card of a Dialog, which takes in the window's rows when it is made: the rows are made beside
// it, and go below the message in their order.
Card {
    id: card

    property string picture
    property string titleId
    property string messageId
    property string messageName

    size: Qt.size(920, column.height)

    Stack {
        id: column
        pin: Node.Top; stretch: Node.Across; padding: 56; spacing: 32

        Picture { name: "MainImage"; sprite: card.picture; size: Qt.size(280, 280) }
        Label {
            name: "WindowTitle"
            textId: card.titleId
            size: Qt.size(808, 0); grows: true
            fontSize: Theme.titleText; bold: true
        }
        Label {
            // A long text, such as a server's error page, shrinks rather than leave the screen.
            function fit() {
                size.height = Math.min(neededHeight(), 860) + Theme.gap;
            }

            name: card.messageName
            textId: card.messageId
            size: Qt.size(808, 0)
            clip: true
            onTextChanged: fit()
        }
    }

    Component.onCompleted: {
        const rows = [];
        for (let i = 0; parent && i < parent.children.length; ++i) {
            const child = parent.children[i];
            if (child !== card && child instanceof Node && !(child instanceof Backdrop))
                rows.push(child);
        }
        for (const row of rows)
            row.parent = column;
    }
}
