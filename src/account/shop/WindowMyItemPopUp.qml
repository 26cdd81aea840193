import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account

// What the learner has bought, and every coin that came and went.
PopupFrame {
    id: window

    required property CashItemLoad shop

    name: "WindowMyItemPopUp"
    cardSize: Qt.size(1000, 1700)

    MyItemLoad { id: items }
    Label { textId: "Main_MyItems"; at: Qt.point(0, 760); size: Qt.size(700, 100); fontSize: Theme.titleText; bold: true }
    IconButton { name: "btnClose"; icon: "close"; textId: "Common_Close"; at: Qt.point(410, 760); ink: Theme.ink; onTapped: items.OnClick_Close() }
    Box { at: Qt.point(0, 620); size: Qt.size(920, 136); radius: 68; color: Theme.line }
    ShopTab { name: "MyItemTab"; labelId: "MyItems_TabItems"; at: Qt.point(-225, 620); onTapped: items.GetMyItemData_load(element) }
    ShopTab { name: "YopjonLogTab"; labelId: "MyItems_TabLog"; at: Qt.point(225, 620); onTapped: items.GetYopjon_LogData_load(element) }
    ScrollArea {
        name: "ScrollView"
        at: Qt.point(0, -40); size: Qt.size(960, 1180)

        Stack { name: "MyItemList"; pin: Node.Top; stretch: Node.Across; padding: Theme.gap; spacing: 16 }
    }
    Label { name: "NoItemsYet"; textId: "MyItems_Empty"; at: Qt.point(0, 300); size: Qt.size(860, 160); color: Theme.softInk; scale: 0 }
    Button {
        name: "btnFreeCoin"; labelId: "M039"; icon: "play"
        at: Qt.point(-225, -730); size: Qt.size(430, Theme.touch)
        tint: Theme.rewardInk
        onTapped: window.shop.OnClick_btnFreeCoin()
    }
    QuietButton { name: "btnNoAds"; labelId: "033"; at: Qt.point(225, -730); size: Qt.size(430, Theme.touch); onTapped: window.shop.onClick_NoAds(element) }
}
