import QtQuick
import Velomar.Platform
import Velomar.Core
import Velomar.Study
import Velomar.Account

// Later panels lie over earlier ones; the back key closes the one on top.
LearnerScene {
    Node { name: "SceneControl"; MypageLoadControl { id: control } }
    MyPageMainView { control: control }
    BottomMenu {}
    SettingView {}
    EnviromentView {}
    AppEtcView {}
    UserMigrationStartView {}
    UserMigrationView {}
    NickNameEditView {}
    ProfileSetupView {}
    MyProfileMenuView { control: control }
    WindowCoinPopUp {}
    WindowBuyItemPopUp {}
    MessageWindow { name: "WindowFreeCoinPopUp"; picture: "Item/item_coins" }
    NotEnoughCoinsWindow {}
    AccountLinkWindow {}
}
