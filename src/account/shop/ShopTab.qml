import QtQuick
import Velomar.Platform
import Velomar.Core

// One of the two tabs at the top of a shop window. Code colours it.
Box {
    property alias labelId: label.textId

    size: Qt.size(440, 112); radius: 56
    Accessible.role: Accessible.PageTab
    Accessible.name: label.text

    Label { id: label; stretch: Node.Fill; size: Qt.size(-40, -8); bold: true; wraps: false; color: Theme.inverse }
}
