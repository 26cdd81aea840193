import QtQuick
import Velomar.Platform
import Velomar.Core

SceneRoot {
    Node { name: "SceneControl"; LobbyLoadControl { id: control } }
    LobbyMainView { lobby: control }
    SSOConnectView { lobby: control }
    UserMigrationStartView {}
    MaintenanceWindow { lobby: control }
    UpdateWindow { lobby: control }
}
