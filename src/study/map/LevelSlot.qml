import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

// A place on the map: a round picture above a name plate. `spot` is its point on the road picture.
Node {
    id: slot

    required property int number
    required property point spot
    readonly property bool taken: title.text !== ""

    name: "LevelInfoItem" + number
    pin: Node.Top; pivot: Qt.point(0.5, 0.5); at: Qt.point(spot.x - 720, -spot.y); size: Qt.size(308, 308)

    LevelInfo { myIndexNumber: slot.number }
    Card { size: Qt.size(image.width + 28, image.height + 28); radius: width / 2 }
    Picture {
        id: image
        name: "LevelImage"
        sprite: "Mascot/sleep"; covers: true
        size: slot.taken ? Qt.size(280, 280) : Qt.size(170, 170); radius: slot.taken ? 140 : 0
        Accessible.role: Accessible.Button
        Accessible.name: title.text
    }
    Tag {
        active: !slot.taken
        labelId: "M011"
        at: Qt.point(0, -120); size: Qt.size(280, 60)
        color: Theme.surface; ink: Theme.softInk
    }
    Card {
        active: slot.taken
        at: Qt.point(0, -180); size: Qt.size(470, 84); radius: height / 2
        color: Theme.ink

        Label { id: title; name: "LevelName"; stretch: Node.Fill; size: Qt.size(-36, 0); fontSize: Theme.smallText; bold: true; wraps: false; color: Theme.inverse }
    }
    Box {
        property bool straddles: true

        active: slot.taken
        at: Qt.point(-135, -85); size: Qt.size(124, 64); radius: 32
        color: Theme.action; outline: Theme.surface; outlineWidth: Theme.stroke

        Icon { icon: "flag"; at: Qt.point(-24, 0); size: Qt.size(36, 36); color: Theme.inverse }
        Label { name: "StageCount"; at: Qt.point(22, 0); size: Qt.size(52, 56); fontSize: Theme.smallText; bold: true; wraps: false; color: Theme.inverse }
    }
    Tag { property bool straddles: true; name: "NewCount"; at: Qt.point(115, 115); size: Qt.size(72, 72); scale: 0; fontSize: Theme.smallText; outline: Theme.surface; outlineWidth: Theme.stroke }
}
