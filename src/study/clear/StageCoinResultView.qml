import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Lesson
import Velomar.Study

CelebrationPanel {
    name: "StageCoinResultView"
    sound: "Sound/coin"

    // Code puts the two texts near the very top; this brings them down to the picture.
    Node {
        at: Qt.point(0, -110)

        Label { name: "Text1"; size: Qt.size(Theme.contentWidth, 170); bold: true; color: Theme.rewardInk }
        Label { name: "Text2"; size: Qt.size(900, 140) }
    }
    Picture { sprite: "Item/item_package"; at: Qt.point(90, 60); size: Qt.size(560, 560) }
    Picture { sprite: "Mascot/cheer"; at: Qt.point(-290, -90); size: Qt.size(420, 420) }
    Card {
        name: "RecieveDesc"
        at: Qt.point(0, -490); size: Qt.size(880, 170); radius: height / 2

        Label { stretch: Node.Fill; size: Qt.size(-80, -16); fontSize: 64; bold: true; color: Theme.rewardInk }
    }
}
