import QtQuick
import Velomar.Platform
import Velomar.Core

Dialog {
    id: window

    required property LobbyLoadControl lobby

    name: "WindowVersionAlertPopUp"
    picture: "Mascot/fly"; titleId: "Update_Title"; messageId: "Update_Message"

    PrimaryButton { name: "btnVersionUp"; labelId: "Update_Now"; size: Qt.size(640, Theme.touch); onTapped: window.lobby.OnClick_VersionUp() }
    Box { name: "Line2"; size: Qt.size(640, 3); color: Theme.line }
    QuietButton { name: "btnAfterVersionUp"; labelId: "Common_Later"; size: Qt.size(640, Theme.touch); onTapped: window.lobby.OnClick_AfterVersionUp() }
}
