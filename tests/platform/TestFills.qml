import QtQuick
import Velomar.Platform

// Rounded fills over a plain ground: one see-through and between whole pixels, one out of a list's
// sight.
Node {
    stretch: Node.Fill

    Box { stretch: Node.Fill; color: "white" }
    Box { name: "Pill"; at: Qt.point(0.5, 300.5); size: Qt.size(400, 60); radius: 30; color: Qt.rgba(0, 0, 1, 0.5) }
    DotRow { name: "Dots"; at: Qt.point(0, 0); size: Qt.size(175, 24); currentColor: "orange"; otherColor: "white"; outline: "gray" }
    ScrollArea {
        at: Qt.point(0, 600); size: Qt.size(400, 100)

        Node {
            size: Qt.size(400, 400)
            Box { name: "OutOfSight"; pin: Node.Top; at: Qt.point(0, -250); size: Qt.size(400, 100); radius: 20; color: "red" }
        }
    }
    Box { name: "Framed"; at: Qt.point(0, -300); size: Qt.size(400, 200); radius: 40; color: "white"; outline: "red"; outlineWidth: 6 }
}
