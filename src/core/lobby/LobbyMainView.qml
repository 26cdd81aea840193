import QtQuick
import Velomar.Platform
import Velomar.Core

LobbyScenery {
    id: view

    required property LobbyLoadControl lobby

    name: "LobbyMainView"

    Card {
        name: "Connection"
        at: Qt.point(0, -600); size: Qt.size(640, Theme.touch); radius: height / 2

        Picture {
            sprite: "Character/voiceplaying"
            pin: Node.Left; at: Qt.point(48, 0); size: Qt.size(60, 60)
            color: Theme.action

            RotateEffect { isBlinkStart: true }
        }
        Caption { name: "Connecting"; at: Qt.point(30, 0); size: Qt.size(460, 100); color: Theme.action; bold: true }
    }
    PrimaryButton {
        name: "btnStart"; labelId: "Common_Start"
        at: Qt.point(0, -600); size: Qt.size(720, 168); scale: 0
        fontSize: Theme.titleText
        outline: Theme.surface; outlineWidth: 8
        onTapped: view.lobby.OnClick_Start(element)
    }
}
