import QtQuick
import Velomar.Platform
import Velomar.Core

Dialog {
    id: window

    required property LobbyLoadControl lobby

    name: "MaintenanncePopup"
    picture: "Mascot/repair"; titleId: "Maintenance_Title"; messageName: "WindowsTime"
    components: MaintenannceWindowControl {}

    PrimaryButton { name: "btnQuit"; labelId: "Maintenance_Quit"; size: Qt.size(640, Theme.touch); onTapped: window.lobby.Application_Quit() }
}
