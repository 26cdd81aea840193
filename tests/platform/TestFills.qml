import QtQuick
import Velomar.Platform

// Rounded fills over a plain ground, one of them see-through and between whole pixels.
Node {
    stretch: Node.Fill

    Box { stretch: Node.Fill; color: "white" }
    Box { name: "Pill"; at: Qt.point(0.5, 300.5); size: Qt.size(400, 60); radius: 30; color: Qt.rgba(0, 0, 1, 0.5) }
    DotRow { name: "Dots"; at: Qt.point(0, 0); size: Qt.size(175, 24); currentColor: "orange"; otherColor: "white"; outline: "gray" }
    Box { name: "Framed"; at: Qt.point(0, -300); size: Qt.size(400, 200); radius: 40; color: "white"; outline: "red"; outlineWidth: 6 }
}
