import QtQuick
import Velomar.Platform
import Velomar.Core

// A window that is open from the start.
View {
    name: "ShownWindow"

    Label { name: "Caption"; textId: "Common_Close"; size: Qt.size(400, 100) }
}
