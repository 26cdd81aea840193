import QtQuick
import Velomar.Platform
import Velomar.Core

// One avatar of the chooser: its picture and name, and a button to choose it or to buy it.
Node {
    id: view

    required property int number
    signal chosen(string number)

    name: "CharacterView" + number
    tag: "ActiveSlide"
    at: Qt.point(900 * (number - 1), -250)
    size: Qt.size(820, 1100)

    SwipeMoveHorizontal {}
    Card {
        at: Qt.point(0, 330); size: Qt.size(760, 820)

        Box {
            at: Qt.point(0, 90); size: Qt.size(560, 560); radius: 280
            color: Theme.actionWash

            Picture { sprite: view.number > 0 ? "Character/" + view.number : ""; size: Qt.size(520, 520) }
        }
        Label { name: "CharacterName"; at: Qt.point(0, -290); size: Qt.size(680, 110); fontSize: Theme.displayText; bold: true; wraps: false; color: Theme.action }
    }
    Box {
        name: "btnBuyItem"
        at: Qt.point(0, -440); size: Qt.size(560, Theme.touch); radius: Theme.touch / 2
        color: Theme.rewardInk; scale: 0
        Accessible.role: Accessible.Button
        Accessible.name: price.text

        Picture { sprite: "Scene/coin"; pin: Node.Left; at: Qt.point(24, 0); size: Qt.size(88, 88) }
        Label { id: price; name: "CoinImage"; at: Qt.point(40, 0); size: Qt.size(400, 100); bold: true; wraps: false; color: Theme.inverse }
    }
    PrimaryButton {
        name: "btnSelect"; labelId: "Avatar_Use"; icon: "check"
        at: Qt.point(0, -440); size: Qt.size(560, Theme.touch)
        onTapped: view.chosen(String(view.number))
    }
}
