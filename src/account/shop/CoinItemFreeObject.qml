import QtQuick
import Velomar.Platform
import Velomar.Core

ShopRow {
    UiLanguageControl {}
    Picture { sprite: "Item/item_video"; pin: Node.Left; at: Qt.point(24, 0); size: Qt.size(140, 140) }
    Label { textId: "Shop_FreeCoinRow"; pin: Node.Left; at: Qt.point(190, 0); size: Qt.size(360, 150); bold: true; align: Text.AlignLeft }
    PrimaryButton {
        name: "cash_amount"; labelId: "Shop_Watch"; icon: "play"
        pin: Node.Right; at: Qt.point(-24, 0); size: Qt.size(310, Theme.touch)
        tint: Theme.rewardInk
    }
}
