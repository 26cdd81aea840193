import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study
import Velomar.Account

LearnerScene {
    Node { name: "SceneControl"; MypageLoadControl { id: control } }
    MyPageMainView { control: control }
    BottomMenu {}
    MyProfileMenuView { control: control }
    AccountLinkWindow {}
}
