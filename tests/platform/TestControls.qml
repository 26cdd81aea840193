import QtQuick
import Velomar.Platform

Node {
    stretch: Node.Fill

    // First, so that it lies under everything that the tests tap.
    Label { name: "Fitting"; at: Qt.point(0, 0); size: Qt.size(900, 300) }

    ScrollArea {
        name: "List"
        at: Qt.point(0, 600); size: Qt.size(800, 600)

        Stack { name: "Rows"; pin: Node.Top; stretch: Node.Across }
    }
    ScrollArea {
        name: "Strip"
        at: Qt.point(0, 190); size: Qt.size(800, 200); horizontal: true

        Stack { name: "Pages"; pin: Node.Left; stretch: Node.Down; horizontal: true }
    }
    TextField { name: "Line" }
    TextField { name: "Lines"; at: Qt.point(0, -240); size: Qt.size(800, 300); multiline: true }
    Switch { name: "Switch"; at: Qt.point(0, -500) }
    Picker { name: "Picker"; at: Qt.point(0, -850) }
    Label { name: "Growing"; at: Theme.parked; size: Qt.size(400, 0); grows: true }
    Label { name: "Shrinking"; at: Theme.parked; fontSize: 40 }
    // Shrinks by the text item's own search, for the label to be held against.
    Text {
        objectName: "FitReference"
        x: -4000
        font: Fonts.regular(40)
        fontSizeMode: Text.Fit
        minimumPixelSize: 22
        verticalAlignment: Text.AlignVCenter
    }
    Tiles { name: "Tiles"; at: Theme.parked; size: Qt.size(900, 0); columns: 2; rowHeight: 220; spacing: 10 }
}
