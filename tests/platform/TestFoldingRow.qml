import QtQuick
import Velomar.Platform
import Velomar.Core

// A row whose lower part stays unmade while it is hidden.
Node {
    name: "FoldingRow"
    size: Qt.size(800, 400)

    UiLanguageControl {}
    Label { name: "Title"; textId: "Common_Close"; pin: Node.Top; size: Qt.size(400, 100) }
    LazyNode {
        name: "Fold"
        pin: Node.Bottom; size: Qt.size(800, 200)
        scale: 0

        Label { name: "Hidden"; textId: "Common_Close"; size: Qt.size(400, 100) }
    }
}
