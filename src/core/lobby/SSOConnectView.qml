import QtQuick
import Velomar.Platform
import Velomar.Core

// Shown in place of the main view on a device without an account.
LobbyScenery {
    id: view

    required property LobbyLoadControl lobby

    name: "SSOConnectView"
    at: Theme.parked

    SignInButtons {
        name: "SSOLoginFull"
        at: Qt.point(0, -220)
        guestId: "SignIn_Guest"
        onGuestTapped: button => view.lobby.OnClick_Start(button)

        QuietButton {
            name: "btnMigration"; labelId: "SignIn_Transfer"; icon: "transfer"
            at: Qt.point(0, -545); size: Qt.size(800, Theme.touch)
            fontSize: Theme.smallText
            color: Theme.surface
            onTapped: view.lobby.OnClick_UserMigrationStartView(element)
        }
    }
}
