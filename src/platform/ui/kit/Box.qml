import QtQuick
import Velomar.Platform

// A filled, optionally rounded and outlined rectangle.
Node {
    id: box

    property alias radius: fill.cornerRadius
    property color outline
    property alias outlineWidth: fill.outlineWidth

    Plate {
        id: fill
        color: box.shade
        outline: box.outline
    }
}
