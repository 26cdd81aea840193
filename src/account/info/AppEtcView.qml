import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account

// An info page: its title, its text, and on the first page the maker's pages.
Panel {
    id: view

    component Link: IconButton {
        property int number

        name: "btnPage" + number
        size: Qt.size(Theme.touch, Theme.touch)
        color: Theme.actionWash; ink: Theme.action
    }

    // Where code puts the row of links, in the middle of the canvas.
    readonly property real linkRowY: -800

    name: "AppEtcView"

    MypageLayoutResize {}
    AppEtcDataLoad { id: page }
    // The text reaches down to a gap above the links, so that a card that nearly fits is not cut
    // across its foot.
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, -Theme.headerHeight + (Display.size.height - 1920) / 3)
        size: Qt.size(1080, 1920 / 2 - view.linkRowY - Theme.touch / 2 - Theme.gap - Theme.headerHeight)

        Stack {
            pin: Node.Top; stretch: Node.Across; padding: Theme.margin

            Card {
                name: "EtcDesc"
                size: Qt.size(Theme.contentWidth, 310); radius: Theme.smallRadius

                Label { pin: Node.Top; at: Qt.point(0, -75); size: Qt.size(Theme.contentWidth - 96, 160); align: Text.AlignLeft; verticalAlign: Text.AlignTop }
            }
        }
    }
    // The links to the maker's pages, in a row near the bottom of the canvas.
    Node {
        size: Qt.size(1080, 1920)

        Link { number: 1; icon: "globe"; textId: "Info_Home"; at: Qt.point(-330, view.linkRowY); onTapped: page.OnClick_Page(1, element) }
        Link { number: 2; icon: "heart"; textId: "Info_Social"; at: Qt.point(-165, view.linkRowY); onTapped: page.OnClick_Page(2, element) }
        Link { number: 3; icon: "comment"; textId: "Info_Messages"; at: Qt.point(0, view.linkRowY); onTapped: page.OnClick_Page(3, element) }
        Link { number: 4; icon: "camera"; textId: "Info_Photos"; at: Qt.point(165, view.linkRowY); onTapped: page.OnClick_Page(4, element) }
        Link { number: 5; icon: "mail"; textId: "Info_Messenger"; at: Qt.point(330, view.linkRowY); onTapped: page.OnClick_Page(5, element) }
        Link { number: 6; icon: "blog"; textId: "Info_Blog"; at: Qt.point(165, view.linkRowY); scale: 0; onTapped: page.OnClick_Page(6, element) }
        Link { number: 7; icon: "video"; textId: "Info_Videos"; at: Qt.point(0, -640); scale: 0; onTapped: page.OnClick_Page(7, element) }
    }
    HeaderBar { titleName: "EtcTitle"; onBack: button => page.onClick_btnBack(button) }
}
