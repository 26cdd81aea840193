import QtQuick
import Velomar.Platform

// A filled, optionally rounded and outlined rectangle.
Node {
    id: box

    property alias radius: fill.radius
    property color outline
    property real outlineWidth

    Rectangle {
        id: fill
        anchors.fill: parent
        color: box.shade
        border.color: box.outline
        border.width: box.outlineWidth
    }
}
