import QtQuick
import Velomar.Platform
import Velomar.Core

// A window that is open from the start.
Panel {
    name: "ShownWindow"
    at: Qt.point(0, 0)

    Label { name: "Caption"; textId: "Common_Close"; size: Qt.size(400, 100) }
}
