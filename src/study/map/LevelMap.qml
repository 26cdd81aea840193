import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

// The road through Korea, with seven slots on land and four on islands. The sea runs on below the
// last islands so that they can be scrolled clear of the buttons that float over the map's foot.
ScrollArea {
    component Fish: Picture {
        property real lastX: 0

        sprite: "Scene/fish"; pin: Node.Top; size: Qt.size(110, 110)
        transform: Scale { id: facing; origin.x: 55 }
        onAtChanged: {
            facing.xScale = at.x > lastX ? -1 : 1;
            lastX = at.x;
        }

        FishMoveEffect {}
    }

    name: "LevelScrollView"
    // Reaches under both bars, whatever the shape of the screen.
    size: Qt.size(1150, 1700)

    Node {
        pin: Node.Top; stretch: Node.Across; size: Qt.size(0, 4178)

        Box {
            name: "RoadBack"
            pin: Node.Top; size: Qt.size(1150, 4178)
            color: Theme.ground

            Picture { sprite: "Scene/road"; covers: true; detail: 0.5; size: Qt.size(1504, 4178) }
        }
        Fish { name: "FishInSea_1"; at: Qt.point(200, -2960) }
        Fish { name: "FishInSea_2"; at: Qt.point(-80, -3340) }
        LevelSlot { number: 1; spot: Qt.point(490, 345) }
        LevelSlot { number: 2; spot: Qt.point(950, 752) }
        LevelSlot { number: 3; spot: Qt.point(490, 1159) }
        LevelSlot { number: 4; spot: Qt.point(950, 1567) }
        LevelSlot { number: 5; spot: Qt.point(490, 1974) }
        LevelSlot { number: 6; spot: Qt.point(950, 2381) }
        LevelSlot { number: 7; spot: Qt.point(595, 2757) }
        LevelSlot { number: 8; spot: Qt.point(459, 3130) }
        LevelSlot { number: 9; spot: Qt.point(981, 3130) }
        LevelSlot { number: 10; spot: Qt.point(459, 3500) }
        LevelSlot { number: 11; spot: Qt.point(981, 3500) }
        NewLearnerGuide { target: Qt.point(-160, -300); hintAt: Qt.point(255, -370); hintId: "Guide_TapLevel" }
    }
}
