import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account

// The profile card of any learner. Its elements are filled by name.
PopupFrame {
    name: "UserProfileView"
    cardSize: Qt.size(920, 1640)

    UserProfileSetup { id: card }
    Node {
        name: "ProfileImage"
        at: Qt.point(0, 500); size: Qt.size(840, 340)

        Avatar { name: "ProfileImageIcon"; pin: Node.Top; at: Qt.point(0, 0); size: Qt.size(230, 230) }
        Label { name: "NickName"; pin: Node.Bottom; at: Qt.point(0, 0); size: Qt.size(840, 96); fontSize: Theme.titleText; bold: true; wraps: false; color: Theme.action }
    }
    Tag { name: "BadgeImage"; at: Qt.point(0, 352); size: Qt.size(360, 72); fontSize: Theme.smallText; color: Theme.reward }
    ProfileFigures { at: Qt.point(0, 60) }
    Box {
        at: Qt.point(0, -330); size: Qt.size(824, 260); radius: Theme.smallRadius
        color: Theme.ground

        Icon { icon: "comment"; pin: Node.TopLeft; at: Qt.point(28, -28); size: Qt.size(48, 48); color: Theme.iconInk }
        Label { name: "UserIntro"; pin: Node.Left; at: Qt.point(100, 0); size: Qt.size(690, 220); align: Text.AlignLeft }
    }
    // Without the edit button the close button stands alone in the middle.
    Stack {
        horizontal: true; spacing: Theme.gap
        at: Qt.point(0, -620)

        QuietButton { name: "btnBack"; labelId: "Common_Close"; onTapped: card.onClick_btnBack(element) }
        PrimaryButton { name: "btnNickNameEdit"; labelId: "Common_Edit"; icon: "edit"; onTapped: card.OnClick_ProfileEdit(element) }
    }
}
