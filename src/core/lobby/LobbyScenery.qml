import QtQuick
import Velomar.Platform
import Velomar.Core

// The lobby's picture, logo and mascot, behind both of its views.
View {
    LobbyLayoutResize {}
    Picture { name: "BackImage"; sprite: "Scene/lobby"; covers: true; detail: 0.7; size: Qt.size(Math.max(1440, Display.size.width), Math.max(2400, Display.size.height)) }
    Picture { sprite: "Scene/logo"; at: Qt.point(0, 690); size: Qt.size(760, 200) }
    Label { textId: "Lobby_Tagline"; at: Qt.point(0, 540); size: Qt.size(900, 80); fontSize: Theme.titleText; bold: true }
    Picture { sprite: "Mascot/hello"; at: Qt.point(0, 250); size: Qt.size(480, 480) }
    Tag {
        name: "LogoText"
        at: Qt.point(0, -905); size: Qt.size(220, 56)
        color: Theme.surface; ink: Theme.softInk

        VersionText {}
    }
}
