import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account

// The shop: free coins on one tab, things to buy with coins on the other.
PopupFrame {
    name: "WindowCoinPopUp"
    cardSize: Qt.size(1000, 1700)

    readonly property alias control: shop

    CashItemLoad { id: shop }
    Label { textId: "Common_Shop"; at: Qt.point(0, 760); size: Qt.size(700, 100); fontSize: Theme.titleText; bold: true }
    IconButton { name: "btnClose"; icon: "close"; textId: "Common_Close"; at: Qt.point(410, 760); ink: Theme.ink; onTapped: shop.OnClick_Close() }
    Box { at: Qt.point(0, 620); size: Qt.size(920, 136); radius: 68; color: Theme.line }
    ShopTab { name: "TabCoin"; labelId: "Shop_TabCoins"; at: Qt.point(-225, 620); onTapped: shop.GetCashItemData_load(element) }
    ShopTab {
        name: "TabItem"; labelId: "Shop_TabItems"; at: Qt.point(225, 620)
        onTapped: shop.GetGameItemData_load(element)

        Tag { name: "SalesOffImage"; labelId: "Shop_Sale"; pin: Node.TopRight; at: Qt.point(10, 26); size: Qt.size(110, 52); scale: 0 }
    }
    Node {
        name: "EffectBackImgae"
        at: Qt.point(0, -160); size: Qt.size(900, 800)

        Picture { sprite: "Scene/rays"; stretch: Node.Fill; opacity: 0.5 }
        Picture { sprite: "Item/item_coins"; at: Qt.point(0, 60); size: Qt.size(360, 360) }
        Label { textId: "Shop_CoinsNote"; at: Qt.point(0, -250); size: Qt.size(820, 200); color: Theme.softInk }
    }
    ScrollArea {
        at: Qt.point(0, -110); size: Qt.size(960, 1320)

        Node { name: "ShopList"; pin: Node.Top; size: Qt.size(960, 0) }
    }
    Label { name: "iOSHelp"; textId: "Shop_iOSHelp"; at: Qt.point(0, -790); size: Qt.size(900, 90); fontSize: Theme.smallText; color: Theme.softInk; scale: 0 }
}
