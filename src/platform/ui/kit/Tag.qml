import QtQuick
import Velomar.Platform

// A small pill with a word or a number.
Box {
    property alias labelId: label.textId
    property alias text: label.text
    property alias ink: label.color
    property alias fontSize: label.fontSize

    size: Qt.size(120, 56)
    radius: height / 2
    color: Theme.wrong

    Label {
        id: label
        stretch: Node.Fill; size: Qt.size(-16, 0)
        fontSize: Theme.tagText; bold: true; wraps: false
        color: Theme.inverse
    }
}
