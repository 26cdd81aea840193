import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account

// The main view of my page: the learner's profile block, the doors to words and settings, and the
// cards of cleared stages.
Panel {
    id: page

    required property MypageLoadControl control

    component Section: Label {
        size: Qt.size(Theme.contentWidth, 80)
        fontSize: Theme.titleText; bold: true; align: Text.AlignLeft
    }

    name: "MyPageMainView"
    at: Qt.point(0, 0)

    MypageLayoutResize {}
    Node {
        name: "Body"
        stretch: Node.Fill

        ScrollArea {
            name: "ScrollView"
            pin: Node.Top; at: Qt.point(0, -Theme.headerHeight)
            size: Qt.size(1080, 1920 - Theme.headerHeight - Theme.tabBarHeight - Theme.bannerHeight + (Display.size.height - 1920) / 6)

            Stack {
                pin: Node.Top; stretch: Node.Across; padding: Theme.margin; spacing: 40

                MyProfileBlock { onMenu: button => page.control.OnClick_btnProfileMenuView(button) }
                Node {
                    size: Qt.size(Theme.contentWidth, Theme.touch)

                    ListRow { name: "btnBookMark"; icon: "bookmark"; labelId: "007"; pin: Node.Left; size: Qt.size(480, Theme.touch); onTapped: page.control.OnClick_btnBookMarkView(element) }
                    ListRow { name: "btnSetting"; icon: "gear"; labelId: "Main_Settings"; pin: Node.Right; size: Qt.size(480, Theme.touch); onTapped: page.control.OnClick_btnSettingView(element) }
                }
                Section { name: "MyCardBlockText"; textId: "MyPage_Cards" }
                Node {
                    name: "MyCardParent"
                    size: Qt.size(1000, 800)
                    MycardSetup {}

                    Node {
                        name: "NodataFound1"
                        size: Qt.size(900, 400); scale: 0

                        Picture { sprite: "Mascot/study"; pin: Node.Top; size: Qt.size(240, 240) }
                        Label { pin: Node.Bottom; size: Qt.size(900, 140); color: Theme.softInk }
                    }
                }
                ListRow { name: "btnCacheClear"; icon: "refresh"; labelId: "MyPage_SendAgain"; onTapped: page.control.OnClick_btnCacheClear() }
            }
        }
    }
    HeaderBar { titleName: "MyPageMainViewHeader"; titleId: "Tab_MyPage"; hasBack: false }
}
