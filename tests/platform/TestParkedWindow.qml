import QtQuick
import Velomar.Platform
import Velomar.Core

// A window that waits parked until it is needed.
Panel {
    name: "ParkedWindow"
    at: Theme.parked

    Node { id: kept; name: "Kept" }
    Label { name: "Caption"; textId: "Common_Close"; size: Qt.size(400, 100) }
}
