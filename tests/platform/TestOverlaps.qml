import QtQuick
import Velomar.Platform

// Neighbours that a text or a control may and may not be drawn into.
Node {
    stretch: Node.Fill

    // A notice laid out taller than the room it was given runs into the picture above it.
    Node {
        at: Qt.point(-300, 700); size: Qt.size(400, 360)

        Picture { name: "Mascot"; sprite: "Mascot/hello"; pin: Node.Top; size: Qt.size(320, 320) }
        Label { name: "Notice"; text: "Nothing here yet"; pin: Node.Bottom; at: Qt.point(0, 20); size: Qt.size(300, 150) }
    }
    // A name on a plate that lies over the picture's edge, and a badge on the picture's corner.
    Node {
        at: Qt.point(250, 700); size: Qt.size(400, 400)

        Picture { name: "Header"; sprite: "Mascot/study"; pin: Node.Top; size: Qt.size(400, 300) }
        Box {
            pin: Node.Bottom; size: Qt.size(400, 160)

            Label { name: "PlateName"; text: "Hangul"; stretch: Node.Fill }
        }
        Box { property bool straddles: true; name: "Badge"; pin: Node.TopRight; at: Qt.point(20, 20); size: Qt.size(80, 80); color: "red" }
    }
    // Letters stacked into one syllable: their boxes meet, their glyphs do not.
    Node {
        at: Qt.point(-300, 200); size: Qt.size(200, 300)

        Label { name: "Upper"; text: "ㅁ"; at: Qt.point(0, 50); size: Qt.size(200, 160) }
        Label { name: "Lower"; text: "ㅜ"; at: Qt.point(0, -50); size: Qt.size(200, 160) }
    }
    // A button that carries its own icon, with a text on a card beside it.
    Node {
        at: Qt.point(250, 200); size: Qt.size(400, 300)

        Card { name: "Surface"; size: Qt.size(400, 300) }
        Label { name: "OnSurface"; text: "Ready"; at: Qt.point(0, 80); size: Qt.size(300, 80) }
        Box {
            name: "Button"; at: Qt.point(0, -60); size: Qt.size(200, 132); color: "blue"
            onTapped: {}

            Picture { sprite: "Icon/play"; size: Qt.size(60, 60) }
        }
    }
    // Rows scroll beneath a bar that stands in front of their list.
    Node {
        at: Qt.point(0, -500); size: Qt.size(1000, 600)

        ScrollArea {
            name: "List"; size: Qt.size(1000, 600)

            Stack {
                pin: Node.Top; stretch: Node.Across

                Label { name: "FirstRow"; text: "First row"; pin: Node.Top; size: Qt.size(1000, 120) }
            }
        }
        Box { name: "Bar"; pin: Node.Top; at: Qt.point(0, -60); size: Qt.size(1000, 120); solid: true }
    }
}
