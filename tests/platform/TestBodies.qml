import QtQuick
import Velomar.Platform

Node {
    stretch: Node.Fill

    Node { name: "Floor"; at: Qt.point(0, -500); size: Qt.size(1000, 100); Body {} }
    Node { name: "Ball"; size: Qt.size(100, 100); Body { round: true } }
}
