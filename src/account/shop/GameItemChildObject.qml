import QtQuick
import Velomar.Platform
import Velomar.Core

// An item for sale. An item with two prices shows the regular one struck through above the price
// charged; code raises a single price to the middle.
ShopRow {
    UiLanguageControl {}
    Picture { name: "ItemImage"; sprite: "Item/item_package"; pin: Node.Left; at: Qt.point(24, 0); size: Qt.size(140, 140) }
    Tag { name: "cash_amount_sales_image2"; labelId: "Shop_Sale"; pin: Node.TopLeft; at: Qt.point(12, -12); size: Qt.size(110, 52); color: Theme.wrong }
    Label { name: "item_name"; pin: Node.TopLeft; at: Qt.point(190, -22); size: Qt.size(400, 76); bold: true; wraps: false; align: Text.AlignLeft }
    Label { name: "remark"; pin: Node.BottomLeft; at: Qt.point(190, 22); size: Qt.size(400, 64); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.softInk }
    Box {
        name: "cash_amount"
        pin: Node.Right; at: Qt.point(-24, 0); size: Qt.size(270, 150); radius: Theme.smallRadius
        color: Theme.rewardWash
        Accessible.role: Accessible.Button
        Accessible.name: amount.text

        Label { name: "cash_amount_sales"; pin: Node.Top; at: Qt.point(0, -6); size: Qt.size(240, 50); fontSize: Theme.tagText; wraps: false; color: Theme.softInk }
        Box { name: "cash_amount_sales_image1"; pin: Node.Top; at: Qt.point(0, -30); size: Qt.size(150, 3); color: Theme.softInk }
        Label { id: amount; name: "cash_amount"; pin: Node.Bottom; size: Qt.size(250, 120); bold: true; wraps: false; color: Theme.rewardInk }
    }
}
