import QtQuick
import Velomar.Platform
import Velomar.Core

// A card in the middle of a veiled screen. Children are placed from the middle, too.
Panel {
    property alias cardSize: card.size

    ground: veil.covered ? "transparent" : Theme.veil

    SharedVeil { id: veil }
    Card { id: card; size: Qt.size(920, 900) }
}
