import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account

// The settings page: a menu of rows in groups.
Panel {
    component Group: Caption {
        size: Qt.size(Theme.contentWidth, 72)
        fontSize: Theme.smallText; bold: true; align: Text.AlignLeft; color: Theme.softInk
    }
    component Row: ListRow {}

    name: "SettingView"

    MypageLayoutResize {}
    SettingViewControl { id: settings }
    ScrollArea {
        name: "ScrollView"
        pin: Node.Top; at: Qt.point(0, -Theme.headerHeight)
        // Down to the bottom of the screen once a tall screen has lifted it with the header.
        size: Qt.size(1080, Display.size.height - Theme.headerHeight - (Display.size.height - 1920) / 6)

        Stack {
            pin: Node.Top; stretch: Node.Across; padding: Theme.margin; spacing: Theme.gap

            Group { textId: "Settings_App" }
            Row { name: "btnAppSetting"; icon: "gear"; labelId: "Settings_Choices"; onTapped: settings.OnClick_btnAppSetting(element) }
            Row { name: "btnFaq"; icon: "help"; labelId: "Settings_Faq"; onTapped: settings.OnClick_btnFaq(element) }
            Row { name: "btn2"; icon: "book"; labelId: "Settings_HowTo"; onTapped: settings.OnClick_btnEtcInfo(2) }
            Group { textId: "Settings_Account" }
            Row {
                name: "btn9"; icon: "link"; labelId: "066"
                // A linked account leads nowhere more: the tick takes the chevron's place.
                chevron: linked.scale === 0
                onTapped: settings.OnClick_CallFirebaseAuthPopup(element)

                Icon { id: linked; name: "LinkedIcon"; icon: "circle_ok"; pin: Node.Right; at: Qt.point(-28, 0); size: Qt.size(56, 56); color: Theme.right; scale: 0 }
            }
            Row { name: "btnMigrationStart"; icon: "transfer"; labelId: "Settings_TransferIn"; onTapped: settings.OnClick_UserMigrationStartView(element) }
            Row { name: "btn10"; icon: "key"; labelId: "Settings_TransferOut"; onTapped: settings.OnClick_UserMigrationView(element) }
            Group { textId: "Settings_Share" }
            Row { name: "btnAppReview"; icon: "star"; labelId: "Settings_Review"; onTapped: settings.OnClick_AppReview(element) }
            Row { name: "btnTwitter"; icon: "comment"; labelId: "Settings_ShareMessages"; onTapped: settings.OnClick_Twitter(element) }
            Row { name: "btnLine"; icon: "mail"; labelId: "Settings_ShareMessenger"; onTapped: settings.OnClick_Line(element) }
            Row { name: "btnLinkShare"; icon: "share"; labelId: "Settings_ShareOther"; onTapped: settings.OnClick_LinkShare(element) }
            Row { name: "btnFacebook"; icon: "globe"; labelId: "Settings_Social"; onTapped: settings.OnClick_Facebook(element) }
            Group { textId: "Settings_About" }
            Row { name: "btn1"; icon: "info"; labelId: "Settings_AboutApp"; onTapped: settings.OnClick_btnEtcInfo(1) }
            Row { name: "btn3"; icon: "document"; labelId: "Settings_Terms"; onTapped: settings.OnClick_btnEtcInfo(3) }
            Row { name: "btn4"; icon: "shield"; labelId: "Settings_Privacy"; onTapped: settings.OnClick_btnEtcInfo(4) }
            Row { name: "btn5"; icon: "heart"; labelId: "Settings_Credits"; onTapped: settings.OnClick_btnEtcInfo(5) }
            Node { size: Qt.size(10, Theme.margin) }
        }
    }
    Box { name: "UnderLineTop"; pin: Node.Top; at: Qt.point(0, -Theme.headerHeight); size: Qt.size(Display.size.width, 3); color: Theme.line }
    HeaderBar { titleId: "Main_Settings"; onBack: button => settings.onClick_btnBack(button) }
}
