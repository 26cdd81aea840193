import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account

PopupFrame {
    name: "WindowBuyItemPopUp"
    cardSize: Qt.size(920, 1000)

    WindowBuyitemPopup { id: window }
    Box {
        at: Qt.point(0, 250); size: Qt.size(320, 320); radius: 160
        color: Theme.rewardWash

        Picture { name: "ItemImage"; sprite: "Item/item_package"; size: Qt.size(250, 250) }
    }
    Label { name: "ItemTitle"; at: Qt.point(0, 20); size: Qt.size(820, 100); fontSize: Theme.titleText; bold: true }
    Label { name: "PriceMessage"; at: Qt.point(0, -100); size: Qt.size(820, 80); color: Theme.rewardInk }
    ButtonPair { primaryId: "Shop_Buy"; at: Qt.point(0, -330); onDeclined: window.OnClick_Close(); onAccepted: window.OnClick_OK() }
}
