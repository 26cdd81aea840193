import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account

// What others see of the learner: the nickname, a few words of introduction and the badge.
Panel {
    component Heading: Caption {
        pin: Node.Top; size: Qt.size(Theme.contentWidth, 70)
        bold: true; align: Text.AlignLeft
    }
    component Rule: Label {
        pin: Node.Top; size: Qt.size(Theme.contentWidth, 60)
        fontSize: Theme.smallText; align: Text.AlignLeft; color: Theme.softInk
    }

    name: "NickNameEditView"

    MypageLayoutResize {}
    NickNameControl { id: editor }
    // The form stays under the header, which tall screens move up.
    Node {
        stretch: Node.Fill; at: Qt.point(0, (Display.size.height - 1920) / 3)

        Heading { textId: "028"; at: Qt.point(0, -230) }
        Rule { textId: "NickName_NicknameRule"; at: Qt.point(0, -300) }
        TextField { name: "InputNickName"; hintId: "NickName_NicknameHint"; pin: Node.Top; at: Qt.point(0, -370) }
        Heading { textId: "079"; at: Qt.point(0, -560) }
        Rule { textId: "NickName_IntroRule"; at: Qt.point(0, -630) }
        TextField { name: "InputIntro"; hintId: "NickName_IntroHint"; multiline: true; pin: Node.Top; at: Qt.point(0, -700); size: Qt.size(Theme.contentWidth, 380) }
        Heading { textId: "082"; at: Qt.point(0, -1120) }
        Rule { textId: "NickName_BadgeRule"; at: Qt.point(0, -1190) }
        TextField { name: "InputBadgeText"; hintId: "NickName_BadgeHint"; pin: Node.TopLeft; at: Qt.point(Theme.margin, -1260); size: Qt.size(600, Theme.touch) }
    }
    PrimaryButton { name: "btnSave"; labelId: "Common_Save"; pin: Node.Bottom; at: Qt.point(0, 200 + Theme.bannerHeight); size: Qt.size(Theme.contentWidth, Theme.touch); onTapped: editor.onClick_Register(element) }
    HeaderBar { titleName: "NickNameTitle"; titleId: "Profile_EditNickname"; onBack: button => editor.onClick_btnBack(button) }
}
