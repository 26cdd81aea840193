import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study

View {
    id: header

    required property StudylevelViewControl screen

    component Entry: ListRow {
        size: Qt.size(602, Theme.touch)
        color: Theme.ground
    }

    name: "HeaderMenu"

    HeaderMenuControl { id: menu }
    Box {
        name: "Main_Header"
        pin: Node.Top; pivot: Qt.point(0.5, 0); at: Qt.point(0, -Theme.headerHeight); size: Qt.size(1150, Theme.bleed)
        solid: true
    }
    Node {
        name: "btnCoin"
        pin: Node.TopLeft; at: Qt.point(Theme.gap, -18); size: Qt.size(380, Theme.touch)
        Accessible.role: Accessible.Button
        Accessible.name: accessibleName
        textId: "Common_Shop"
        onTapped: header.screen.OnClick_Money()

        Box { stretch: Node.Across; size: Qt.size(0, 96); radius: 48; color: Theme.rewardWash }
        Picture { sprite: "Scene/coin"; pin: Node.Left; at: Qt.point(10, 0); size: Qt.size(78, 78) }
        Label { at: Qt.point(4, 0); size: Qt.size(196, 80); bold: true; wraps: false; color: Theme.rewardInk }
        Icon { icon: "plus"; pin: Node.Right; at: Qt.point(-26, 0); size: Qt.size(44, 44); color: Theme.rewardInk }
    }
    Label { name: "UserName"; pin: Node.Top; at: Qt.point(0, -54); size: Qt.size(240, 60); fontSize: Theme.tagText; wraps: false; color: Theme.softInk }
    IconButton {
        name: "btnQuestion"; icon: "question"; textId: "Main_Questions"
        pin: Node.TopRight; at: Qt.point(-Theme.gap - 2 * Theme.touch, -18)
        iconSize: 72
        onTapped: header.screen.OnClick_Question()

        NewDot { name: "NewIcon"; at: Qt.point(34, 34) }
    }
    IconButton {
        name: "btnBoard"; icon: "board"; textId: "Main_Board"
        pin: Node.TopRight; at: Qt.point(-Theme.gap - Theme.touch, -18)
        iconSize: 72
        onTapped: header.screen.OnClick_Board()
    }
    IconButton {
        name: "btnTopMenu"; icon: "menu"; textId: "Common_Menu"
        pin: Node.TopRight; at: Qt.point(-Theme.gap, -18)
        iconSize: 72; ink: Theme.ink
        onTapped: menu.onClick_TopMenuView(element)
    }
    Box {
        name: "TickerText"
        pin: Node.Top; at: Qt.point(0, -Theme.headerHeight); size: Qt.size(Display.size.width, 96)
        color: Theme.actionWash

        Icon { icon: "bell"; at: Qt.point(-480, 0); size: Qt.size(48, 48) }
        Label { at: Qt.point(40, 0); size: Qt.size(940, 90); fontSize: Theme.smallText; wraps: false; align: Text.AlignLeft; color: Theme.action }
    }
    Node {
        name: "TopMenuBlock"
        pin: Node.TopRight; at: Qt.point(-20000, -150)

        Box { pin: Node.Top; at: Qt.point(0, -18); size: Qt.size(4000, 4000); color: Qt.alpha(Theme.ink, 0.3); onTapped: menu.closeTopMenu() }
        Card {
            name: "TopMenuBackImage"
            pivot: Qt.point(1, 1); at: Qt.point(126, -30)
            solid: true

            Stack {
                pin: Node.Top; stretch: Node.Across; padding: Theme.gap; spacing: Theme.gap

                Picture { sprite: "Scene/logo"; size: Qt.size(440, blog.scale > 0 ? 150 : 210) }
                Entry { name: "btnBookMark"; icon: "bookmark"; labelId: "007"; onTapped: header.screen.OnClick_btnBook() }
                Entry { name: "btnCalendarBox"; icon: "calendar"; labelId: "055"; onTapped: { header.screen.OnClick_LoginLogCalendar(); menu.closeTopMenu(); } }
                Entry { name: "btnItemBox"; icon: "box"; labelId: "Main_MyItems"; onTapped: { header.screen.OnClick_ItemBox(); menu.closeTopMenu(); } }
                Entry { name: "btnNews"; icon: "bell"; labelId: "Main_News"; onTapped: { header.screen.OnClick_News(); menu.closeTopMenu(); } }
                Entry { name: "btnSetting"; icon: "gear"; labelId: "Main_Settings"; onTapped: header.screen.OnClick_btnSetting() }
            }
            QuietButton {
                id: blog
                name: "btnBlog"; labelId: "Main_Blog"
                pin: Node.BottomLeft; at: Qt.point(Theme.gap, Theme.gap); size: Qt.size(289, Theme.touch)
                onTapped: menu.openBlog(element)
            }
            QuietButton {
                name: "btnLine"; labelId: "Main_Messenger"
                pin: Node.BottomRight; at: Qt.point(-Theme.gap, Theme.gap); size: Qt.size(289, Theme.touch)
                onTapped: menu.openMessenger(element)
            }
        }
    }
}
