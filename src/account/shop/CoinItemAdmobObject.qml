import QtQuick
import Velomar.Platform
import Velomar.Core

ShopRow {
    UiLanguageControl {}
    Picture { sprite: "Item/item_no_ads"; pin: Node.Left; at: Qt.point(24, 0); size: Qt.size(140, 140) }
    Label { textId: "033"; pin: Node.TopLeft; at: Qt.point(190, -22); size: Qt.size(400, 76); bold: true; wraps: false; align: Text.AlignLeft }
    Label { textId: "Shop_NoAdsNote"; pin: Node.BottomLeft; at: Qt.point(190, 22); size: Qt.size(400, 64); fontSize: Theme.smallText; align: Text.AlignLeft; color: Theme.softInk }
    PrimaryButton { name: "cash_amount"; labelId: "Shop_Buy"; pin: Node.Right; at: Qt.point(-24, 0); size: Qt.size(270, Theme.touch) }
}
