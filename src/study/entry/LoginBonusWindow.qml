import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

PopupFrame {
    name: "WindowLoginBonusPopUp"
    cardSize: Qt.size(920, 1080)

    LoginItemControl { id: control }
    Picture { sprite: "Scene/rays"; at: Qt.point(0, 250); size: Qt.size(640, 500) }
    Picture { sprite: "Item/item_coins"; at: Qt.point(0, 250); size: Qt.size(340, 340) }
    Label { name: "WindowTitle"; textId: "016"; at: Qt.point(0, 10); size: Qt.size(808, 100); fontSize: Theme.titleText; bold: true }
    Box {
        at: Qt.point(0, -130); size: Qt.size(760, 130); radius: 65
        color: Theme.rewardWash

        Label { name: "WindowMessage"; stretch: Node.Fill; size: Qt.size(-64, -16); fontSize: Theme.bodyText; bold: true; color: Theme.rewardInk }
    }
    PrimaryButton {
        name: "btnLoginItem"; labelId: "Entry_Receive"; icon: "check"
        at: Qt.point(0, -400); size: Qt.size(640, 148)
        onTapped: control.onClick_btnLoginItem()
    }
}
