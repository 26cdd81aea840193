import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account

// The three-picture chooser, in a panel of the name by which its touch finds it.
Node {
    stretch: Node.Fill

    Node {
        name: "ProfileSetupView"
        stretch: Node.Fill

        CharacterSelect {}
        CharacterSelectControl {}
        Node { name: "CharacterBlock"; at: Qt.point(0, 200); size: Qt.size(1000, 300) }
        Node {
            name: "MyCharacter"
            at: Qt.point(0, -300); size: Qt.size(300, 300)

            Picture { name: "SelectImage"; sprite: "Character/user"; stretch: Node.Fill }
        }
    }
}
