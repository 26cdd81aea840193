import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Account

// What the learner may change about the profile.
Dialog {
    id: menu

    required property MypageLoadControl control

    name: "MyProfileMenuView"
    picture: "Mascot/point"
    titleId: "Profile_Edit"

    ListRow { name: "btnEditNickName"; icon: "edit"; labelId: "Profile_EditNickname"; size: Qt.size(808, Theme.touch); color: Theme.ground; onTapped: menu.control.OnClick_btnEditNickNameView(element) }
    ListRow { name: "btnProfile"; icon: "user"; labelId: "Profile_ChooseAvatar"; size: Qt.size(808, Theme.touch); color: Theme.ground; onTapped: menu.control.OnClick_btnProfileView(element) }
    QuietButton { name: "btnClose"; labelId: "Common_Close"; size: Qt.size(520, Theme.touch); onTapped: menu.control.OnClose_MyProfileMenuView(element) }
}
