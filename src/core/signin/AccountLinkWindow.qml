import QtQuick
import Velomar.Platform
import Velomar.Core

PopupFrame {
    name: "WindowSSOLoginPopUp"
    cardSize: Qt.size(920, 1420)

    Picture { sprite: "Item/item_key"; at: Qt.point(0, 540); size: Qt.size(240, 240) }
    Caption { name: "Title"; at: Qt.point(0, 360); size: Qt.size(820, 90); fontSize: Theme.titleText; bold: true }
    Caption { name: "Message"; at: Qt.point(0, 160); size: Qt.size(800, 280); fontSize: Theme.smallText; color: Theme.softInk }
    SignInButtons {
        at: Qt.point(0, -210)
        guestId: "Common_Later"; guestIsMain: false
        onGuestTapped: script.onClose_Click()
    }
}
